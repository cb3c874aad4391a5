/*
 * Turns the text of a scenario file into a list of Steps and rejects what could not run, before
 * anything runs. Each line is split into tokens by Tokenize, then a LineParser walks them through
 * ParseLine and its helpers, recording at most one "FILE:LINE: expected ..., found ..." error per
 * line, with a "did you mean" hint where a list of candidate words exists. ParseScenario carries
 * the power state and passes-per-clock from line to line to refuse steps that could not act, then
 * CheckBlocks checks movie and atlas blocks over the whole list. Key names, the step help text and
 * the escaping of tokens for messages live here too.
 */
#include "scenario/scenario.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "graphics/lcd.h"
#include "scenario/invariants.h"

// The ranges written here (1..100000 for sliders, 1..16 for scales, 0..100000 for
// passes-per-clock) repeat the bounds given to Number in ParseLine, so a change to either must be
// made in both.
const char ScenarioStepsHelp[] =
    "Steps, one per line; '#' starts a comment; words are case-insensitive:\n"
    "  on | off                 \"&On\" (power-on, sliders applied) or \"&Off\"; no passes run while off,\n"
    "                           so pass, press and click there are refused\n"
    "  rpm1 N | rpm2 N          set a slider, N in 1..100000\n"
    "  ramp rpm1|rpm2 FROM TO CLOCKS\n"
    "                           the slider at FROM, then one equal step before each of CLOCKS clock\n"
    "                           events (with their passes), the last one exactly on TO\n"
    "  zavo on|off              the ZAVO On/Off check box\n"
    "  press K [N]              click K, then one pass, N times (default 1); K is f1, f2, knob,\n"
    "                           plus or minus\n"
    "  click K                  click K without a pass (a second click before a pass is lost)\n"
    "  pass [N]                 N loop passes (default 1)\n"
    "  clock [N]                N clock events of 100 ms, each followed by passes-per-clock passes\n"
    "  passes-per-clock N       passes after each clock event, 0..100000 (default 10)\n"
    "  seconds N | minutes N | hours N\n"
    "                           instrument time: 20 clock events make one instrument second;\n"
    "                           the passes count it, so passes-per-clock 0 refuses these\n"
    "  expect lamp bright|dark  the alarm lamp, as the loop last set it\n"
    "  expect screen NAME       the current screen routine, e.g. RunScreen or MainMenuScreen\n"
    "  expect NAME = VALUE      a state value, e.g. Rpm1, AlarmFlags, FlightMinutes, HobbsHours,\n"
    "                           Mode = ROTOR, Channel1.HighAlarm, Channel2.Label = \"ROTOR \",\n"
    "                           EntryDigits = 0123 (the first entry digits); --list-names shows\n"
    "                           every name, and the names of values that have them\n"
    "  expect lcd CHECKSUM      the whole LCD picture: the CRC-32 of its colour indices as eight hex\n"
    "                           digits, as recordings end\n"
    "  expect pixel X Y COLOUR  COLOUR: black, white, red, green, yellow, grey, darkgrey,\n"
    "                           lightgrey, or a palette index 0..255\n"
    "  set NAME = VALUE         put a state value, as a recording that starts mid-session does;\n"
    "                           screens too: set ScreenHandler = MainMenuScreen\n"
    "  shot FILE.png [SCALE] [\"NAME\"]\n"
    "                           the LCD as a PNG, each LCD pixel a SCALE x SCALE block (1..16);\n"
    "                           picture paths stay inside the scenario's folder; named, the shot\n"
    "                           is an entry of the atlas under way\n"
    "  compare GOLDEN.png [SCALE]\n"
    "                           the LCD against a golden PNG made by shot (any scale); with\n"
    "                           --update a missing or different golden is written (at SCALE)\n"
    "  movie FILE.gif [SCALE]   start a looping GIF movie of the LCD (SCALE 1..16): the picture now,\n"
    "                           then one after every clock event and every press; each is shown\n"
    "                           for the simulated time until the next (100 ms a clock event)\n"
    "  end movie                write the movie; it needs a clock event between movie and end movie\n"
    "  atlas FILE.md \"HEADING\"  start a page for manual writers: each named shot in it is listed\n"
    "                           with its picture and the inputs since \"&On\" that lead to it\n"
    "  atlas section \"HEADING\"  a new section of the atlas\n"
    "  end atlas                write the atlas\n"
    "  random SEED PASSES       a fixed-seed random session of clicks, sliders, the check box,\n"
    "                           clock events, on and off, invariants checked after every pass\n";

