/*
 * Carries out a scenario's picture steps against the LCD buffer and the file system. Do dispatches
 * on the step kind: shots become magnified PNGs, and compare checks the LCD against a golden
 * picture beside the scenario. The movie and atlas steps open an LcdMovie or Atlas, which later
 * steps and FrameDue feed until the matching end step writes the file. The Note methods record the
 * host's inputs in inputs_, which each atlas entry receives.
 */
#include "scenario/picture_steps.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "graphics/lcd.h"
#include "scenario/lcd_png.h"

namespace fs = std::filesystem;

namespace {

constexpr int DiffMagnification = 4;

std::string PixelsWord(int64_t n) { return std::to_string(n) + (n == 1 ? " pixel" : " pixels"); }

// Pictures replace only pictures: a file of another kind under a .png name is left alone.
// kind: "PNG" or "GIF", the files' first bytes telling them apart.
bool Replaceable(const std::string& path, const std::string& kind, std::string& failure) {
    // A missing file may always be written. An existing one may be written only if it is a regular
    // file that starts with the kind's signature, so a folder or a non-picture of that name makes
    // the step fail.
    std::error_code error;
    if (!fs::exists(path, error)) return true;
    const std::string signature = kind == "PNG" ? std::string("\x89PNG\r\n\x1a\n") : std::string("GIF89a");
    std::string head(signature.size(), '\0');
    std::ifstream file(path, std::ios::binary);
    if (fs::is_regular_file(path, error) && file.read(head.data(), std::streamsize(head.size())) && head == signature)
        return true;
    failure = "expected a " + kind + " file to replace at " + path + ", found " +
              (fs::is_directory(path, error) ? "a folder" : "a file that is not a " + kind) + "; it is left alone";
    return false;
}

bool Write(const std::string& path, const RgbPicture& picture, std::string& failure) {
    if (!Replaceable(path, "PNG", failure)) return false;
    std::string error;
    if (WritePng(path, picture, error)) return true;
    failure = "cannot write " + path + ": " + error;
    return false;
}

}  // namespace

// Scenario paths are relative to the scenario file and never leave its folder (the
// parser refuses those that would).
std::string PictureSteps::Beside(const std::string& name) const {
    return (fs::path(scenarioPath_).parent_path() / name).string();
}

// Where pictures the run makes go: beside the scenario, or under the output folder with the
// folders the scenario names, so that two scenarios' pictures of the same name do not collide.
std::string PictureSteps::Output(const std::string& name) const {
    // lexically_normal drops dot parts so the name joins the output folder cleanly: outDir "out"
    // and name "a/./b.png" give "out/a/b.png".
    return outDir_.empty() ? Beside(name) : (fs::path(outDir_) / fs::path(name).lexically_normal()).string();
}

bool PictureSteps::Do(const Step& step, std::string& failure) {
    if (step.kind == StepKind::Compare) return Compare(step, failure);
    if (step.kind == StepKind::Movie) {
        // The step's a is the scale, and emplace takes the LCD as the movie's first picture now.
        movie_.emplace(int(step.a));
        movieName_ = step.text;
        return true;
    }
    if (step.kind == StepKind::Atlas) {
        atlas_.emplace(step.text, step.title, fs::path(scenarioPath_).filename().string());
        return true;
    }
    if (step.kind == StepKind::AtlasSection) {
        // Dereferences atlas_ without a check, so a section step relies on an earlier atlas step
        // having opened one.
        atlas_->Section(step.title);
        return true;
    }
    if (step.kind == StepKind::EndAtlas) {
        const std::string path = Output(atlas_->File()), page = atlas_->Markdown();
        std::string error;
        // The atlas is closed before the write, so a failed write does not leave it open for later
        // steps.
        atlas_.reset();
        if (WriteWholeFile(path, std::vector<uint8_t>(page.begin(), page.end()), error)) return true;
        failure = "cannot write " + path + ": " + error;
        return false;
    }
    if (step.kind == StepKind::EndMovie) {
        const std::string path = Output(movieName_);
        std::string error;
        // Replaceable sets failure itself, so only a failed write needs its message here, and
        // failure.empty() tells the two cases apart. The movie is dropped either way.
        const bool written = Replaceable(path, "GIF", failure) && WriteWholeFile(path, movie_->Gif(), error);
        movie_.reset();
        if (!written && failure.empty()) failure = "cannot write " + path + ": " + error;
        return written;
    }
    if (!Write(Output(step.text), Magnify(LcdPicture(LcdBuffer), int(step.a)), failure)) return false;
    // An entry is made only for a titled shot while an atlas is open, carrying the inputs noted so
    // far.
    if (atlas_ && !step.title.empty()) atlas_->Entry(step.title, step.text, inputs_);
    return true;
}

void PictureSteps::FrameDue(bool clockEvent) {
    if (movie_) movie_->Take(clockEvent);
}

