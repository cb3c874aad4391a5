// Frames kept from one pass to the next against frames drawn in full: the same bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "graphics/trig.h"
#include "scenario/random_session.h"
#include "scenario/session.h"

namespace {

// A quick hash of the whole picture, taken after every frame.
uint64_t PictureHash() {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < sizeof LcdBuffer; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, LcdBuffer + i, 8);
        hash = (hash ^ eight) * 1099511628211ull;
    }
    return hash;
}

class LcdFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitTrigTables();
        LcdFrameReuse = 1;
    }
    void TearDown() override { LcdFrameReuse = 1; }
};

void ArcFrame() {
    LcdBeginFrame();
    LcdClear();
    DrawRadialBand(72, 91, 15, 70, 150, 310, ColGreen);
    DrawString(96, 65, "5900", FontSel24, AlignCentre, ColWhite);
    LcdEndFrame();
}

// A pixel written behind the routines' back shows whether a frame was drawn or kept.
TEST_F(LcdFrameTest, ARepeatedFrameIsKeptAndAnythingDrawnBetweenForcesARedraw) {
    ArcFrame();
    ArcFrame();
    LcdBuffer[0] = ColRed;
    ArcFrame();
    EXPECT_EQ(LcdBuffer[0], ColRed) << "the repeated frame was drawn again";

    PutPixel(1, 0, ColRed);  // outside a frame: drawn at once, and the next frame is drawn in full
    EXPECT_EQ(LcdBuffer[1], ColRed);
    ArcFrame();
    EXPECT_EQ(LcdBuffer[0], ColBlack);
    EXPECT_EQ(LcdBuffer[1], ColBlack);

    LcdFrameReuse = 0;
    LcdBuffer[0] = ColRed;
    ArcFrame();
    EXPECT_EQ(LcdBuffer[0], ColBlack);
}

// A frame's drawing calls, from a small vocabulary so that frames often repeat.
struct Call {
    int op, a, b, c, d;
    std::string text;
};

void Draw(const Call& call) {
    const uint8_t colour = uint8_t(1 + call.d % 15);
    const int16_t a = int16_t(call.a), b = int16_t(call.b), c = int16_t(call.c), d = int16_t(call.d);
    switch (call.op) {
        case 0: LcdClear(); break;
        case 1: PutPixel(a, b, colour); break;
        case 2: DrawLine(a, b, c, d, colour); break;
        case 3: DrawThickLine(a, b, c, d, colour); break;
        case 4: DrawHLine(a, c, b, colour); break;
        case 5: DrawVLine(b, d, a, colour); break;
        case 6: DrawRect(a, b, c, d, colour); break;
        case 7: FillRect(a, b, c, d, colour); break;
        case 8: DrawString(a, b, call.text.c_str(), uint8_t(call.c % 40), uint8_t(call.d % 3), colour); break;
        case 9: DrawImage(a, b, call.c % 2 ? IconWarning : IconQuestion); break;
        case 10: DrawArc(a, b, uint16_t(call.c % 80), int16_t(call.d % 400 - 200), int16_t(call.d % 400 - 100), colour); break;
        case 11: DrawRadialBand(a, b, 15, uint16_t(call.c % 80), int16_t(call.d % 300), int16_t(call.d % 300 + 40), colour); break;
        case 12: DrawRadialBandMirrored(a, b, 10, uint16_t(call.c % 80), int16_t(call.d % 300), int16_t(call.d % 300 + 30), colour); break;
        default: InitTrigTables(); break;  // as a power-on in the middle of a frame
    }
}


// Each frame is the previous one changed a little: one call replaced (often a text of
// the same length), calls cut off or added at the end, more calls than a frame records,
// no clear at the start, or nothing changed at all.
std::vector<std::vector<Call>> RandomFrames(uint32_t seed, int count) {
    std::mt19937 random(seed);
    const auto below = [&](int n) { return int(random() % uint32_t(n)); };
    const auto coordinate = [&] { return below(200) - 20; };
    const auto call = [&] {
        Call c{1 + below(13), coordinate(), coordinate(), coordinate(), coordinate(), ""};
        if (c.op == 8)
            for (int n = below(6); n > 0; --n) c.text += char(below(2) ? '0' + below(10) : 32 + below(100));
        return c;
    };
    std::vector<std::vector<Call>> frames;
    std::vector<Call> frame{{0, 0, 0, 0, 0, ""}};
    for (int i = 0; i < count; ++i) {
        const int change = below(12);
        if (change == 0 || frame.size() < 2) {
            frame.push_back(call());
        } else if (change <= 4) {
            Call& replaced = frame[size_t(1 + below(int(frame.size()) - 1))];
            if (replaced.op == 8 && !replaced.text.empty() && below(2))
                replaced.text[size_t(below(int(replaced.text.size())))] = char('0' + below(10));
            else
                replaced = call();
        } else if (change == 5) {
            frame.resize(size_t(1 + below(int(frame.size()))));
        } else if (change == 6 && below(8) == 0) {
            for (int n = 0; n < 600; ++n) frame.push_back({1, below(160), below(128), 0, below(15), ""});
        } else if (change == 7 && below(4) == 0) {
            frame.front().op = frame.front().op == 0 ? 1 : 0;
        }
        if (frame.size() > 40 && below(3) == 0) frame.resize(20);
        frames.push_back(frame);
    }
    return frames;
}

std::vector<uint64_t> Pictures(const std::vector<std::vector<Call>>& frames) {
    LcdClear();
    std::vector<uint64_t> pictures;
    for (const auto& frame : frames) {
        LcdBeginFrame();
        for (const Call& call : frame) Draw(call);
        LcdEndFrame();
        pictures.push_back(PictureHash());
    }
    return pictures;
}

TEST_F(LcdFrameTest, EveryFrameOfARandomSequenceEqualsAFullRedraw) {
    for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto frames = RandomFrames(seed, 2000);
        LcdFrameReuse = 1;
        const std::vector<uint64_t> kept = Pictures(frames);
        LcdFrameReuse = 0;
        const std::vector<uint64_t> redrawn = Pictures(frames);
        for (size_t i = 0; i < frames.size(); ++i) ASSERT_EQ(kept[i], redrawn[i]) << "frame " << i;
    }
}

// The picture after every pass of a random session, with repeated frames kept or not.
std::vector<uint64_t> SessionPictures(uint32_t seed, int64_t passes, uint8_t reuse) {
    LcdFrameReuse = reuse;
    InstrumentSession session;
    std::vector<uint64_t> pictures;
    std::string failure;
    EXPECT_TRUE(RunRandomSession(session, seed, passes, failure, [&](int64_t) {
        pictures.push_back(PictureHash());
        return true;
    }))
        << failure;
    LcdFrameReuse = 1;
    return pictures;
}

// Menus, pages, alarms, moving needles and power cycles: every pass must leave the very
// bytes a full redraw leaves.
TEST(FrameReuse, EveryPassOfLongRandomSessionsEqualsAFullRedraw) {
    for (const uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        constexpr int64_t Passes = 15000;
        const std::vector<uint64_t> kept = SessionPictures(seed, Passes, 1), redrawn = SessionPictures(seed, Passes, 0);
        ASSERT_EQ(kept.size(), redrawn.size());
        for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], redrawn[i]) << "pass " << i + 1;
        // The session must have shown many different pictures, not one screen throughout.
        EXPECT_GT(std::set<uint64_t>(kept.begin(), kept.end()).size(), 100u);
    }
}

}  // namespace