namespace {

// quoted marks a token that came from double quotes; NextQuoted and Quoted rely on it to tell a
// shot's name or an atlas heading from a bare word, and a quoted token may be empty.
struct Token {
    std::string text;
    bool quoted;
};

struct Colour {
    const char* name;
    uint8_t index;
};
// The colour words accepted by expect pixel, matched after lower-casing; the same table feeds the
// "did you mean" list there.
constexpr Colour Colours[] = {{"black", ColBlack}, {"white", ColWhite},   {"red", ColRed},
                              {"green", ColGreen}, {"yellow", ColYellow}, {"grey", ColGrey},
                              {"darkgrey", ColDarkGrey}, {"lightgrey", ColLightGrey}};

// A key's code is its index plus one, which is why ParseLine adds 1 to the Choice result and
// KeyName subtracts it.
constexpr const char* KeyNames[] = {"f1", "f2", "knob", "plus", "minus"};  // key codes 1..5

std::string Lower(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 0x7f, which a plain
    // char would pass as negative.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Splits a line into words; "double quotes" keep spaces and '#' in one word.
bool Tokenize(const std::string& line, std::vector<Token>& tokens, std::string& problem) {
    // Example: Rpm1=5 gives three tokens, "Rpm1", "=", "5", because '=' always stands alone; set
    // Channel2.Label = "ROTOR " keeps the trailing space inside one quoted token. Tokens are
    // appended to the caller's vector.
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            // A '#' outside quotes ends the line, so a comment needs no space before it; inside
            // quotes it is text.
            break;
        } else if (c == '=') {
            tokens.push_back({"=", false});
            ++i;
        } else if (c == '"') {
            // The search starts after the opening quote and there is no escape, so a quoted word
            // can never contain a '"'.
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                problem = "expected a closing '\"', found the end of the line";
                return false;
            }
            tokens.push_back({line.substr(i + 1, end - i - 1), true});
            i = end + 1;
        } else {
            size_t end = i;
            // A bare word also stops at a '"', so abc"d e" becomes the two tokens abc and "d e".
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '#' &&
                   line[end] != '=' && line[end] != '"')
                ++end;
            tokens.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return true;
}


