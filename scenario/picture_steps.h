// The picture steps shot, compare, movie and atlas as every host with files runs them: the
// LCD as PNG files beside the scenario (or under an output folder), goldens compared pixel by
// pixel with pictures of the difference on a mismatch, movies as GIF files, atlases as
// Markdown pages.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "scenario/atlas.h"
#include "scenario/lcd_movie.h"
#include "scenario/scenario.h"

class PictureSteps {
  public:
    // update: write missing or different goldens; outDir: where shots and difference
    // pictures go instead of beside the scenario; out gets a line for each golden written.
    PictureSteps(const std::string& scenarioPath, bool update, const std::string& outDir, std::ostream& out)
        : scenarioPath_(scenarioPath), update_(update), outDir_(outDir), out_(out) {}

    // A shot, compare, movie, atlas or end step on the LCD as it is; false with failure (the
    // message after "FILE:LINE: ") when it failed.
    bool Do(const Step& step, std::string& failure);
    // A movie under way takes the LCD as a frame (ScenarioHost::FrameDue).
    void FrameDue(bool clockEvent);
    // What the host tells of its inputs, for the atlas entries.
    InputPath& Inputs() { return inputs_; }
    // A slider set, or a clock event given, by the step under way: a ramp is one input,
    // noted as it starts.
    void NoteSlider(int channel, int32_t value, const Step* step);
    void NoteClock(const Step* step);

  private:
    std::string Beside(const std::string& name) const;
    std::string Output(const std::string& name) const;
    bool Compare(const Step& step, std::string& failure);
    bool WriteGolden(const Step& step, const std::string& golden, int scale, const char* what, std::string& failure);

    std::string scenarioPath_;
    bool update_;
    std::string outDir_;
    std::ostream& out_;
    std::optional<LcdMovie> movie_;
    std::string movieName_;
    InputPath inputs_;
    std::optional<Atlas> atlas_;
    const Step* rampNoted_ = nullptr;
};
