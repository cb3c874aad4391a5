// An atlas for manual writers: a Markdown page of named LCD pictures, each with the inputs
// that lead to it from "&On", in the words of the front panel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The inputs since the last "&On" as a person gives them: the sliders and the ZAVO box as
// they stood at "&On", then keys, slider moves and waits in order.
class InputPath {
  public:
    void SwitchOn(int32_t slider1, int32_t slider2, bool zavoBox);
    void Key(uint8_t key);
    void Slider(int channel, int32_t value);
    void Ramp(int channel, int32_t from, int32_t to, int64_t clocks);  // a whole ramp step
    void Zavo(bool checked);
    void Clock();  // one 100 ms clock event, when not part of a ramp

    // "`&On` `knob` `+ ×2` `wait 2.2 s`": each input in backticks, repeats counted.
    std::string Markdown() const;

  private:
    void Add(const std::string& input);

    struct Input {
        std::string text;
        int64_t count;
    };
    std::vector<Input> inputs_;
    bool on_ = false;
};

class Atlas {
  public:
    Atlas(const std::string& file, const std::string& heading, const std::string& scenarioName)
        : file_(file), heading_(heading), scenarioName_(scenarioName) {}

    void Section(const std::string& heading) { parts_.push_back({heading, {}}); }
    // picture: the shot's path as the scenario names it, relative to the scenario's folder.
    void Entry(const std::string& name, const std::string& picture, const InputPath& inputs);

    const std::string& File() const { return file_; }
    // The page: the pictures linked relative to the atlas file, three to a table row.
    std::string Markdown() const;

  private:
    struct Picture {
        std::string name, link, inputs;
    };
    struct Part {
        std::string heading;
        std::vector<Picture> pictures;
    };
    std::string file_, heading_, scenarioName_;
    std::vector<Part> parts_;
};