// A picture path that stays within the scenario's folder: relative, and never climbing
// above its start through "..".
bool StaysInside(const std::string& path) {
    // Absolute paths are refused outright. depth counts the folders entered so far: a/../b.png
    // goes 1, 0, 1 and passes, while ../x.png or a/../../x.png goes below zero and fails.
    if (path.empty() || path[0] == '/') return false;
    int depth = 0;
    // The <= lets the last part, after the final '/', be examined; empty parts from "//" or a
    // trailing '/' and "." parts leave depth unchanged.
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

// A cursor over one line's tokens. It keeps references to the path, the tokens and the error list,
// so it must not outlive them; it lives only for the parse of one line in ParseScenario.
class LineParser {
  public:
    LineParser(const std::string& path, int line, const std::vector<Token>& tokens, std::vector<std::string>& errors)
        : path_(path), line_(line), tokens_(tokens), errors_(errors) {}

    bool Failed() const { return failed_; }

    // candidates (up to a nullptr): the words that were possible, for "did you mean ...?".
    void Fail(const std::string& expected, const char* const* candidates = nullptr) {
        // Only the first failure of a line is reported; later reads on a failed parser return
        // defaults and add nothing.
        if (failed_) return;
        failed_ = true;
        // The offending token is shown through QuotedToken, so control bytes are escaped and a
        // huge token is cut short.
        const std::string found = next_ < tokens_.size() ? QuotedToken(tokens_[next_].text) : "the end of the line";
        std::string message = path_ + ":" + std::to_string(line_) + ": expected " + expected + ", found " + found;
        // The hint is added only when candidates were given, a word is present and NearestName
        // returns one.
        if (const char* nearest = candidates && next_ < tokens_.size() ? NearestName(tokens_[next_].text, candidates)
                                                                        : nullptr)
            message += "; did you mean " + std::string(nearest) + "?";
        errors_.push_back(message);
    }

    bool AtEnd() const { return next_ >= tokens_.size(); }

    std::string Word() { return AtEnd() ? "" : Lower(tokens_[next_].text); }
    void Skip() { ++next_; }
    void Back() { --next_; }  // so that Fail names the word just taken

    // A whole number in low..high; description names what it is for.
    int64_t Number(int64_t low, int64_t high, const std::string& description) {
        // Once failed, the parser neither reads nor consumes a token and hands back low, so
        // callers may chain several Number calls and check Failed once.
        if (failed_) return low;
        const std::string expected = description + " " + std::to_string(low) + ".." + std::to_string(high);
        if (AtEnd()) {
            Fail(expected);
            return low;
        }
        int64_t value = 0;
        // Example: "rpm1 0" fails the low bound and reports: expected a slider value 1..100000,
        // found "0".
        if (!ParseInteger(tokens_[next_].text, value) || value < low || value > high) {
            Fail(expected);
            return low;
        }
        ++next_;
        return value;
    }

    int64_t OptionalNumber(int64_t fallback, int64_t low, int64_t high, const std::string& description) {
        // The fallback is returned without a range check: compare with no scale gets 0 although a
        // written scale must be 1..16.
        return AtEnd() ? fallback : Number(low, high, description);
    }

    // One of the words; returns its index.
    int Choice(std::initializer_list<const char*> words, const std::string& expected) {
        // Words are compared after lower-casing, so "ON" matches "on". On failure 0 is returned,
        // the first word's index, so callers must check Failed before trusting it.
        if (failed_) return 0;
        const std::string word = Word();
        int index = 0;
        for (const char* w : words) {
            // Word gives "" at the end of the line; the AtEnd test keeps that from matching
            // anything.
            if (!AtEnd() && word == w) {
                ++next_;
                return index;
            }
            ++index;
        }
        // Fail expects a nullptr-terminated array, so the words are copied and the terminator
        // added.
        std::vector<const char*> candidates(words);
        candidates.push_back(nullptr);
        Fail(expected, candidates.data());
        return 0;
    }

    // A file name ending in extension (".png", ".gif").
    std::string FileName(const std::string& what, const std::string& extension = ".png") {
        if (failed_) return "";
        if (AtEnd()) {
            Fail(what + " ending in " + extension);
            return "";
        }
        const std::string name = tokens_[next_].text;
        // The extension is compared case-insensitively and something must come before it: Shot.PNG
        // is accepted and kept as written, while ".png" alone is refused.
        if (name.size() <= extension.size() || Lower(name.substr(name.size() - extension.size())) != extension) {
            Fail(what + " ending in " + extension);
            return "";
        }
        if (!StaysInside(name)) {
            Fail(what + " inside the scenario's folder (no absolute path, no \"..\" above it)");
            return "";
        }
        ++next_;
        return name;
    }

    // Raw keeps the token's case and consumes it even when it proves invalid; callers call Back so
    // that Fail quotes it.
    std::string Raw() { return AtEnd() ? "" : tokens_[next_++].text; }
    bool NextQuoted() const { return !AtEnd() && tokens_[next_].quoted; }

    // A text in double quotes, not empty.
    std::string Quoted(const std::string& what) {
        if (failed_) return "";
        // Empty quotes ("") are refused as well as a bare word.
        if (!NextQuoted() || tokens_[next_].text.empty()) {
            Fail(what + " in \"double quotes\"");
            return "";
        }
        return tokens_[next_++].text;
    }

    void End() {
        // Leftover tokens after a complete step are reported, such as "pass 3 4".
        if (!failed_ && !AtEnd()) Fail("the end of the line");
    }

    static bool IsInteger(const std::string& text) {
        int64_t ignored;
        return ParseInteger(text, ignored);
    }

    static bool ParseInteger(const std::string& text, int64_t& value) {
        // Only an optional leading '-' followed by decimal digits is accepted; '+', spaces, hex
        // and decimals are refused, and bounds are left to the callers.
        if (text.empty() || text.size() > 19) return false;
        size_t i = text[0] == '-' ? 1 : 0;
        if (i == text.size()) return false;
        for (size_t k = i; k < text.size(); ++k)
            if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
        value = std::strtoll(text.c_str(), nullptr, 10);
        return true;
    }

  private:
    const std::string& path_;
    int line_;
    const std::vector<Token>& tokens_;
    std::vector<std::string>& errors_;
    size_t next_ = 0;
    bool failed_ = false;
};

// The upper bound for counts of passes, presses and clock events.
constexpr int64_t ManyPasses = 1000000000;

// Every state name, or every screen name with "none", up to a nullptr: for "did you mean".
const char* const* StateNames() {
    // Built on the first call by walking StateValueAt until it returns null, then kept; the
    // trailing nullptr makes it usable as Fail's candidate list.
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        for (size_t i = 0; const StateValue* v = StateValueAt(i); ++i) all.push_back(v->name);
        all.push_back(nullptr);
        return all;
    }();
    return names.data();
}

