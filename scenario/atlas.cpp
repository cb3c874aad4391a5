/*
 * Records front-panel inputs and builds a Markdown atlas page from them. InputPath keeps the
 * inputs since power-on as text entries, merging consecutive equal entries into one with a count.
 * Atlas keeps parts: each Section opens a new part, and each Entry adds a picture with the path's
 * Markdown captured at that moment. Markdown() then renders every part as a three-column table of
 * linked pictures with captions.
 */
#include "scenario/atlas.h"

#include <filesystem>


namespace {

// Each Clock adds this marker, so its count is a number of 100 ms ticks, rendered as seconds.
constexpr const char* Wait = "wait";
constexpr int PicturesPerRow = 3;

// Tenths of a second as "2.2 s", whole seconds as "4 s".
std::string Seconds(int64_t tenths) {
    // 22 tenths gives "2.2 s", and 40 gives "4 s", because a zero tenth is dropped.
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + " s";
}

std::string SliderName(int channel) { return channel == 1 ? "RPM1" : "RPM2"; }

// A name as Markdown shows it literally, also in a table cell: "*** MAG CHECK ***" is no emphasis.
std::string Literal(const std::string& text) {
    std::string literal;
    for (char c : text) {
        // A backslash goes before each Markdown special; the "|" is escaped so a name cannot split
        // a table cell.
        if (std::string("\\`*_[]<>|#").find(c) != std::string::npos) literal += '\\';
        literal += c;
    }
    return literal;
}

}  // namespace

void InputPath::SwitchOn(int32_t slider1, int32_t slider2, bool zavoBox) {
    // Switching on starts a new path, and sliders left at 1 are not listed.
    inputs_.clear();
    if (slider1 != 1) Add("RPM1 " + std::to_string(slider1));
    if (slider2 != 1) Add("RPM2 " + std::to_string(slider2));
    if (zavoBox) Add("ZAVO on");
    Add("&On");
    // Waits are recorded only after power-on, so clock events before "&On" leave no trace.
    on_ = true;
}

void InputPath::Key(uint8_t key) {
    static const char* const names[] = {"F1", "F2", "knob", "+", "-"};
    // Keys 1 to 5 map to panel names; any other key code is ignored.
    if (key >= 1 && key <= 5) Add(names[key - 1]);
}

// A slider moved twice in a row counts where it ended.
void InputPath::Slider(int channel, int32_t value) {
    const std::string text = SliderName(channel) + " " + std::to_string(value);
    // The rfind at position 0 is a prefix test: "RPM1 500" followed by Slider(1, 700) becomes
    // "RPM1 700" with count 1, while a "ramp RPM1 ..." entry does not match and is kept.
    if (!inputs_.empty() && inputs_.back().text.rfind(SliderName(channel) + " ", 0) == 0) inputs_.back() = {text, 1};
    else Add(text);
}

void InputPath::Ramp(int channel, int32_t from, int32_t to, int64_t clocks) {
    Add("ramp " + SliderName(channel) + " " + std::to_string(from) + " to " + std::to_string(to) + " in " +
        Seconds(clocks));
}

void InputPath::Zavo(bool checked) { Add(checked ? "ZAVO on" : "ZAVO off"); }

void InputPath::Clock() {
    if (on_) Add(Wait);
}

void InputPath::Add(const std::string& input) {
    // Consecutive equal inputs only raise the count: two "+" presses become one entry rendered as
    // "`+` ×2".
    if (!inputs_.empty() && inputs_.back().text == input) ++inputs_.back().count;
    else inputs_.push_back({input, 1});
}

std::string InputPath::Markdown() const {
    std::string text;
    for (const Input& input : inputs_) {
        if (!text.empty()) text += " ";
        // A wait's count is ticks of 100 ms, so 22 waits print as "`wait 2.2 s`" rather than as a
        // repeat count.
        if (input.text == Wait) text += "`wait " + Seconds(input.count) + "`";
        else text += "`" + input.text + "`" + (input.count > 1 ? " ×" + std::to_string(input.count) : "");
    }
    return text;
}

void Atlas::Entry(const std::string& name, const std::string& picture, const InputPath& inputs) {
    // An entry before any Section goes into an untitled part, which is rendered without a heading.
    if (parts_.empty()) parts_.push_back({"", {}});
    const std::string link =
        std::filesystem::path(picture).lexically_relative(std::filesystem::path(file_).parent_path()).generic_string();
    parts_.back().pictures.push_back({name, link, inputs.Markdown()});
}

std::string Atlas::Markdown() const {
    std::string page = "# " + heading_ + "\n\n" +
                       "Made by `qtr5-scenario " + scenarioName_ +
                       "`; change that scenario and run it again rather than editing this page. Under each "
                       "picture: the inputs from power-on that lead to it, the sliders (pulses a minute) "
                       "and the ZAVO box as they stood at `&On`, then in order the keys (`knob` pushes the "
                       "knob, `+` and `-` turn it), slider moves and waits.\n";
    for (const Part& part : parts_) {
        if (!part.heading.empty()) page += "\n## " + part.heading + "\n";
        // A section with no pictures keeps its heading but gets no table.
        if (part.pictures.empty()) continue;
        // A Markdown table needs a header row, so an empty one ("| | | |") and its "---" separator
        // are written first.
        page += "\n|";
        for (int i = 0; i < PicturesPerRow; ++i) page += " |";
        page += "\n|";
        for (int i = 0; i < PicturesPerRow; ++i) page += "---|";
        page += "\n";
        for (size_t i = 0; i < part.pictures.size(); i += PicturesPerRow) {
            page += "|";
            // The last row is padded with empty cells: four pictures give a second row with one
            // picture and two empty cells.
            for (size_t k = i; k < i + PicturesPerRow; ++k) {
                if (k < part.pictures.size()) {
                    const Picture& p = part.pictures[k];
                    // Only the name is escaped; the link and the input text go in as built.
                    page += " ![" + Literal(p.name) + "](" + p.link + ")<br>**" + Literal(p.name) + "**<br>" + p.inputs;
                }
                page += " |";
            }
            page += "\n";
        }
    }
    return page;
}
