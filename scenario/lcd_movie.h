// Movies of the LCD as looping GIF files: the pictures taken at the moments a scenario
// gives, each shown for the simulated time until the next.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class LcdMovie {
  public:
    // GIF delays count hundredths of a second: one clock event of 100 ms is ten.
    static constexpr int SlotHundredths = 10;

    // Starts the movie with the LCD as it is; every picture is scaled by scale (1..16).
    explicit LcdMovie(int scale);

    // Takes the LCD as it is now. A clock event starts a new 100 ms slot; the pictures taken
    // within one slot (its clock event's and those of presses after it) share its time.
    void Take(bool clockEvent);

    // The movie as a GIF file: the LCD palette as its colour table, each picture after the
    // first stored as the rectangle that changed, identical consecutive pictures merged into
    // one longer frame, looping for ever. The time after the last clock event has no length,
    // so pictures taken in it are not shown.
    std::vector<uint8_t> Gif() const;

  private:
    struct Frame {
        size_t picture;  // index into pictures_
        int64_t hundredths;
    };
    std::vector<Frame> Frames() const;

    struct Taken {
        int64_t slot;
        size_t picture;
    };
    int scale_;
    int64_t slot_ = 0;
    std::vector<std::vector<uint8_t>> pictures_;  // each differs from the one before
    std::vector<Taken> taken_;
};