const char* const* ScreenNames() {
    static const std::vector<const char*> names = [] {
        // "none" leads the list because set ScreenHandler accepts it; ParseExpect passes the list
        // from its second entry to leave it out.
        std::vector<const char*> all{"none"};
        for (size_t i = 0; const char* screen = KnownScreenName(i); ++i) all.push_back(screen);
        all.push_back(nullptr);
        return all;
    }();
    return names.data();
}

// "SINGLE, DUAL or ROTOR"
std::string Alternatives(const char* const* names) {
    std::string text;
    // Example: SINGLE, DUAL, ROTOR gives "SINGLE" at i = 0, ", DUAL" at i = 1 because a name
    // follows, and " or ROTOR" at i = 2 because none does. One name gives just that name.
    for (size_t i = 0; names[i]; ++i) text += (i == 0 ? "" : names[i + 1] ? ", " : " or ") + std::string(names[i]);
    return text;
}
constexpr int64_t MaxRampClocks = 1000000;  // an hour and more; keeps (TO - FROM) x step exact in 64 bits

// NAME = VALUE, for expect and set.
void ParseNameAndValue(LineParser& p, Step& step, const std::string& expectedName) {
    // The name is taken raw and resolved by StateValueNamed; on failure Back puts it back so the
    // error quotes it, and an empty line end is left as is.
    step.text = p.Raw();
    step.value = StateValueNamed(step.text);
    if (!step.value) {
        if (!step.text.empty()) p.Back();
        p.Fail(expectedName + StateNameExamples + " (qtr5-scenario --list-names shows them all)", StateNames());
        return;
    }
    if (p.Word() != "=") {
        p.Fail("\"=\" after " + std::string(step.value->name));
        return;
    }
    p.Skip();
    const StateValue& v = *step.value;
    // Labels, digit strings and screen names are kept as text and checked by WellFormedText; only
    // screen values get a candidate list for the hint.
    if (v.IsText()) {
        step.text = p.Raw();
        if (!v.WellFormedText(step.text)) {
            if (!step.text.empty()) p.Back();
            p.Fail(v.kind == StateValue::Label    ? "six characters (in \"double quotes\" when they hold spaces)"
                   : v.kind == StateValue::Digits ? "one to six digits"
                                                  : "a screen name such as RunScreen, or none",
                   v.kind == StateValue::Screen ? ScreenNames() : nullptr);
        }
    } else if (v.names && !p.AtEnd() && v.NumberNamed(p.Word(), step.a)) {
        step.text = v.name;
        p.Skip();
    } else if (v.names && !p.AtEnd() && !LineParser::IsInteger(p.Word())) {
        p.Fail("a whole number or " + Alternatives(v.names), v.names);
    } else {
        step.text = v.name;
        // set accepts only the value's own Lowest..Highest; expect accepts anything from
        // -2147483648 to 4294967295, so it is not limited to the value's range.
        step.a = p.Number(step.kind == StepKind::Set ? v.Lowest() : -2147483648LL,
                          step.kind == StepKind::Set ? v.Highest() : 4294967295LL, "a whole number");
    }
}