bool PictureSteps::WriteGolden(const Step& step, const std::string& golden, int scale, const char* what,
                               std::string& failure) {
    if (!Write(golden, Magnify(LcdPicture(LcdBuffer), scale), failure)) return false;
    out_ << scenarioPath_ << ":" << step.line << ": " << what << " " << golden << "\n";
    return true;
}

bool PictureSteps::Compare(const Step& step, std::string& failure) {
    // Goldens are always read and written beside the scenario; only the failure pictures go under
    // the output folder.
    const std::string golden = Beside(step.text);
    RgbPicture expected;
    std::string error;
    if (!fs::exists(golden)) {
        if (update_) return WriteGolden(step, golden, step.a ? int(step.a) : 1, "wrote", failure);
        failure = "expected the golden picture " + golden + ", found no such file (--update writes it)";
        return false;
    }
    const bool read = ReadPng(golden, expected, error);
    // The scale comes from the golden's width: a 480 x 384 golden gives 3, and a 500-wide one also
    // gives 3 but fails the exact-size check.
    const int scale = expected.width / LcdWidth;
    const bool lcdSized = read && scale >= 1 && scale <= 16 && expected.width == LcdWidth * scale &&
                          expected.height == LcdHeight * scale;
    if (!lcdSized) {
        if (update_) return WriteGolden(step, golden, step.a ? int(step.a) : 1, "rewrote", failure);
        failure = read ? "expected a golden of 160 x 128 pixels or a whole multiple up to 16 times, found " +
                             std::to_string(expected.width) + " x " + std::to_string(expected.height) + " in " + golden
                       : "expected a PNG picture in " + golden + ", found an unreadable file: " + error;
        return false;
    }

    RgbPicture wanted{LcdWidth, LcdHeight, std::vector<uint8_t>(size_t(LcdWidth) * LcdHeight * 3)};
    for (int y = 0; y < LcdHeight; ++y)
        for (int x = 0; x < LcdWidth; ++x) std::copy_n(expected.At(x * scale, y * scale), 3, wanted.At(x, y));
    const RgbPicture actual = LcdPicture(LcdBuffer);
    int64_t differing = 0;
    int left = LcdWidth, right = -1, top = LcdHeight, bottom = -1;
    RgbPicture diff = actual;
    for (int y = 0; y < LcdHeight; ++y)
        for (int x = 0; x < LcdWidth; ++x) {
            uint8_t* d = diff.At(x, y);
            if (std::equal(d, d + 3, wanted.At(x, y))) {
                // Matching pixels are kept at a quarter of their brightness so that the magenta
                // differences stand out.
                for (int k = 0; k < 3; ++k) d[k] = uint8_t(d[k] / 4);  // dimmed
                continue;
            }
            d[0] = 255, d[1] = 0, d[2] = 255;  // magenta: no screen draws it
            ++differing;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (differing == 0) return true;
    // Under update, a golden that differs is rewritten at the step's scale, or at the golden's own
    // scale when the step gives none.
    if (update_) return WriteGolden(step, golden, step.a ? int(step.a) : scale, "rewrote", failure);

    const std::string named = Output(step.text);
    const std::string base = named.substr(0, named.size() - 4);  // without ".png"
    const std::string actualPath = base + ".actual.png", expectedPath = base + ".expected.png",
                      diffPath = base + ".diff.png";
    failure = "expected the LCD to match " + golden + ", found " + PixelsWord(differing) + " differing within x " +
              std::to_string(left) + ".." + std::to_string(right) + ", y " + std::to_string(top) + ".." +
              std::to_string(bottom) + "; see " + actualPath + ", " + expectedPath + ", " + diffPath;
    // The difference picture is at least four times LCD size, even at scale 1. Write failures are
    // appended to the mismatch message, and the step fails either way.
    const std::pair<std::string, RgbPicture> pictures[] = {{actualPath, Magnify(actual, scale)},
                                                           {expectedPath, Magnify(wanted, scale)},
                                                           {diffPath, Magnify(diff, std::max(scale, DiffMagnification))}};
    for (const auto& [path, picture] : pictures)
        if (!WritePng(path, picture, error)) failure += "; cannot write " + path + ": " + error;
    return false;
}

void PictureSteps::NoteSlider(int channel, int32_t value, const Step* step) {
    if (step && step->kind == StepKind::Ramp) {
        // A ramp step calls this before each of its clock events; rampNoted_ limits it to one Ramp
        // entry per step, made on the first call.
        if (step != rampNoted_) inputs_.Ramp(channel, int32_t(step->b), int32_t(step->c), step->d);
        rampNoted_ = step;
    } else {
        inputs_.Slider(channel, value);
    }
}

void PictureSteps::NoteClock(const Step* step) {
    // Clock events that belong to a ramp are not noted one by one, because the ramp's entry holds
    // them.
    if (!step || step->kind != StepKind::Ramp) inputs_.Clock();
}
