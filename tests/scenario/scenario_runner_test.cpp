/*
 * Drives the qtr5-scenario program in this process through RunMain against scenario files written
 * into a fresh temporary folder per test, checking status, stdout and stderr word for word, and
 * the pictures, movies, atlas pages and goldens the scenarios leave. Seen here: status 0 when
 * every scenario passes, 1 when one fails an expectation or cannot write, and 2 for a usage error
 * or any malformed or unreadable file. DecodeGif rebuilds each GIF frame the way a viewer composes
 * it, so a movie's timing, looping and frame areas can be checked. The last test breaks one
 * instrument value at a time after a pass and checks that BrokenInvariant names each.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/lcd.h"
#include "qtr5_version.h"
#include "instrument/state.h"
#include "scenario/invariants.h"
#include "scenario/lcd_png.h"
#include "scenario/runner.h"
#include "tests/scenario/run_main.h"
#include "scenario/session.h"

namespace fs = std::filesystem;

namespace {

class ScenarioRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep runs and tests in separate folders; remove_all
        // clears what an interrupted earlier run left.
        dir_ = fs::temp_directory_path() /
               ("qtr5-scenario-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Unlike the program test's Write, parent folders are not made here; callers create any
    // subfolder first.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path) << text;
        return path;
    }

    int Run(const std::vector<std::string>& args) { return RunMain(args, out_, err_); }

    // Reads the file in binary so pictures and movies can be compared byte for byte.
    std::string Bytes(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
    std::string out_, err_;
};

TEST_F(ScenarioRunnerTest, MalformedLinesAreReportedWithFileAndLineAndNothingRuns) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"fly 3", "expected a step (on, off, rpm1"},
        {"rpm1 0", "expected a slider value 1..100000, found \"0\""},
        {"rpm2 100001", "expected a slider value 1..100000, found \"100001\""},
        {"rpm1", "expected a slider value 1..100000, found the end of the line"},
        {"rpm1 12a", "found \"12a\""},
        {"zavo maybe", "expected \"on\" or \"off\", found \"maybe\""},
        {"press f3", "expected a key: f1, f2, knob, plus or minus, found \"f3\""},
        {"pass 0", "expected a number of passes 1..1000000000, found \"0\""},
        {"on now", "expected the end of the line, found \"now\""},
        {"expect lamp dim", "expected \"bright\" or \"dark\", found \"dim\""},
        {"expect screen NoSuchScreen", "expected a screen name such as RunScreen or MainMenuScreen, found \"NoSuchScreen\""},
        {"expect Rpm3 = 1", "a state name such as Rpm1"},
        {"expect Rpm1 5900", "expected \"=\" after Rpm1, found \"5900\""},
        {"expect Rpm1 =", "expected a whole number"},
        {"expect Channel1.Label = ENGIN", "expected six characters"},
        {"expect EntryDigits = 1234567", "expected one to six digits, found \"1234567\""},
        {"expect pixel 0 128 red", "expected an LCD row 0..127, found \"128\""},
        {"expect pixel 0 0 purple", "expected a colour name"},
        {"shot picture.bmp", "expected a picture file name ending in .png, found \"picture.bmp\""},
        {"shot a.png 0", "expected a scale 1..16, found \"0\""},
        {"compare", "expected a golden picture file name ending in .png, found the end of the line"},
        {"random 1", "expected a number of passes 1..1000000000, found the end of the line"},
        {"passes-per-clock -1", "expected a number of passes 0..100000"},
        {"ramp rpm3 1 2 3", "expected \"rpm1\" or \"rpm2\", found \"rpm3\""},
        {"ramp rpm1 0 2 3", "expected a slider value to start from 1..100000, found \"0\""},
        {"ramp rpm2 1 100001 3", "expected a slider value to end on 1..100000, found \"100001\""},
        {"ramp rpm1 1 2", "expected a number of clock events 1..1000000, found the end of the line"},
        {"ramp rpm1 1 2 0", "expected a number of clock events 1..1000000, found \"0\""},
        {"ramp rpm1 1 2 3 4", "expected the end of the line, found \"4\""},
        {"movie a.png", "expected a movie file name ending in .gif, found \"a.png\""},
        {"movie a.gif 17", "expected a scale 1..16, found \"17\""},
        {"movie", "expected a movie file name ending in .gif, found the end of the line"},
        {"end", "expected \"movie\" or \"atlas\", found the end of the line"},
        {"end shot", "expected \"movie\" or \"atlas\", found \"shot\""},
        {"atlas a.txt \"A\"", "expected \"section\" or an atlas file name ending in .md, found \"a.txt\""},
        {"atlas a.md", "expected the atlas's heading in \"double quotes\", found the end of the line"},
        {"atlas a.md \"\"", "expected the atlas's heading in \"double quotes\", found \"\""},
        {"atlas section Run", "expected a section heading in \"double quotes\", found \"Run\""},
        {"atlas section \"Run\"", "expected \"atlas FILE.md\" before a section, found no atlas under way"},
        {"end atlas", "expected \"atlas FILE.md\" before \"end atlas\", found no atlas under way"},
        {"atlas a.md \"A\"", "expected \"end atlas\" for this atlas, found the end of the file"},
        {"shot a.png 2 NAME", "expected the end of the line, found \"NAME\""},
        {"end movie", "expected \"movie FILE.gif\" before \"end movie\", found no movie under way"},
        {"movie a.gif", "expected \"end movie\" for this movie, found the end of the file"},
        {"expect Channel1.Label = \"ENGINE", "expected a closing '\"', found the end of the line"},
    };
    // Each bad line is the fifth line of its file, after on, a comment, a blank line and a valid
    // shot, so the reported line counts comments and blank lines too.
    for (const Case& c : cases) {
        // A valid shot before the bad line must not be taken: the file is checked first.
        const std::string path = Write("bad.scn", std::string("on\n# comment\n\nshot early.png\n") + c.line + "\n");
        // Status 2 for a malformed file; early.png not existing shows the whole file is checked
        // before any step runs.
        EXPECT_EQ(Run({path}), 2) << c.line;
        EXPECT_NE(err_.find(path + ":5: "), std::string::npos) << c.line << "\n" << err_;
        EXPECT_NE(err_.find(c.message), std::string::npos) << c.line << "\n" << err_;
        EXPECT_FALSE(fs::exists(dir_ / "early.png")) << c.line;
    }
}

// The bad file has two errors and both are reported, while the good file still runs to its
// picture.
TEST_F(ScenarioRunnerTest, MalformedFilesAreListedFirstAndTheOthersStillRun) {
    const std::string good = Write("good.scn", "on\nshot good.png\n");
    const std::string bad = Write("bad.scn", "on\nrpm1 x\npress nothing\n");
    EXPECT_EQ(Run({good, bad}), 2);
    // The malformed file's first error is the first line on stderr, ahead of anything from running
    // the good file.
    EXPECT_EQ(err_.substr(0, err_.find('\n')), bad + ":2: expected a slider value 1..100000, found \"x\"");
    EXPECT_NE(err_.find(bad + ":3: "), std::string::npos) << err_;
    EXPECT_TRUE(fs::exists(dir_ / "good.png"));
    // Cutting at " in " drops the elapsed time at the end of the summary.
    EXPECT_EQ(out_.substr(0, out_.find(" in ")), "ok   " + good + " (0 passes)\n2 scenarios: 1 passed, 0 failed, 1 malformed");
}

TEST_F(ScenarioRunnerTest, UsageErrorsAndHelp) {
    // No file at all is a usage error, status 2, as is an unknown option and --out without its
    // folder.
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err_.find("expected at least one scenario file"), std::string::npos);
    EXPECT_EQ(Run({"--frobnicate", "x.scn"}), 2);
    EXPECT_NE(err_.find("--frobnicate is not an option"), std::string::npos) << err_;
    EXPECT_EQ(Run({"--out"}), 2);
    // --help exits 0 and lists the steps and exit statuses; each option must begin a line of the
    // option list.
    EXPECT_EQ(Run({"--help"}), 0);
    for (const char* word : {"passes-per-clock", "expect pixel", "random SEED PASSES", "press K [N]", "Exit status",
                             "130 stopped by SIGINT, 143 by SIGTERM"})
        EXPECT_NE(out_.find(word), std::string::npos) << word;
    // Every option, as its line in the list of options.
    for (const char* option : {"  -c, --check ", "  -u, --update ", "  -o, --out DIR ", "  -j, --jobs N ",
                               "      --junit FILE ", "  -q, --quiet ", "  -p, --progress ", "  -n, --list-names ",
                               "  -h, --help ", "  -V, --version "})
        EXPECT_NE(out_.find(std::string("\n") + option), std::string::npos) << option;
    for (const char* option : {"--version", "-V"}) {
        EXPECT_EQ(Run({option}), 0);
        // The version line is the program name and QTR5_VERSION.
        EXPECT_EQ(out_, "qtr5-scenario " QTR5_VERSION "\n");
    }
}

TEST_F(ScenarioRunnerTest, AnUnmetExpectationStopsItsScenarioAndTheNextFileStillRuns) {
    const std::string first = Write("first.scn",
                                    "rpm1 35400\non\npass 3\nexpect Rpm1 = 5900\nexpect lamp dark\nshot never.png\n");
    const std::string second = Write("second.scn", "on\npass\nshot second.png\n");
    // Status 1 for a failed expectation; the second file still runs and writes its picture.
    EXPECT_EQ(Run({first, second}), 1);
    EXPECT_NE(err_.find(first + ":5: expected lamp dark, found bright"), std::string::npos) << err_;
    EXPECT_FALSE(fs::exists(dir_ / "never.png"));
    EXPECT_TRUE(fs::exists(dir_ / "second.png"));
    EXPECT_NE(out_.find("2 scenarios: 1 passed, 1 failed"), std::string::npos) << out_;

    struct Case {
        const char* step;
        const char* message;
    };
    // Each step is the fourth line after the same three steps, in the state where Rpm1 reads 5900
    // and the run screen shows.
    const Case cases[] = {
        {"expect Rpm1 = 5899", "expected Rpm1 = 5899, found 5900"},
        {"expect screen MainMenuScreen", "expected screen MainMenuScreen, found RunScreen"},
        {"expect Channel1.Label = \"ROTOR \"", "expected Channel1.Label = \"ROTOR \", found \"ENGINE\""},
        {"expect pixel 0 0 red", "expected pixel 0 0 in colour 9, found colour"},
        {"expect EntryDigits = 000001", "expected EntryDigits = \"000001\", found \"000000\""},
        {"expect EntryDigits = 01", "expected EntryDigits = \"01\", found \"00\""},
    };
    for (const Case& c : cases) {
        // Each file is written over the previous case's, and must fail with status 1 on its fourth
        // line.
        const std::string path = Write("expect.scn", std::string("rpm1 35400\non\npass 3\n") + c.step + "\n");
        EXPECT_EQ(Run({path}), 1) << c.step;
        EXPECT_NE(err_.find(path + ":4: " + c.message), std::string::npos) << c.step << "\n" << err_;
    }
}

TEST_F(ScenarioRunnerTest, StatesFromTheOverspeedExampleAreNamedAndChecked) {
    // Step names, state names and screen names are matched without regard to case, and a comment
    // may follow a step.
    const std::string path = Write("overspeed.scn",
                                   "RPM1 35400\n"
                                   "expect Rpm1Input = 35400   # the slider acts at once, also while off\n"
                                   "ON\nPass 2\n"
                                   "expect rpm1 = 5900\nexpect Rpm1Percent = 98\nexpect MaxRpm1 = 5900\n"
                                   "expect AlarmFlags = 1\nexpect lamp bright\n"
                                   "press F1\npass\nexpect AlarmAcknowledged = 1\nexpect lamp dark\n"
                                   "expect Channel1.HighAlarm = 5800\nexpect channel2.label = ENGINE\n"
                                   "expect Mode = 0\nexpect GaugeStyle = 1\nexpect EditStep = 1\n"
                                   "expect screen runscreen\nexpect EntryDigits = 0000\n");
    EXPECT_EQ(Run({path}), 0) << err_;
    EXPECT_NE(out_.find("1 scenario: 1 passed, 0 failed"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, ValuesByNameAndHintsForSlips) {
    // Every listed name is taken by set and expect; a named value by its name as well.
    ASSERT_EQ(Run({"--list-names"}), 0);
    // Each line of the list is a name, padding, then the type; a named type also lists its names
    // with their numbers.
    EXPECT_NE(out_.find("\nMode                      unsigned 8-bit: SINGLE (0), DUAL (1), ROTOR (2)\n"),
              std::string::npos) << out_;
    const std::string list = out_;
    std::string steps = "on\n";
    int names = 0;
    // One list line per round: the name runs to the first space, and the word after the padding
    // picks a value of the right kind, six quoted letters for text, RunScreen for a screen, four
    // digits for digits and 1 for numbers.
    for (size_t at = 0; at < list.size(); at = list.find('\n', at) + 1, ++names) {
        const std::string name = list.substr(at, list.find(' ', at) - at);
        const bool text = list.compare(list.find_first_not_of(' ', at + name.size()), 4, "text") == 0;
        const bool screen = list.compare(list.find_first_not_of(' ', at + name.size()), 6, "screen") == 0;
        const bool digits = list.compare(list.find_first_not_of(' ', at + name.size()), 6, "digits") == 0;
        const std::string value = text ? "\"ABCDEF\"" : screen ? "RunScreen" : digits ? "1234" : "1";
        steps += "set " + name + " = " + value + "\nexpect " + name + " = " + value + "\n";
    }
    // More than 80 names, each set and then expected back in one scenario that must pass.
    EXPECT_GT(names, 80);
    EXPECT_EQ(Run({Write("all.scn", steps)}), 0) << err_;

    // Named values work in set and expect, in any case and by number; the knob press leaves Mode
    // at ROTOR, so only the ninth line fails.
    EXPECT_EQ(Run({Write("rotor.scn", "on\nset Mode = rotor\nexpect Mode = ROTOR\nexpect Mode = 2\n"
                                      "set Channel1.Increment = 50RPM\nexpect Channel1.Increment = 3\n"
                                      "press knob\nexpect PendingKey = NONE\nexpect Mode = DUAL\n")}),
              1);
    // The failure is the only line on stderr.
    EXPECT_EQ(err_, dir_.string() + "/rotor.scn:9: expected Mode = DUAL, found ROTOR\n");

    struct Case {
        const char* line;
        const char* message;  // after "PATH:2: "
    } const cases[] = {
        {"expect Rmp1 = 5", "expected \"lamp\", \"screen\", \"lcd\", \"pixel\" or a state name such as Rpm1, "
                            "FlightMinutes, Mode or Channel1.HighAlarm (qtr5-scenario --list-names shows them all), "
                            "found \"Rmp1\"; did you mean Rpm1?"},
        {"expect Channel1.Mode = ROTOR", "did you mean Mode?"},
        {"expect Mode = ROTR", "expected a whole number or SINGLE, DUAL or ROTOR, found \"ROTR\"; did you mean ROTOR?"},
        {"set GaugeStyle = round", "expected a whole number or BAR or ARC, found \"round\"\n"},
        {"expect Zebra = 1", "(qtr5-scenario --list-names shows them all), found \"Zebra\"\n"},
        {"expect screen MainMenu", "found \"MainMenu\"; did you mean MainMenuScreen?"},
        {"expect ScreenHandler = RunScren", "found \"RunScren\"; did you mean RunScreen?"},
        {"presss f1", "found \"presss\"; did you mean press?"},
        {"press knb", "expected a key: f1, f2, knob, plus or minus, found \"knb\"; did you mean knob?"},
        {"press plus 0", "expected a number of presses 1..1000000000, found \"0\""},
        {"expect lamp brigth", "found \"brigth\"; did you mean bright?"},
        {"expect pixel 1 1 gren", "found \"gren\"; did you mean green?"},
    };
    // Each slip is the second line after on; a near name adds a did-you-mean hint, while Zebra and
    // round get none, so their messages end at the quoted word.
    for (const Case& c : cases) {
        const std::string path = Write("slip.scn", std::string("on\n") + c.line + "\n");
        EXPECT_EQ(Run({path}), 2) << c.line;
        EXPECT_NE(err_.find(path + ":2: "), std::string::npos) << err_;
        EXPECT_NE(err_.find(c.message), std::string::npos) << c.line << "\n" << err_;
    }
}

TEST_F(ScenarioRunnerTest, PressNTimesIsNLinesOfPress) {
    // press plus 3 must act as three press lines: one pass for on plus one per press gives 4
    // passes in both files, and the same picture.
    const std::string many = Write("many.scn", "rpm1 35400\non\npass\npress plus 3\nshot many.png\n");
    const std::string lines = Write("lines.scn", "rpm1 35400\non\npass\npress plus\npress plus\npress plus\nshot lines.png\n");
    ASSERT_EQ(Run({many, lines}), 0) << err_;
    EXPECT_NE(out_.find("many.scn (4 passes)"), std::string::npos) << out_;
    EXPECT_NE(out_.find("lines.scn (4 passes)"), std::string::npos) << out_;
    EXPECT_EQ(Bytes("many.png"), Bytes("lines.png"));
    ASSERT_EQ(Run({Write("two.scn", "rpm1 35400\non\npass\npress plus 2\nshot two.png\n")}), 0) << err_;
    // Two presses must give another picture, so the count of presses is really taken.
    EXPECT_NE(Bytes("two.png"), Bytes("many.png"));
}

TEST_F(ScenarioRunnerTest, OnlyTheFirstOfTwoClicksBeforeAPassIsTaken) {
    // F2 starts a mag check; the knob push after it is lost, so the menus do not open.
    const std::string path = Write("keys.scn",
                                   "on\npass\nclick f2\nclick knob\nexpect PendingKey = 2\npass\n"
                                   "expect MagCheckCountdown = 60\nexpect screen RunScreen\n"
                                   "press f2\nexpect MagCheckCountdown = 0\npress knob\nexpect screen MainMenuScreen\n");
    // The file passes only if the knob click was dropped and a later press of it still opens the
    // main menu.
    EXPECT_EQ(Run({path}), 0) << err_;
}

TEST_F(ScenarioRunnerTest, MalformedInputsSayWhatIsWrongOnTheirFirstLine) {
    // In each first line "@" stands for the file's path and "%" for the test's folder.
    struct Case {
        const char* name;
        std::string text;
        int status;
        const char* first;
        bool update = false;
    };
    // A 10 MiB token: the message quotes only its first 40 characters followed by an ellipsis.
    const std::string longToken(10 * 1024 * 1024, 'x');
    // Each case gives its text, the status, the first line printed (stdout for status 0, stderr
    // otherwise) and whether --update is passed.
    const Case cases[] = {
        {"long token", "on\nrpm1 " + longToken + "\n", 2,
         "@:2: expected a slider value 1..100000, found \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
        {"terminal escape", "press \x1b[2J\x1b[31mred\n", 2,
         "@:1: expected a key: f1, f2, knob, plus or minus, found \"\\x1b[2J\\x1b[31mred\"", false},
        {"NUL byte", std::string("on\nzavo o\0n\n", 11), 2, "@:2: expected \"on\" or \"off\", found \"o\\0n\""},
        {"not UTF-8, C1 control", "on\nzavo \xff\xc3\xa9\xc2\x9b\xed\xa0\x80\n", 2,
         "@:2: expected \"on\" or \"off\", found \"\\xff\xc3\xa9\\u009b\\xed\\xa0\\x80\""},
        {"byte-order mark", "\xef\xbb\xbfrpm1 x\n", 2, "@:1: expected a slider value 1..100000, found \"x\""},
        {"byte-order mark, fine", "\xef\xbb\xbfon\npass\n", 0, "ok   @ (1 passes)"},
        {"lone CR", "on\rpass 2\r\rexpect Rpm1 = 1\r", 1, "@:4: expected Rpm1 = 1, found 0"},
        {"CRLF and LF", "on\r\npass 2\n\r\nexpect Rpm1 = 1\r\n", 1, "@:4: expected Rpm1 = 1, found 0"},
        {"empty", "", 2, "@:1: expected at least one step, found an empty file"},
        {"comments only", "\xef\xbb\xbf# nothing yet\n\n   # still nothing\r\n", 2,
         "@:1: expected at least one step, found only comments and blank lines"},
        {"leaving the folder", "on\nshot ../x.png\n", 2,
         "@:2: expected a picture file name inside the scenario's folder (no absolute path, no \"..\" above it), "
         "found \"../x.png\""},
        {"absolute picture", "on\npass\ncompare /tmp/golden.png\n", 2,
         "@:3: expected a golden picture file name inside the scenario's folder (no absolute path, no \"..\" above "
         "it), found \"/tmp/golden.png\""},
        {"inside after all", "on\nshot a/../b/./c.png\n", 0, "ok   @ (0 passes)"},
        {"not a PNG under --update", "on\npass\ncompare notes.png\n", 1,
         "@:3: expected a PNG file to replace at %/notes.png, found a file that is not a PNG; it is left alone", true},
        {"hours under passes-per-clock 0", "on\npasses-per-clock 0\nclock 3\nhours 1\n", 2,
         "@:4: expected passes-per-clock 1 or more for hours, found passes-per-clock 0 (line 2): no pass would count "
         "the time; use clock N"},
        {"pass while off", "expect lamp bright\npass 5\n", 2, "@:2: expected the instrument on (\"on\") for pass, found it off"},
        {"press after off", "on\npass\noff\npress knob\n", 2,
         "@:4: expected the instrument on (\"on\") for press, found it off"},
        {"click before on", "click f1\n", 2, "@:1: expected the instrument on (\"on\") for click, found it off"},
    };
    // A file with a .png name but other content, which --update must leave unchanged.
    Write("notes.png", "shopping list");
    for (const Case& c : cases) {
        // Every case writes over case.scn, so @ always stands for the same path.
        const std::string path = Write("case.scn", c.text);
        std::vector<std::string> args = {path};
        if (c.update) args.insert(args.begin(), "--update");
        EXPECT_EQ(Run(args), c.status) << c.name;
        std::string first = c.first;
        // @ and % in the expected line are replaced by the file's path and the test folder.
        for (size_t at; (at = first.find('@')) != std::string::npos;) first.replace(at, 1, path);
        for (size_t at; (at = first.find('%')) != std::string::npos;) first.replace(at, 1, dir_.string());
        const std::string& shown = c.status == 0 ? out_ : err_;
        EXPECT_EQ(shown.substr(0, shown.find('\n')), first) << c.name;
    }
    // The not-a-PNG case must not have rewritten the file.
    EXPECT_EQ(Bytes("notes.png"), "shopping list");

    // Files that cannot be read say why, and nothing runs.
    const std::string good = Write("good.scn", "on\nshot good.png\n");
    // A folder with a .scn name inside set is taken as a scenario and cannot be read; empty holds
    // no .scn file at all.
    fs::create_directories(dir_ / "set/folder.scn");
    fs::create_directories(dir_ / "empty");
    Write("empty/notes.txt", "not a scenario");
    const std::string locked = Write("locked.scn", "on\n");
    // No permissions at all, so opening the file fails for an ordinary user.
    fs::permissions(locked, fs::perms::none);
    const std::string cannot = ": cannot read the scenario file: ";
    struct Unreadable {
        std::string argument;
        std::string first;
    } const unreadable[] = {
        {(dir_ / "missing.scn").string(), (dir_ / "missing.scn").string() + cannot + "no such file"},
        {(dir_ / "good.scn/x.scn").string(), (dir_ / "good.scn/x.scn").string() + cannot + "no such file"},
        {(dir_ / "set").string(), (dir_ / "set/folder.scn").string() + cannot + "is a directory"},
        {(dir_ / "empty").string(),
         (dir_ / "empty").string() + ": expected scenario files (*.scn) in the folder, found none"},
        {locked, locked + cannot + "permission denied"}};
    // Root reads any file: it takes the file system view of an ordinary user for this.
    const bool root = geteuid() == 0;
    // setfsuid changes only the user id used for file access checks, so permissions apply again
    // while the rest of the process keeps root.
    if (root) {
        ASSERT_EQ(setfsuid(65534), 0);
    }
    // Each unreadable argument is status 2, its reason is the first line on stderr, and it counts
    // as one malformed scenario.
    for (const Unreadable& u : unreadable) {
        EXPECT_EQ(Run({u.argument}), 2) << u.argument;
        EXPECT_EQ(err_.substr(0, err_.find('\n')), u.first);
        EXPECT_NE(out_.find("1 scenario: 0 passed, 0 failed, 1 malformed"), std::string::npos) << out_;
    }
    // Restores root file access for the tests that follow.
    if (root) setfsuid(0);
}

TEST_F(ScenarioRunnerTest, StepsThatCannotActWhileOffFailAtTheirLine) {
    // Clock events run while off; a step that is nothing but passes cannot act there.
    const std::string clocks = Write("clocks.scn", "clock 20\nexpect SecondTick = 1\nexpect pixel 80 64 black\n"
                                                   "on\npass\noff\nclock 3\nexpect screen RunScreen\n");
    // 20 clock events while off give a second tick and leave the pixel at 80,64 black; clock
    // events after off leave the run screen in place.
    EXPECT_EQ(Run({clocks}), 0) << err_;
}

TEST_F(ScenarioRunnerTest, ClockStepsMakeInstrumentTime) {
    // BlinkPhase turns on the 11th clock event, the instrument second comes with the 20th,
    // and the Hobbs meter counts a hundredth of an hour every 36 seconds above HobbsRpm.
    const std::string path = Write("clock.scn",
                                   "rpm1 12000\non\npasses-per-clock 1\n"
                                   "clock 10\nexpect BlinkPhase = 0\nclock\nexpect BlinkPhase = 1\n"
                                   "clock 8\nexpect HobbsTickCount = 0\nclock\nexpect HobbsTickCount = 1\n"
                                   "seconds 35\nexpect HobbsTickCount = 0\nexpect HobbsHundredths = 1\n"
                                   "passes-per-clock 0\nclock 20\nexpect SecondTick = 1\npass\nexpect SecondTick = 0\n");
    // Worked trace: events 1..10 keep BlinkPhase 0 and the 11th sets it; 8 more make 19 and the
    // 20th brings the first Hobbs tick; 35 seconds more make 36 ticks, which turn into one
    // hundredth and reset the tick count; with no passes per clock, 20 events set SecondTick and
    // the next pass clears it.
    EXPECT_EQ(Run({path}), 0) << err_;
    // A whole simulated hour with the Hobbs meter running: 36 ticks make a hundredth.
    const std::string hour = Write("hour.scn", "rpm1 12000\non\npasses-per-clock 1\nhours 1\n"
                                               "expect HobbsHours = 1\nexpect HobbsHundredths = 0\n");
    EXPECT_EQ(Run({hour}), 0) << err_;
}

TEST_F(ScenarioRunnerTest, ShotsAreSharpBlocksAndTheSameFileGivesTheSameBytes) {
    // Scale 3 gives 480 by 384, the 160 by 128 LCD with each pixel three times wide and high;
    // arc1.png is scale 1.
    const std::string path = Write("shot.scn", "rpm1 35400\non\nclock 30\nshot pics/arc.png 3\nshot arc1.png\n");
    ASSERT_EQ(Run({path}), 0) << err_;
    const std::string first = Bytes("pics/arc.png");
    // Under --out the scenario's folders are kept.
    ASSERT_EQ(Run({"--out", (dir_ / "out").string(), Write("o.scn", "on\nshot pics/a.png\n")}), 0);
    // Under --out the picture keeps the folder it has in the scenario.
    EXPECT_TRUE(fs::exists(dir_ / "out/pics/a.png"));
    // Another file writes a different picture to the same name; running the first file again must
    // give back its first bytes.
    ASSERT_EQ(Run({Write("other.scn", "on\npress knob\nshot pics/arc.png 3\n")}), 0);
    ASSERT_NE(Bytes("pics/arc.png"), first);
    ASSERT_EQ(Run({path}), 0) << err_;
    EXPECT_EQ(Bytes("pics/arc.png"), first);  // a fresh program for every file

    RgbPicture big, small;
    std::string error;
    ASSERT_TRUE(ReadPng((dir_ / "pics/arc.png").string(), big, error)) << error;
    ASSERT_TRUE(ReadPng((dir_ / "arc1.png").string(), small, error)) << error;
    ASSERT_EQ(big.width, 480);
    ASSERT_EQ(big.height, 384);
    ASSERT_EQ(small.width, 160);
    int lit = 0;
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 480; ++x) {
            // Every scaled pixel equals the scale-1 pixel at x/3, y/3, so each LCD pixel becomes a
            // solid 3 by 3 block with no smoothing.
            ASSERT_TRUE(std::equal(big.At(x, y), big.At(x, y) + 3, small.At(x / 3, y / 3))) << x << "," << y;
            lit += big.At(x, y)[0] | big.At(x, y)[1] | big.At(x, y)[2] ? 1 : 0;
        }
    // Each lit LCD pixel lights nine scaled pixels, so more than 9000 means more than 1000 lit LCD
    // pixels.
    EXPECT_GT(lit, 9 * 1000);
    // A golden at any scale compares against the LCD.
    EXPECT_EQ(Run({Write("cmp.scn", "rpm1 35400\non\nclock 30\ncompare pics/arc.png\ncompare arc1.png\n")}), 0)
        << err_;
}

// A GIF movie as a viewer shows it: each frame drawn over the ones before, as RGB.
struct ShownGif {
    // loops is set when a frame carries the NETSCAPE2.0 application extension; hundredths holds
    // each frame's delay.
    bool loops = false;
    std::vector<RgbPicture> frames;
    std::vector<int> hundredths;
    std::vector<int> areas;  // pixels each frame stores
};

// An unopenable file gives a ShownGif with no frames; if reading it fails, the file is closed and
// still no frames are returned.
ShownGif DecodeGif(const std::string& path) {
    ShownGif shown;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return shown;
    if (DGifSlurp(gif) == GIF_OK) {
        const ColorMapObject* map = gif->SColorMap;
        // The canvas starts black and is kept from frame to frame, so each frame is drawn over the
        // ones before.
        RgbPicture canvas{gif->SWidth, gif->SHeight, std::vector<uint8_t>(size_t(gif->SWidth) * gif->SHeight * 3)};
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& image = gif->SavedImages[i];
            for (int e = 0; e < image.ExtensionBlockCount; ++e)
                if (image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE &&
                    std::string(reinterpret_cast<char*>(image.ExtensionBlocks[e].Bytes), 11) == "NETSCAPE2.0")
                    shown.loops = true;
            GraphicsControlBlock control{};
            DGifSavedExtensionToGCB(gif, i, &control);
            const GifImageDesc& d = image.ImageDesc;
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    const int index = image.RasterBits[y * d.Width + x];
                    // Transparent pixels keep what the earlier frames left on the canvas.
                    if (index == control.TransparentColor) continue;
                    // Each frame is placed at its own offset and drawn with the global colour map
                    // only.
                    uint8_t* p = canvas.At(d.Left + x, d.Top + y);
                    p[0] = map->Colors[index].Red, p[1] = map->Colors[index].Green, p[2] = map->Colors[index].Blue;
                }
            // A copy of the whole canvas is kept after each frame, showing what a viewer shows at
            // that moment.
            shown.frames.push_back(canvas);
            shown.hundredths.push_back(control.DelayTime);
            // The size of the frame's stored rectangle, small when only part of the picture
            // changes.
            shown.areas.push_back(d.Width * d.Height);
        }
    }
    DGifCloseFile(gif, &error);
    return shown;
}

TEST_F(ScenarioRunnerTest, AMovieOfTheBlinkingAlarmStartsWithTheShotAndLastsTheSimulatedTime) {
    // The red box turns on and off every 11th clock event: 33 events make three frames of
    // 1.1 s, the picture after the last event being where the loop starts again.
    const std::string path = Write("blink.scn",
                                   "rpm1 35400\non\npass 2\nshot start.png 2\nmovie films/blink.gif 2\n"
                                   "clock 33\nend movie\nshot end.png 2\n");
    // Running the same file twice must write the same movie bytes.
    ASSERT_EQ(Run({path}), 0) << err_;
    const std::string bytes = Bytes("films/blink.gif");
    ASSERT_EQ(Run({path}), 0) << err_;
    EXPECT_EQ(Bytes("films/blink.gif"), bytes);

    const ShownGif movie = DecodeGif((dir_ / "films/blink.gif").string());
    ASSERT_EQ(movie.frames.size(), 3u);
    EXPECT_TRUE(movie.loops);
    // 11 events of 100 ms make 1.1 s, so 33 events give three frames of 110 hundredths each.
    EXPECT_EQ(movie.hundredths, (std::vector<int>{110, 110, 110}));
    RgbPicture start, end;
    std::string error;
    ASSERT_TRUE(ReadPng((dir_ / "start.png").string(), start, error)) << error;
    ASSERT_TRUE(ReadPng((dir_ / "end.png").string(), end, error)) << error;
    // The first frame is the start shot at the same scale, the box goes off in the second and is
    // back in the third.
    EXPECT_EQ(movie.frames[0].rgb, start.rgb);
    EXPECT_NE(movie.frames[1].rgb, start.rgb);
    EXPECT_EQ(movie.frames[2].rgb, start.rgb);
    EXPECT_NE(end.rgb, start.rgb);  // the 33rd event's picture: the box lit again
    // The first frame stores the whole 320 by 256 picture at scale 2; the second stores less than
    // a quarter of it.
    EXPECT_EQ(movie.areas[0], 320 * 256);
    EXPECT_LT(movie.areas[1], 320 * 256 / 4);  // only the readout's box changes
    EXPECT_LT(bytes.size(), 30000u);
}

TEST_F(ScenarioRunnerTest, PressesShareTheirClockEventsSlotAndIdenticalFramesMerge) {
    // The press's pass draws the timers page that a plus clicked before asked for, then
    // reads its minus; the next pass is back on the gauge. Two clock events: 200 ms.
    const std::string path = Write("press.scn",
                                   "on\npass\nmovie press.gif\nclock\nclick plus\npass\npress minus\n"
                                   "expect RunPage = 0\npass\nclock\nend movie\n");
    ASSERT_EQ(Run({path}), 0) << err_;
    const ShownGif movie = DecodeGif((dir_ / "press.gif").string());
    ASSERT_EQ(movie.frames.size(), 2u);
    // The two frames split the 20 hundredths of two clock events as 15 and 5.
    EXPECT_EQ(movie.hundredths, (std::vector<int>{15, 5}));
    EXPECT_NE(movie.frames[0].rgb, movie.frames[1].rgb);
    EXPECT_EQ(movie.frames[0].width, 160);

    // Six presses of plus in one slot: seven pictures share its ten hundredths (2, 2, 2, 1,
    // 1, 1, 1), showing the gauge twice, the timers page, then the last page four times.
    std::string presses = "on\npass\nmovie many.gif\n";
    for (int i = 0; i < 6; ++i) presses += "press plus\n";
    presses += "clock\nend movie\n";
    ASSERT_EQ(Run({Write("many.scn", presses)}), 0) << err_;
    const ShownGif many = DecodeGif((dir_ / "many.gif").string());
    // One clock event's 10 hundredths are shared by seven pictures as 2, 2, 2, 1, 1, 1, 1; equal
    // neighbours merge, the gauge twice into 4, the timers page 2, the last page four times into
    // 4.
    EXPECT_EQ(many.hundredths, (std::vector<int>{4, 2, 4}));
}

TEST_F(ScenarioRunnerTest, AMovieIsWrittenWholeOrNotAtAllAndNeedsClockEvents) {
    // A scenario that fails inside its movie leaves no movie behind.
    EXPECT_EQ(Run({Write("fail.scn", "on\nmovie gone.gif\nclock 3\nexpect Rpm1 = 7\nend movie\n")}), 1);
    EXPECT_FALSE(fs::exists(dir_ / "gone.gif"));
    // A file named blocker stops the folder from being made, so end movie, the fourth line, fails
    // to write.
    Write("blocker", "a file where a folder should be");
    EXPECT_EQ(Run({Write("block.scn", "on\nmovie blocker/m.gif\nclock\nend movie\n")}), 1);
    EXPECT_NE(err_.find("block.scn:4: cannot write"), std::string::npos) << err_;
    // An existing file that is not a GIF is not replaced and keeps its bytes.
    Write("notes.gif", "not a movie");
    EXPECT_EQ(Run({Write("notes.scn", "on\nmovie notes.gif\nclock\nend movie\n")}), 1);
    EXPECT_NE(err_.find("notes.scn:4: expected a GIF file to replace"), std::string::npos) << err_;
    EXPECT_EQ(Bytes("notes.gif"), "not a movie");

    struct Case {
        const char* text;
        const char* error;
    } const cases[] = {
        {"on\nmovie a.gif\npass 5\npress f1\nend movie\n",
         ":5: expected a clock, ramp, seconds, minutes or hours step in the movie, found none"},
        {"on\nmovie a.gif\nclock\nmovie b.gif\nend movie\n", ":4: expected \"end movie\" before another movie"},
        {"on\nmovie a.gif\nclock\nend movie\nend movie\n", ":5: expected \"movie FILE.gif\" before \"end movie\""},
    };
    // Each case is malformed, status 2, so nothing runs and a.gif is never written.
    for (const Case& c : cases) {
        const std::string bad = Write("bad.scn", c.text);
        EXPECT_EQ(Run({bad}), 2) << c.text;
        EXPECT_NE(err_.find(bad + c.error), std::string::npos) << c.text << err_;
        EXPECT_FALSE(fs::exists(dir_ / "a.gif"));
    }
}

TEST_F(ScenarioRunnerTest, AnAtlasListsEachNamedShotWithTheInputsFromPowerOn) {
    const std::string path = Write("atlas.scn",
                                   "rpm1 18000\non\npass\natlas doc/atlas.md \"Screens\"\n"
                                   "atlas section \"Run\"\n"
                                   "shot doc/pics/arc.png 2 \"*** ARC ***\"\n"
                                   "press plus\npress plus\npass\nshot doc/pics/max.png \"MAX VALUES\"\n"
                                   "shot doc/pics/unnamed.png\n"
                                   "atlas section \"Menus\"\n"
                                   "on\nrpm2 500\nrpm2 600\nclock 12\nramp rpm1 100 200 10\nzavo on\npress knob\npass\n"
                                   "shot doc/pics/menu.png 2 \"MAIN MENU\"\nend atlas\n");
    // The atlas page heading is #, each section ##, and each named shot a table cell with the
    // picture, its bold name and the inputs given since power on.
    ASSERT_EQ(Run({path}), 0) << err_;
    const std::string page = Bytes("doc/atlas.md");
    // Asterisks in names are escaped for Markdown; links are relative to the page's folder;
    // repeated presses show as ×2; 12 clock events show as 1.2 s and a 10-event ramp as 1 s; of
    // the two rpm2 settings only the later shows; the list restarts at the second on, so the plus
    // presses before it are not listed.
    for (const char* part :
         {"# Screens\n", "\n## Run\n", "\n## Menus\n",
          "![\\*\\*\\* ARC \\*\\*\\*](pics/arc.png)<br>**\\*\\*\\* ARC \\*\\*\\***<br>`RPM1 18000` `&On` |",
          "(pics/max.png)<br>**MAX VALUES**<br>`RPM1 18000` `&On` `+` ×2 |",
          "`RPM1 18000` `&On` `RPM2 600` `wait 1.2 s` `ramp RPM1 100 to 200 in 1 s` `ZAVO on` `knob` |"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    // A shot with no name is left off the page.
    EXPECT_EQ(page.find("unnamed"), std::string::npos);
    // The page is the same wherever it is written; a failing scenario writes none.
    ASSERT_EQ(Run({"--out", (dir_ / "out").string(), path}), 0) << err_;
    // Relative links make the page under --out byte for byte the same.
    EXPECT_EQ(Bytes("out/doc/atlas.md"), page);
    EXPECT_TRUE(fs::exists(dir_ / "out/doc/pics/menu.png"));
    // The scenario fails before end atlas, so no page is written.
    EXPECT_EQ(Run({Write("fail.scn", "on\natlas gone.md \"A\"\nshot a.png \"A\"\nexpect Rpm1 = 9\nend atlas\n")}), 1);
    EXPECT_FALSE(fs::exists(dir_ / "gone.md"));
}

TEST_F(ScenarioRunnerTest, AGoldenMismatchWritesThreePicturesAndUpdateRewritesIt) {
    const std::string golden = Write("golden.scn", "on\npass\ncompare gold/run.png 2\n");
    EXPECT_EQ(Run({golden}), 1);
    // A missing golden fails with a hint to --update; --update writes it and the same file then
    // passes.
    EXPECT_NE(err_.find("found no such file (--update writes it)"), std::string::npos) << err_;
    EXPECT_EQ(Run({"--update", golden}), 0) << err_;
    EXPECT_NE(out_.find("wrote "), std::string::npos);
    EXPECT_EQ(Run({golden}), 0) << err_;

    // The same golden, but channel 1 running fast: the needle and the readout differ.
    const std::string changed = Write("changed.scn", "rpm1 30000\non\npass\ncompare gold/run.png\n");
    // Another slider value changes the needle and readout, so the compare fails on the fourth
    // line.
    EXPECT_EQ(Run({changed}), 1);
    EXPECT_NE(err_.find(changed + ":4: expected the LCD to match"), std::string::npos) << err_;
    EXPECT_NE(err_.find("differing within x "), std::string::npos) << err_;
    // A mismatch writes the actual, expected and diff pictures beside the golden.
    for (const char* name : {"gold/run.actual.png", "gold/run.expected.png", "gold/run.diff.png"})
        EXPECT_TRUE(fs::exists(dir_ / name)) << name;

    RgbPicture diff, expected, actual;
    std::string error;
    ASSERT_TRUE(ReadPng((dir_ / "gold/run.diff.png").string(), diff, error));
    ASSERT_TRUE(ReadPng((dir_ / "gold/run.expected.png").string(), expected, error));
    ASSERT_TRUE(ReadPng((dir_ / "gold/run.actual.png").string(), actual, error));
    // The diff is the LCD at scale 4 (160 times 4 is 640); the expected picture is at the golden's
    // scale 2, byte for byte the golden.
    EXPECT_EQ(diff.width, 640);  // magnified four times
    EXPECT_EQ(expected.width, 320);  // at the golden's scale
    EXPECT_EQ(Bytes("gold/run.expected.png"), Bytes("gold/run.png"));
    // Every magenta block of the diff is a pixel where the two pictures differ; the
    // reported box is exactly the box of those blocks.
    int left = 160, right = -1, top = 128, bottom = -1, magenta = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 160; ++x) {
            // Each LCD pixel is sampled at the top left of its block: scale 4 in the diff, scale 2
            // in the others.
            const uint8_t* d = diff.At(x * 4, y * 4);
            const bool differs = !std::equal(actual.At(2 * x, 2 * y), actual.At(2 * x, 2 * y) + 3,
                                             expected.At(2 * x, 2 * y));
            // Pure magenta marks exactly the pixels where actual and expected differ.
            EXPECT_EQ(d[0] == 255 && d[1] == 0 && d[2] == 255, differs) << x << "," << y;
            if (!differs) continue;
            ++magenta;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GT(magenta, 0);
    const std::string box = "found " + std::to_string(magenta) + " pixels differing within x " +
                            std::to_string(left) + ".." + std::to_string(right) + ", y " + std::to_string(top) +
                            ".." + std::to_string(bottom);
    // The message must report the count and the box worked out here.
    EXPECT_NE(err_.find(box), std::string::npos) << err_ << "\nwanted: " << box;

    // --out puts the diff pictures elsewhere; --update then takes the new picture.
    fs::remove(dir_ / "gold/run.diff.png");
    EXPECT_EQ(Run({"--out", (dir_ / "out").string(), changed}), 1);
    EXPECT_TRUE(fs::exists(dir_ / "out/gold/run.diff.png"));
    // With --out the diff goes into the out folder and not beside the golden.
    EXPECT_FALSE(fs::exists(dir_ / "gold/run.diff.png"));
    EXPECT_EQ(Run({"--update", changed}), 0) << err_;
    EXPECT_NE(out_.find("rewrote "), std::string::npos);
    EXPECT_EQ(Run({changed}), 0) << err_;
    // --update replaced the golden with the new picture, so the original scenario now fails
    // against it.
    EXPECT_EQ(Run({golden}), 1);
}

TEST_F(ScenarioRunnerTest, BadGoldensAndUnwritablePicturesFailCleanly) {
    Write("notpng.png", "this is not a picture");
    EXPECT_EQ(Run({Write("a.scn", "on\npass\ncompare notpng.png\n")}), 1);
    // A golden that is not a PNG fails the scenario with status 1.
    EXPECT_NE(err_.find("expected a PNG picture in"), std::string::npos) << err_;
    ASSERT_EQ(Run({Write("b.scn", "on\npass\nshot odd.png\n")}), 0);
    RgbPicture picture;
    std::string error;
    ASSERT_TRUE(ReadPng((dir_ / "odd.png").string(), picture, error));
    // The width is cut to 100 and the buffer shrunk to match, so the file is a valid PNG with the
    // wrong size.
    picture.width = 100;
    picture.rgb.resize(100 * 128 * 3);
    ASSERT_TRUE(WritePng((dir_ / "odd.png").string(), picture, error));
    EXPECT_EQ(Run({Write("c.scn", "on\npass\ncompare odd.png\n")}), 1);
    EXPECT_NE(err_.find("found 100 x 128"), std::string::npos) << err_;

    // A shot into a folder that cannot be made fails the scenario and leaves no temporary file.
    Write("blocker", "a file where a folder should be");
    // The blocker file stops the folder from being made; the shot fails at its line and no .tmp
    // file remains.
    EXPECT_EQ(Run({Write("d.scn", "on\npass\nshot blocker/x.png\n")}), 1);
    EXPECT_NE(err_.find("d.scn:3: cannot write"), std::string::npos) << err_;
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(ScenarioRunnerTest, RandomSessionsHoldTheInvariantsAndRepeat) {
    const std::string path = Write("soak.scn", "random 7 20000\nshot end.png\n");
    // random with seed 7 runs 20000 passes; --check must find no broken invariant, and a second
    // run must end on the same picture.
    ASSERT_EQ(Run({"--check", path}), 0) << err_;
    EXPECT_NE(out_.find("(20000 passes)"), std::string::npos) << out_;
    const std::string first = Bytes("end.png");
    ASSERT_EQ(Run({path}), 0) << err_;
    EXPECT_EQ(Bytes("end.png"), first);
}

TEST(Invariants, EachBrokenValueIsNamed) {
    InstrumentSession session;
    session.SwitchOn();
    ASSERT_TRUE(session.Pass());
    // A session switched on and passed once holds every invariant.
    ASSERT_EQ(BrokenInvariant(), nullptr);
    struct Case {
        const char* name;
        void (*breakIt)();
    };
    // Each case sets one value outside what its invariant allows, and BrokenInvariant must return
    // exactly that invariant's name.
    const Case cases[] = {
        {"Backlight 10..100 in tens", [] { InstrumentSettings.Backlight = 95; }},
        {"Channel1 setting out of range", [] { InstrumentSettings.Channel1.PulsesPerRevX10 = 0; }},
        {"Channel2 setting out of range", [] { InstrumentSettings.Channel2.Rpm100 = 0; }},
        {"Channel2.Label printable", [] { InstrumentSettings.Channel2.Label[3] = 127; }},
        {"timers setting in range", [] { InstrumentSettings.TakeoffRpm = 99001; }},
        {"EntryDigits 0..9", [] { EntryDigits[5] = 10; }},
        {"EditStep 1, 10, 100 or 1000", [] { EditStep = 5; }},
        {"PendingKey consumed by the pass", [] { PendingKey = KeyPlus; }},
        {"ScreenHandler a known screen", [] { ScreenHandler = [] {}; }},
        {"flight timer counters within their limits", [] { FlightMinutes = 60; }},
        {"Hobbs counters within their limits", [] { HobbsHours = 10001; }},
        {"maintenance counters within their limits", [] { MaintHours = 1000; }},
        {"MagCheckCountdown 0..60", [] { MagCheckCountdown = 61; }},
        {"clock counters within their limits", [] { TickDivider = 20; }},
        {"LcdBuffer holds only drawn colours", [] { LcdBuffer[LcdWidth * LcdHeight - 1] = 12; }},
    };
    for (const Case& c : cases) {
        // Each case starts from its own session, switched on and passed once, before its value is
        // broken.
        InstrumentSession fresh;
        fresh.SwitchOn();
        ASSERT_TRUE(fresh.Pass());
        c.breakIt();
        const char* broken = BrokenInvariant();
        // A null result shows as "nothing", so an invariant that is not caught fails with a
        // readable message.
        EXPECT_STREQ(broken ? broken : "nothing", c.name);
    }
}

}  // namespace