void ParseExpect(LineParser& p, Step& step) {
    const std::string what = p.Word();
    if (what == "lamp") {
        p.Skip();
        step.kind = StepKind::ExpectLamp;
        // The order of the words makes dark 0 and bright 1.
        step.a = p.Choice({"dark", "bright"}, "\"bright\" or \"dark\"");
    } else if (what == "screen") {
        p.Skip();
        step.kind = StepKind::ExpectScreen;
        step.text = p.Raw();
        step.screen = ScreenNamed(step.text.c_str());
        if (!step.screen) {
            if (!step.text.empty()) p.Back();
            p.Fail("a screen name such as RunScreen or MainMenuScreen", ScreenNames() + 1);
        }
    } else if (what == "lcd") {
        p.Skip();
        step.kind = StepKind::ExpectLcd;
        const std::string hex = p.Word();
        // Word lower-cases, so upper-case hex is accepted too; exactly eight digits are required,
        // nothing shorter.
        if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdef") != std::string::npos) {
            p.Fail("the LCD's checksum, eight hexadecimal digits");
            return;
        }
        p.Skip();
        // Eight hex digits never exceed 32 bits, so the result always fits in step.a.
        step.a = int64_t(std::strtoull(hex.c_str(), nullptr, 16));
    } else if (what == "pixel") {
        p.Skip();
        step.kind = StepKind::ExpectPixel;
        step.a = p.Number(0, 159, "an LCD column");
        step.b = p.Number(0, 127, "an LCD row");
        // A bad column or row stops here so the colour is not read or reported as a second
        // problem.
        if (p.Failed()) return;
        const std::string colour = p.Word();
        for (const Colour& c : Colours)
            if (!p.AtEnd() && colour == c.name) {
                p.Skip();
                step.c = c.index;
                return;
            }
        // Built once, with a nullptr end, for both the message text and the hint.
        static const std::vector<const char*> names = [] {
            std::vector<const char*> all;
            for (const Colour& c : Colours) all.push_back(c.name);
            all.push_back(nullptr);
            return all;
        }();
        // A number goes through Number so its range 0..255 is checked; any other word is refused
        // with the colour names.
        if (LineParser::IsInteger(colour))
            step.c = p.Number(0, 255, "a palette index");
        else
            p.Fail("a colour name (" + Alternatives(names.data()) + ") or a palette index 0..255", names.data());
    } else {
        step.kind = StepKind::ExpectValue;
        ParseNameAndValue(p, step, "\"lamp\", \"screen\", \"lcd\", \"pixel\" or a state name such as ");
    }
}

