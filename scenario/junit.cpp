/*
 * Writes scenario results as a JUnit XML report. WriteJUnit first counts failures, errors and
 * skips, then writes the same counts on both the testsuites element and its single testsuite. Each
 * result becomes one testcase whose class is the scenario's folder and whose name is its file
 * name. Failures, malformed scenarios and skips get a child element carrying the escaped text. The
 * XML is written to a per-process temporary file and renamed over the target, and any failure puts
 * the system error text in error.
 */
#include "scenario/junit.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "scenario/scenario.h"

namespace {

// Text for an attribute or an element: XML's five specials as entities, line ends as
// references, and what XML 1.0 cannot carry (control characters, bytes that are not
// UTF-8) as \xNN.
std::string Xml(const std::string& text) {
    std::string escaped;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A byte of 0x80 or above is copied with the rest of its sequence when Utf8Length reports
        // a sequence starting here; otherwise it falls through and is written as \xNN.
        if (c >= 0x80) {
            if (const size_t length = Utf8Length(text, i)) {
                escaped.append(text, i, length);
                i += length;
                continue;
            }
        }
        // Eight bytes hold "\xff" plus its terminator.
        char hex[8];
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        case '\n': escaped += "&#10;"; break;
        case '\t': escaped += "&#9;"; break;
        default:
            // Only printable ASCII passes through as it is: 0x07 becomes "\x07", and a carriage
            // return becomes "\x0d".
            if (c >= 0x20 && c != 0x7f && c < 0x80) {
                escaped += char(c);
            } else {
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                escaped += hex;
            }
        }
        ++i;
    }
    return escaped;
}

std::string Seconds(double seconds) {
    char text[32];
    // Three decimals, so 1.5 seconds is written as "1.500".
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

// With no newline, find gives npos and the whole text is returned.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

bool WriteJUnit(const std::string& path, const std::vector<ScenarioResult>& results, double seconds,
                std::string& error) {
    int failures = 0, errors = 0, skipped = 0;
    for (const ScenarioResult& r : results) {
        // Each comparison adds 1 when it is true and 0 when it is false.
        failures += r.outcome == ScenarioResult::Failed;
        errors += r.outcome == ScenarioResult::Malformed;
        // Both Stopped and NotRun count as skipped.
        skipped += r.outcome == ScenarioResult::Stopped || r.outcome == ScenarioResult::NotRun;
    }
    const std::string counts = " tests=\"" + std::to_string(results.size()) + "\" failures=\"" +
                               std::to_string(failures) + "\" errors=\"" + std::to_string(errors) + "\" skipped=\"" +
                               std::to_string(skipped) + "\" time=\"" + Seconds(seconds) + "\"";
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"qtr5-scenario\"" + counts +
                      ">\n  <testsuite name=\"qtr5-scenario\"" + counts + ">\n";
    for (const ScenarioResult& r : results) {
        const size_t slash = r.path.rfind('/');
        // "a/b/c.scn" gives classname "a/b" and name "c.scn"; with no slash the classname is "."
        // and, since npos + 1 wraps to 0, the name is the whole path.
        const std::string folder = slash == std::string::npos ? "." : r.path.substr(0, slash);
        xml += "    <testcase classname=\"" + Xml(folder) + "\" name=\"" + Xml(r.path.substr(slash + 1)) +
               "\" file=\"" + Xml(r.path) + "\" time=\"" + Seconds(r.seconds) + "\"";
        switch (r.outcome) {
        // A passed case closes itself, and continue skips the closing tag added below.
        case ScenarioResult::Passed: xml += "/>\n"; continue;
        case ScenarioResult::Failed:
            xml += ">\n      <failure type=\"failure\" message=\"" + Xml(FirstLine(r.err)) + "\">" + Xml(r.err) +
                   "</failure>\n";
            break;
        case ScenarioResult::Malformed:
            xml += ">\n      <error type=\"malformed\" message=\"" + Xml(FirstLine(r.err)) + "\">" + Xml(r.err) +
                   "</error>\n";
            break;
        case ScenarioResult::Stopped:
            // The skip message points at the file and the line where the run stopped.
            xml += ">\n      <skipped message=\"stopped at " + Xml(r.path) + ":" + std::to_string(r.stoppedLine) +
                   "\"/>\n";
            break;
        case ScenarioResult::NotRun: xml += ">\n      <skipped message=\"not run: the run was stopped\"/>\n"; break;
        }
        xml += "    </testcase>\n";
    }
    xml += "  </testsuite>\n</testsuites>\n";

    // The process id keeps concurrent runs from sharing a temporary file, and the file sits beside
    // the target so the rename stays within one filesystem.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    std::ofstream file(temporary, std::ios::binary);
    // A failed write or flush reports errno's text and removes the partial temporary file.
    if (!(file << xml) || !file.flush()) {
        error = std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    // The file is closed before the rename so all its data is in place when it takes the target's
    // name.
    file.close();
    // The rename replaces the target in one step, so a reader sees either the old report or the
    // whole new one.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