Step ParseLine(LineParser& p, int line) {
    // kind starts as On only so the Step is complete; a line that fails is discarded by
    // ParseScenario whatever kind it holds.
    Step step;
    step.kind = StepKind::On;
    step.line = line;
    const std::string word = p.Word();
    static const char* const steps[] = {"on", "off", "rpm1", "rpm2", "zavo", "press", "click", "pass",
                                        "clock", "passes-per-clock", "seconds", "minutes", "hours",
                                        "expect", "set", "shot", "compare", "random", "ramp", "movie", "atlas",
                                        "end", nullptr};
    bool known = false;
    // The word is checked before Skip, so an unknown first word is the token Fail quotes.
    for (size_t i = 0; steps[i]; ++i) known = known || word == steps[i];
    if (!known) {
        p.Fail("a step (on, off, rpm1, rpm2, zavo, press, click, pass, clock, passes-per-clock, seconds, "
               "minutes, hours, ramp, expect, set, shot, compare, movie, atlas, end, random)", steps);
        return step;
    }
    p.Skip();
    if (word == "on") {
        step.kind = StepKind::On;
    } else if (word == "off") {
        step.kind = StepKind::Off;
    } else if (word == "rpm1" || word == "rpm2") {
        step.kind = word == "rpm1" ? StepKind::Rpm1 : StepKind::Rpm2;
        step.a = p.Number(1, 100000, "a slider value");
    } else if (word == "ramp") {
        step.kind = StepKind::Ramp;
        // step.a is 1 for rpm1 and 2 for rpm2; FROM goes to b, TO to c and the clock count to d,
        // and nothing requires FROM below TO.
        step.a = 1 + p.Choice({"rpm1", "rpm2"}, "\"rpm1\" or \"rpm2\"");
        step.b = p.Number(1, 100000, "a slider value to start from");
        step.c = p.Number(1, 100000, "a slider value to end on");
        step.d = p.Number(1, MaxRampClocks, "a number of clock events");
    } else if (word == "zavo") {
        step.kind = StepKind::Zavo;
        step.a = p.Choice({"off", "on"}, "\"on\" or \"off\"");
    } else if (word == "press" || word == "click") {
        step.kind = word == "press" ? StepKind::Press : StepKind::Click;
        // Key codes 1..5 as in KeyNames; press also takes a repeat count into step.b, defaulting
        // to 1.
        step.a = 1 + p.Choice({KeyNames[0], KeyNames[1], KeyNames[2], KeyNames[3], KeyNames[4]},
                              "a key: f1, f2, knob, plus or minus");
        if (step.kind == StepKind::Press) step.b = p.OptionalNumber(1, 1, ManyPasses, "a number of presses");
    } else if (word == "pass") {
        step.kind = StepKind::Pass;
        step.a = p.OptionalNumber(1, 1, ManyPasses, "a number of passes");
    } else if (word == "clock") {
        step.kind = StepKind::Clock;
        step.a = p.OptionalNumber(1, 1, ManyPasses, "a number of clock events");
    } else if (word == "passes-per-clock") {
        step.kind = StepKind::PassesPerClock;
        step.a = p.Number(0, 100000, "a number of passes");
    } else if (word == "seconds") {
        step.kind = StepKind::Seconds;
        step.a = p.Number(1, 10000000, "a number of seconds");
    } else if (word == "minutes") {
        step.kind = StepKind::Minutes;
        step.a = p.Number(1, 1000000, "a number of minutes");
    } else if (word == "hours") {
        step.kind = StepKind::Hours;
        step.a = p.Number(1, 10000, "a number of hours");
    } else if (word == "expect") {
        ParseExpect(p, step);
    } else if (word == "set") {
        step.kind = StepKind::Set;
        ParseNameAndValue(p, step, "a state name such as ");
    } else if (word == "shot" || word == "compare") {
        step.kind = word == "shot" ? StepKind::Shot : StepKind::Compare;
        step.text = p.FileName(word == "shot" ? "a picture file name" : "a golden picture file name");
        // A quoted token after the file name means no scale was written: shot "a.png" "Menu" gets
        // scale 1 and the name Menu, while compare gets 0 and then End refuses the quoted token.
        step.a = p.NextQuoted() ? (word == "shot" ? 1 : 0) : p.OptionalNumber(word == "shot" ? 1 : 0, 1, 16, "a scale");
        if (word == "shot" && p.NextQuoted()) step.title = p.Quoted("a name");
    } else if (word == "movie") {
        step.kind = StepKind::Movie;
        step.text = p.FileName("a movie file name", ".gif");
        step.a = p.OptionalNumber(1, 1, 16, "a scale");
    } else if (word == "atlas") {
        // "section" cannot be taken for an atlas file name, since FileName requires the .md
        // ending.
        if (p.Word() == "section") {
            p.Skip();
            step.kind = StepKind::AtlasSection;
            step.title = p.Quoted("a section heading");
        } else {
            step.kind = StepKind::Atlas;
            step.text = p.FileName("\"section\" or an atlas file name", ".md");
            step.title = p.Quoted("the atlas's heading");
        }
    } else if (word == "end") {
        // Choice gives 1 for atlas, so EndAtlas, and 0 for movie, so EndMovie.
        step.kind = p.Choice({"movie", "atlas"}, "\"movie\" or \"atlas\"") ? StepKind::EndAtlas : StepKind::EndMovie;
    } else {
        // Every other word was ruled out by the known-word check, so this branch is "random".
        step.kind = StepKind::Random;
        step.a = p.Number(0, 4294967295LL, "a seed");
        step.b = p.Number(1, ManyPasses, "a number of passes");
    }
    p.End();
    return step;
}

// The steps that make clock events; press, pass and click do not, so they alone cannot carry a
// movie's time.
bool TakesClockEvents(StepKind kind) {
    return kind == StepKind::Clock || kind == StepKind::Ramp || kind == StepKind::Seconds ||
           kind == StepKind::Minutes || kind == StepKind::Hours;
}

// Movies and atlases do not nest, each one ends within its file, and each movie lasts at
// least one clock event: its time is made of them. Sections belong to an atlas.
void CheckBlocks(const Scenario& scenario, std::vector<std::string>& errors) {
    // One walk over the parsed steps with one open movie and one open atlas at a time. An "end"
    // clears its block even after an error, so later blocks are judged on their own. Example:
    // movie a.gif, press f1, end movie is refused at the end movie for having no clock step.
    const auto error = [&](const Step& step, const std::string& message) {
        errors.push_back(scenario.path + ":" + std::to_string(step.line) + ": " + message);
    };
    const Step* movie = nullptr;
    const Step* atlas = nullptr;
    bool clocked = false;
    for (const Step& step : scenario.steps) {
        switch (step.kind) {
        case StepKind::Movie:
            if (movie) error(step, "expected \"end movie\" before another movie, found \"movie\"");
            else movie = &step, clocked = false;
            break;
        case StepKind::EndMovie:
            if (!movie) error(step, "expected \"movie FILE.gif\" before \"end movie\", found no movie under way");
            else if (!clocked)
                error(step, "expected a clock, ramp, seconds, minutes or hours step in the movie, found none");
            movie = nullptr;
            break;
        case StepKind::Atlas:
            if (atlas) error(step, "expected \"end atlas\" before another atlas, found \"atlas\"");
            else atlas = &step;
            break;
        case StepKind::AtlasSection:
            if (!atlas) error(step, "expected \"atlas FILE.md\" before a section, found no atlas under way");
            break;
        case StepKind::EndAtlas:
            if (!atlas) error(step, "expected \"atlas FILE.md\" before \"end atlas\", found no atlas under way");
            atlas = nullptr;
            break;
        // Every other step may set clocked, whether or not a movie is open; only the reset at
        // "movie" scopes it.
        default: clocked = clocked || TakesClockEvents(step.kind);
        }
    }
    if (movie) error(*movie, "expected \"end movie\" for this movie, found the end of the file");
    if (atlas) error(*atlas, "expected \"end atlas\" for this atlas, found the end of the file");
}

}  // namespace

// The inverse of the key codes in ParseLine; any other code, 0 included, reads "none".
const char* KeyName(uint8_t key) { return key >= 1 && key <= 5 ? KeyNames[key - 1] : "none"; }

// Returns the byte length of a well-formed UTF-8 sequence starting at i, or 0. byte() yields 0
// past the end, so a cut-off sequence fails its tail check. Leads 0x80..0xc1 and 0xf5..0xff return
// 0. Example: C3 A9 gives 2; E0 9F 80 gives 0 as an overlong form.
size_t Utf8Length(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned lead = byte(i);
    const auto tail = [&](size_t k, unsigned low = 0x80, unsigned high = 0xbf) {
        return byte(k) >= low && byte(k) <= high;
    };
    if (lead >= 0xc2 && lead <= 0xdf) return tail(i + 1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
        const bool second = lead == 0xe0 ? tail(i + 1, 0xa0) : lead == 0xed ? tail(i + 1, 0x80, 0x9f) : tail(i + 1);
        return second && tail(i + 2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        // F0 needs a second byte from 0x90 to avoid overlong forms, and F4 at most 0x8f, which
        // caps code points at U+10FFFF.
        const bool second = lead == 0xf0 ? tail(i + 1, 0x90) : lead == 0xf4 ? tail(i + 1, 0x80, 0x8f) : tail(i + 1);
        return second && tail(i + 2) && tail(i + 3) ? 4 : 0;
    }
    return 0;
}

// Renders a token in double quotes for error messages: NUL, backslash, tab and other control bytes
// are escaped, a valid UTF-8 sequence is kept whole, and an invalid byte shows as \xNN. Each kept
// or escaped character counts once toward the 40 shown.
std::string QuotedToken(const std::string& token) {
    constexpr size_t MostShown = 40;  // characters; a whole 10 MB line helps nobody
    std::string shown = "\"";
    size_t characters = 0;
    for (size_t i = 0; i < token.size(); ++characters) {
        if (characters == MostShown) {
            shown += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(token[i]);
        char escaped[8];
        if (c == 0) {
            shown += "\\0";
        } else if (c == '\\') {
            shown += "\\\\";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        } else if (c < 0x80) {
            shown += char(c);
        } else if (const size_t length = Utf8Length(token, i)) {
            // C1 control characters (U+0080..U+009F) move a terminal as much as ESC does.
            if (c == 0xc2 && static_cast<unsigned char>(token[i + 1]) < 0xa0) {
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(token[i + 1]));
                shown += escaped;
            } else {
                shown.append(token, i, length);
            }
            i += length;
            continue;
        } else {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
        ++i;
    }
    return shown + "\"";
}

// Every line is parsed even after errors, so one run lists all of a file's problems. Errors are
// appended to the caller's vector; lines that fail to parse are left out of the steps, while steps
// refused for power or time are still added.
Scenario ParseScenario(const std::string& path, const std::string& text, std::vector<std::string>& errors) {
    Scenario scenario{path, {}};
    const size_t errorsBefore = errors.size();
    // What earlier lines leave behind, to refuse steps that could not act: nothing but
    // passes while off, or instrument time counted by passes that never run.
    enum class Power { Off, On, Unknown } power = Power::Off;  // a random session switches freely
    int64_t passesPerClock = 10;
    // The scenario line of the latest passes-per-clock, quoted when seconds, minutes or hours meet
    // a zero count; 0 can come only from such a line, so the line is always set by then.
    int passesPerClockLine = 0;
    static const std::string Bom = "\xef\xbb\xbf";
    // A leading byte-order mark is dropped before splitting; it sits on the first line, so line
    // numbering is unchanged.
    const bool bom = text.compare(0, Bom.size(), Bom) == 0;
    ForEachLine(bom ? text.substr(Bom.size()) : text, [&](int number, const std::string& line) {
        std::vector<Token> tokens;
        std::string problem;
        if (!Tokenize(line, tokens, problem)) {
            errors.push_back(path + ":" + std::to_string(number) + ": " + problem);
            return;
        }
        // Blank and comment-only lines give no tokens and no step.
        if (tokens.empty()) return;
        LineParser parser(path, number, tokens, errors);
        const Step step = ParseLine(parser, number);
        // A failed line already holds its error in errors, pushed by the parser.
        if (parser.Failed()) return;
        const std::string at = path + ":" + std::to_string(number) + ": ";
        switch (step.kind) {
        case StepKind::On: power = Power::On; break;
        case StepKind::Off: power = Power::Off; break;
        case StepKind::Random: power = Power::Unknown; break;
        case StepKind::PassesPerClock:
            passesPerClock = step.a;
            passesPerClockLine = number;
            break;
        case StepKind::Pass:
        case StepKind::Press:
        case StepKind::Click:
            if (power == Power::Off)
                errors.push_back(at + "expected the instrument on (\"on\") for " + Lower(tokens[0].text) +
                                 ", found it off");
            break;
        case StepKind::Seconds:
        case StepKind::Minutes:
        case StepKind::Hours:
            // The instrument counts its time in loop passes after the clock's second tick.
            if (passesPerClock == 0)
                errors.push_back(at + "expected passes-per-clock 1 or more for " + Lower(tokens[0].text) +
                                 ", found passes-per-clock 0 (line " + std::to_string(passesPerClockLine) +
                                 "): no pass would count the time; use clock N");
            break;
        default: break;
        }
        scenario.steps.push_back(step);
    });
    // Reported only when this file added no other error; the check after the mark tells an empty
    // file from one holding only comments, as with a file of just "# notes".
    if (scenario.steps.empty() && errors.size() == errorsBefore)
        errors.push_back(path + ":1: expected at least one step, found " +
                         (text.find_first_not_of(" \t\r\n", bom ? Bom.size() : 0) == std::string::npos
                              ? "an empty file"
                              : "only comments and blank lines"));
    // Runs even when lines failed, over the steps that did parse, so block errors are listed
    // alongside line errors.
    CheckBlocks(scenario, errors);
    return scenario;
}
