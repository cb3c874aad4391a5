#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "graphics/trig.h"
#include "instrument/state.h"
#include "screens/screens.h"
#include "test_support.h"

namespace {

using Points = std::set<std::pair<int, int>>;

// What a needle at this exact angle paints above row maxRow: the white stroke from inner
// to mid, then the black notch from mid to outer, both drawn with the gauge's point rule.
struct NeedlePicture {
    Points white, black;
    bool operator==(const NeedlePicture&) const = default;
};

NeedlePicture NeedleInk(int cx, int cy, int angle, int inner, int mid, int outer, bool mirrored, int maxRow) {
    static uint8_t saved[sizeof LcdBuffer];
    std::memcpy(saved, LcdBuffer, sizeof LcdBuffer);
    const int sign = mirrored ? -1 : 1;
    auto x = [&](int r) { return int16_t(cx + sign * RadialOffset(CosDeg(int16_t(angle)), r)); };
    auto y = [&](int r) { return int16_t(cy + RadialOffset(SinDeg(int16_t(angle)), r)); };
    constexpr uint8_t Notch = 1;
    LcdClear();
    DrawThickLine(x(inner), y(inner), x(mid), y(mid), ColWhite);
    DrawThickLine(x(mid), y(mid), x(outer), y(outer), Notch);
    NeedlePicture picture;
    for (int py = 0; py <= maxRow; ++py)
        for (int px = 0; px < LcdWidth; ++px) {
            if (PixelAt(px, py) == ColWhite) picture.white.insert({px, py});
            if (PixelAt(px, py) == Notch) picture.black.insert({px, py});
        }
    std::memcpy(LcdBuffer, saved, sizeof LcdBuffer);
    return picture;
}

bool OnScreen(const NeedlePicture& picture) {
    for (auto [x, y] : picture.white)
        if (PixelAt(x, y) != ColWhite) return false;
    for (auto [x, y] : picture.black)
        if (PixelAt(x, y) != ColBlack) return false;
    return true;
}

// The needle on the screen is at exactly this angle: its white stroke and black notch
// are there, and a neighbouring angle that would look different does not match.
void ExpectNeedle(int cx, int cy, int angle, int inner, int mid, int outer, bool mirrored, int maxRow) {
    const NeedlePicture at = NeedleInk(cx, cy, angle, inner, mid, outer, mirrored, maxRow);
    EXPECT_TRUE(OnScreen(at)) << "needle not at " << angle;
    for (int other : {angle - 1, angle + 1}) {
        const NeedlePicture near = NeedleInk(cx, cy, other, inner, mid, outer, mirrored, maxRow);
        if (near != at) {
            EXPECT_FALSE(OnScreen(near)) << "needle could be at " << other << " instead of " << angle;
        }
    }
}

void ExpectArcNeedle(int angle) { ExpectNeedle(72, 91, angle, 35, 55, 70, false, LcdHeight - 1); }
// The half-arc notches at 120 degrees reach into the readouts from row 100 on.
void ExpectEngineNeedle(int angle) { ExpectNeedle(20, 52, angle, 25, 50, 57, true, 99); }
void ExpectRotorNeedle(int angle) { ExpectNeedle(140, 52, angle, 25, 50, 57, false, 99); }

uint8_t ArcPixel(int angle, int r) {
    return PixelAt(72 + RadialOffset(CosDeg(int16_t(angle)), r), 91 + RadialOffset(SinDeg(int16_t(angle)), r));
}

struct Band {
    int from, to;  // degrees, both included
    uint8_t colour;
};

bool IsZoneColour(uint8_t c) { return c == ColRed || c == ColYellow || c == ColGreen; }

// Within columns x0..x1, rows 0..maxRow, the zone colours on the screen are exactly these bands, drawn as
// ring sectors of the gauge, with the needle's white stroke and black notch over them.
void ExpectBands(const Band (&bands)[5], int cx, int cy, uint16_t width, uint16_t radius, bool mirrored,
                 const NeedlePicture& needle, int x0, int x1, int maxRow) {
    static uint8_t saved[sizeof LcdBuffer], expected[sizeof LcdBuffer];
    std::memcpy(saved, LcdBuffer, sizeof LcdBuffer);
    LcdClear();
    for (const Band& band : bands) {
        if (mirrored)
            DrawRadialBandMirrored(int16_t(cx), int16_t(cy), width, radius, int16_t(band.from), int16_t(band.to + 1),
                                   band.colour);
        else
            DrawRadialBand(int16_t(cx), int16_t(cy), width, radius, int16_t(band.from), int16_t(band.to + 1),
                           band.colour);
    }
    for (auto [x, y] : needle.white) LcdBuffer[y * LcdWidth + x] = ColWhite;
    for (auto [x, y] : needle.black) LcdBuffer[y * LcdWidth + x] = ColBlack;
    std::memcpy(expected, LcdBuffer, sizeof LcdBuffer);
    std::memcpy(LcdBuffer, saved, sizeof LcdBuffer);
    int wrong = 0;
    for (int y = 0; y <= maxRow; ++y)
        for (int x = x0; x <= x1; ++x) {
            const uint8_t want = expected[y * LcdWidth + x], got = PixelAt(x, y);
            if ((IsZoneColour(want) || IsZoneColour(got)) && want != got) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "pixels differing from the zone bands";
}

constexpr Band ArcBands[5] = {
    {150, 162, ColRed}, {163, 175, ColYellow}, {176, 295, ColGreen}, {296, 303, ColYellow}, {304, 309, ColRed}};
constexpr Band HalfArcBands[5] = {
    {120, 129, ColRed}, {130, 139, ColYellow}, {140, 229, ColGreen}, {230, 235, ColYellow}, {236, 239, ColRed}};

// The bar marker: a white block of columns from .. from + 4 over rows 85..109. Rows 85 and
// 86 are shared with the bottom of the Font34 readout cell, so only the marker's own
// pixels are checked there.
void ExpectMarker(int from) {
    EXPECT_EQ(CountPixelsIn(from, 85, from + 4, 109, ColWhite), 5 * 25) << "marker at " << from;
    EXPECT_EQ(CountPixelsIn(0, 87, LcdWidth - 1, 110, ColWhite), 5 * 23) << "marker at " << from;
}

class GaugeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOnForTest();
        BlinkPhase = 1;
    }
    static void SetRpm1(int32_t rpm) {
        Rpm1 = rpm;
        Rpm1Percent = rpm * 100 / InstrumentSettings.Channel1.Rpm100;
    }
    static void SetRpm2(int32_t rpm) {
        Rpm2 = rpm;
        Rpm2Percent = rpm * 100 / InstrumentSettings.Channel2.Rpm100;
    }
    static void Arc() {
        LcdClear();
        DrawArcGaugeScreen(70, 15, 35);
    }
    static void Bar() {
        LcdClear();
        DrawBarGaugeScreen();
    }
    static void Dual() {
        LcdClear();
        DrawDualScreen();
    }
    static void EngineRotor() {
        LcdClear();
        DrawEngineRotorScreen();
    }
};

TEST_F(GaugeTest, ArcShowsTheFactoryZonesAndTheNeedleAtTheValue) {
    SetRpm1(3000);
    Arc();
    ExpectBands(ArcBands, 72, 91, 15, 70, false, NeedleInk(72, 91, 230, 35, 55, 70, false, LcdHeight - 1), 0, 159,
                LcdHeight - 1);
    ExpectArcNeedle(230);
    EXPECT_EQ(ArcPixel(230, 62), ColBlack);  // the notch through the band
}

TEST_F(GaugeTest, ArcReadoutInAlarmBlinksARedBoxBehindWhiteDigits) {
    SetRpm1(5900);
    BlinkPhase = 0;
    Arc();
    ExpectArcNeedle(307);
    EXPECT_EQ(CountPixelsIn(40, 65, 150, 110, ColRed), 0);
    EXPECT_TRUE(TextInkMatches(40, 66, 150, 108, 96, 65, "5900", FontSel24, AlignCentre, ColWhite));

    BlinkPhase = 1;
    Arc();
    // Four Font24 digits of 25 columns centred on 96: the box is columns 45..146, rows 71..107.
    EXPECT_EQ(TextStartX, 46);
    EXPECT_EQ(TextEndX, 146);
    for (auto [x, y] : {std::pair{45, 71}, {146, 71}, {45, 107}, {146, 107}}) EXPECT_EQ(PixelAt(x, y), ColRed);
    for (auto [x, y] : {std::pair{44, 80}, {147, 80}, {80, 70}, {80, 108}}) EXPECT_NE(PixelAt(x, y), ColRed);
    EXPECT_TRUE(TextInkMatches(45, 71, 146, 107, 96, 65, "5900", FontSel24, AlignCentre, ColWhite));
}

TEST_F(GaugeTest, ArcPercentReadoutIsTestedWithTheRpmAndShowsASteadyYellowBox) {
    InstrumentSettings.Channel1.DisplayUnits = UnitsPercent;
    SetRpm1(5600);
    for (uint8_t phase : {0, 1}) {
        BlinkPhase = phase;
        Arc();
        // "93" centred on 89: columns 64..114, the box 63..114.
        EXPECT_EQ(PixelAt(63, 71), ColYellow);
        EXPECT_EQ(PixelAt(114, 107), ColYellow);
        EXPECT_NE(PixelAt(62, 80), ColYellow);
        EXPECT_TRUE(TextInkMatches(63, 71, 114, 107, 89, 65, "93", FontSel24, AlignCentre, ColBlack));
        EXPECT_TRUE(TextInkMatches(120, 60, 159, 110, 159, 75, "%", FontSel16, AlignRight, ColWhite));
    }
}

TEST_F(GaugeTest, ArcNeedleStopsAtTheEndsOfTheScale) {
    const struct {
        int32_t rpm;
        int angle;
    } cases[] = {{0, 150}, {100000, 310}, {6000, 310}, {5999, 309}};
    for (const auto& c : cases) {
        SetRpm1(c.rpm);
        Arc();
        SCOPED_TRACE(c.rpm);
        ExpectArcNeedle(c.angle);
    }
    InstrumentSettings.Channel1.DisplayMin = 2000;
    SetRpm1(1000);
    Arc();
    ExpectArcNeedle(150);
}

TEST_F(GaugeTest, ArcLowAlarmAtTheScaleStartLeavesNoRedThere) {
    InstrumentSettings.Channel1.LowAlarm = 0;
    SetRpm1(3000);
    Arc();
    EXPECT_EQ(ArcPixel(152, 62), ColYellow);
    EXPECT_EQ(CountPixelsIn(0, 60, 40, 127, ColRed), 0);
}

TEST_F(GaugeTest, BarShowsTheFactoryZoneColumnsAndTheMarker) {
    SetRpm1(3000);
    Bar();
    for (int x = 0; x < LcdWidth; ++x) {
        uint8_t expected = ColBlack;
        if (x >= 78 && x <= 82) expected = ColWhite;
        else if (x >= 5 && x <= 16) expected = ColRed;
        else if (x >= 17 && x <= 29) expected = ColYellow;
        else if (x >= 30 && x <= 141) expected = ColGreen;
        else if (x >= 142 && x <= 149) expected = ColYellow;
        else if (x >= 150 && x <= 155) expected = ColRed;
        EXPECT_EQ(PixelAt(x, 88), expected) << "column " << x;
        EXPECT_EQ(PixelAt(x, 106), expected) << "column " << x;
    }
    EXPECT_EQ(PixelAt(40, 87), ColBlack);
    EXPECT_EQ(PixelAt(40, 107), ColBlack);
    ExpectMarker(78);
}

TEST_F(GaugeTest, BarMarkerStaysOnTheBarAtBothEnds) {
    const struct {
        int32_t rpm;
        int from;
    } cases[] = {{0, 5}, {6000, 153}, {100000, 153}, {20, 5}, {120, 6}};
    for (const auto& c : cases) {
        SetRpm1(c.rpm);
        Bar();
        SCOPED_TRACE(c.rpm);
        ExpectMarker(c.from);
    }
}

TEST_F(GaugeTest, BarLimitsAreClampedIntoTheScale) {
    RpmChannel& ch = InstrumentSettings.Channel1;
    ch.LowAlarm = 0;  // zone 1 is the single column 5, painted over by yellow
    ch.HighCaution = 7000;
    ch.HighAlarm = 6500;  // both above the scale: no upper zones
    SetRpm1(3000);
    Bar();
    EXPECT_EQ(PixelAt(5, 97), ColYellow);
    EXPECT_EQ(CountPixelsIn(5, 97, 155, 97, ColRed), 1);  // only the top end column
    EXPECT_EQ(PixelAt(155, 97), ColRed);
    EXPECT_EQ(PixelAt(154, 97), ColGreen);
}

TEST_F(GaugeTest, BarReadoutHighlightBoxFollowsTheTextExtent) {
    SetRpm1(5900);
    Bar();
    // Four Font34 digits advance 32 columns each: 16..144.
    EXPECT_EQ(PixelAt(16, 25), ColRed);
    EXPECT_EQ(PixelAt(144, 79), ColRed);
    EXPECT_NE(PixelAt(15, 50), ColRed);
    EXPECT_NE(PixelAt(145, 50), ColRed);
    EXPECT_TRUE(TextInkMatches(16, 25, 144, 79, 80, 17, "5900", FontSel34, AlignCentre, ColWhite));
}

TEST_F(GaugeTest, DualScreenHighlightsEachChannelInItsOwnHalf) {
    SetRpm1(5900);
    SetRpm2(5600);
    InstrumentSettings.Channel2.DisplayUnits = UnitsPercent;
    Dual();
    // Channel 1: "5900" centred on 80 is 30..130, the box 30..129, rows 23..58.
    EXPECT_EQ(PixelAt(30, 23), ColRed);
    EXPECT_EQ(PixelAt(129, 57), ColRed);
    EXPECT_NE(PixelAt(130, 40), ColRed);
    EXPECT_NE(PixelAt(30, 22), ColRed);
    // Channel 2 as percent: "93" is 55..105, the box 55..104, rows 78..113, steady yellow.
    EXPECT_EQ(PixelAt(55, 78), ColYellow);
    EXPECT_EQ(PixelAt(104, 112), ColYellow);
    EXPECT_NE(PixelAt(105, 90), ColYellow);
    EXPECT_TRUE(TextInkMatches(55, 78, 104, 112, 80, 71, "93", FontSel24, AlignCentre, ColBlack));
    EXPECT_TRUE(TextInkMatches(120, 79, 159, 111, 150, 79, "%", FontSel16, AlignRight, ColWhite));
    EXPECT_EQ(CountPixelsIn(130, 20, 159, 60, ColWhite), 0);  // no "%" for channel 1
}

TEST_F(GaugeTest, EngineRotorShowsMirroredHalfArcsWithTheirZonesAndNeedles) {
    SetRpm1(3000);
    SetRpm2(3000);
    EngineRotor();
    // The red ends at 120 degrees reach into the readouts, which start on row 100.
    ExpectBands(HalfArcBands, 20, 52, 7, 57, true, NeedleInk(20, 52, 180, 25, 50, 57, true, 99), 0, 79, 99);
    ExpectBands(HalfArcBands, 140, 52, 7, 57, false, NeedleInk(140, 52, 180, 25, 50, 57, false, 99), 80, 159, 99);
    ExpectEngineNeedle(180);
    ExpectRotorNeedle(180);
    // The engine's 180 degrees point right, towards the centre; the rotor's left.
    EXPECT_EQ(PixelAt(60, 52), ColWhite);
    EXPECT_EQ(PixelAt(100, 52), ColWhite);
}

TEST_F(GaugeTest, HalfArcNeedlesStopAtTheEndsOfTheScale) {
    SetRpm1(0);
    SetRpm2(100000);
    EngineRotor();
    ExpectEngineNeedle(120);
    ExpectRotorNeedle(240);
    SetRpm1(6000);
    SetRpm2(4500);
    EngineRotor();
    ExpectEngineNeedle(240);
    ExpectRotorNeedle(210);
}

TEST_F(GaugeTest, FiveDigitEngineReadoutHasNoBoxButKeepsItsDigits) {
    SetRpm1(10000);
    SetRpm2(10000);
    EngineRotor();
    EXPECT_EQ(CountPixelsIn(0, 104, 76, 127, ColRed), 0);
    EXPECT_TRUE(TextInkMatches(0, 95, 76, 127, 40, 100, "10000", FontSel16, AlignCentre, ColWhite));
    // The rotor's box (columns 78..162, clipped, rows 104..127) is drawn behind its digits.
    EXPECT_GT(CountPixelsIn(78, 104, 159, 127, ColRed), 0);
    EXPECT_EQ(CountPixelsIn(78, 104, 159, 127, ColRed) + CountPixelsIn(78, 104, 159, 127, ColWhite), 82 * 24);
    EXPECT_NE(PixelAt(77, 110), ColRed);

    // In caution the black redraw would wipe out digits that have no box behind them.
    InstrumentSettings.Channel1.HighCaution = 9000;
    InstrumentSettings.Channel1.HighAlarm = 20000;
    EngineRotor();
    EXPECT_EQ(CountPixelsIn(0, 104, 76, 127, ColYellow), 0);
    EXPECT_TRUE(TextInkMatches(0, 95, 76, 127, 40, 100, "10000", FontSel16, AlignCentre, ColWhite));
}

TEST_F(GaugeTest, EngineRotorPercentSignsSitBesideTheirReadouts) {
    InstrumentSettings.Channel1.DisplayUnits = UnitsPercent;
    InstrumentSettings.Channel2.DisplayUnits = UnitsPercent;
    SetRpm1(3000);
    SetRpm2(3000);
    EngineRotor();
    // Rows 58..60 are shared with the ENGINE and ROTOR captions.
    EXPECT_TRUE(TextInkMatches(22, 61, 40, 74, 22, 58, "%", FontSel8, AlignLeft, ColGrey));
    EXPECT_TRUE(TextInkMatches(120, 61, 138, 74, 138, 58, "%", FontSel8, AlignRight, ColGrey));
    EXPECT_TRUE(TextInkMatches(0, 100, 79, 127, 40, 100, "50", FontSel16, AlignCentre, ColWhite));
}

struct CrossCase {
    uint8_t source1, source2, zavo;
    std::vector<std::pair<int, int>> red, dark;
};

void ExpectCrosses(void (*draw)(), const CrossCase& c) {
    InstrumentSettings.Channel1.DataSource = c.source1;
    InstrumentSettings.Channel2.DataSource = c.source2;
    ZavoOn = c.zavo;
    LcdClear();
    draw();
    for (auto [x, y] : c.red) EXPECT_EQ(PixelAt(x, y), ColRed) << x << "," << y;
    for (auto [x, y] : c.dark) EXPECT_NE(PixelAt(x, y), ColRed) << x << "," << y;
}

TEST_F(GaugeTest, DualCrossesCoverTheMissingChannelsHalfOrTheWholeScreen) {
    SetRpm1(3000);
    SetRpm2(3000);
    const std::vector<std::pair<int, int>> upper = {{0, 23}, {159, 70}, {0, 70}, {159, 23}},
                                           lower = {{0, 78}, {159, 127}, {0, 127}, {159, 78}},
                                           whole = {{0, 0}, {159, 127}, {0, 127}, {159, 0}};
    ExpectCrosses(DrawDualScreen, {1, 0, 0, upper, {{0, 78}, {0, 127}, {0, 0}}});
    ExpectCrosses(DrawDualScreen, {0, 1, 0, lower, {{0, 23}, {0, 70}, {0, 0}}});
    ExpectCrosses(DrawDualScreen, {1, 1, 0, whole, {{0, 23}, {0, 70}, {0, 78}, {159, 78}}});
    ExpectCrosses(DrawDualScreen, {1, 1, 1, {}, whole});
    EXPECT_EQ(CountPixels(ColRed), 0);
}

TEST_F(GaugeTest, EngineRotorCrossesCoverTheMissingChannelsHalfOrTheWholeScreen) {
    SetRpm1(3000);
    SetRpm2(3000);
    ExpectCrosses(DrawEngineRotorScreen, {1, 0, 0, {{0, 0}, {80, 127}, {0, 127}, {80, 0}}, {{159, 0}, {159, 127}}});
    ExpectCrosses(DrawEngineRotorScreen, {0, 1, 0, {{80, 0}, {159, 127}, {80, 127}, {159, 0}}, {{0, 0}, {0, 127}}});
    ExpectCrosses(DrawEngineRotorScreen, {1, 1, 0, {{0, 0}, {159, 127}, {0, 127}, {159, 0}}, {{80, 127}}});
    ExpectCrosses(DrawEngineRotorScreen, {1, 1, 1, {}, {{0, 0}, {159, 127}, {0, 127}, {159, 0}}});
}

// An empty display range has no scale: every gauge kind shows no zones and its needle or
// marker at the start of the scale.
TEST_F(GaugeTest, EmptyDisplayRangeDrawsNoZonesAndPointsAtTheStart) {
    for (RpmChannel* ch : {&InstrumentSettings.Channel1, &InstrumentSettings.Channel2}) {
        ch->DisplayMin = 3000;
        ch->DisplayMax = 3000;
    }
    for (int32_t rpm : {0, 3000, 5000}) {
        SCOPED_TRACE(rpm);
        SetRpm1(rpm);
        SetRpm2(rpm);
        Arc();
        EXPECT_EQ(CountPixels(ColGreen) + CountPixels(ColYellow) + CountPixelsIn(0, 0, 159, 70, ColRed), 0);
        ExpectArcNeedle(150);
        Bar();
        EXPECT_EQ(CountPixelsIn(0, 85, 159, 109, ColGreen) + CountPixelsIn(0, 85, 159, 109, ColRed) +
                      CountPixelsIn(0, 85, 159, 109, ColYellow),
                  0);
        ExpectMarker(5);
        EngineRotor();
        EXPECT_EQ(CountPixelsIn(0, 0, 159, 100, ColGreen) + CountPixelsIn(0, 0, 159, 100, ColRed) +
                      CountPixelsIn(0, 0, 159, 100, ColYellow),
                  0);
        ExpectEngineNeedle(120);
        ExpectRotorNeedle(120);
    }
}

// Settings the editors allow, however odd, draw a picture with the needle and marker
// inside their scales and no out-of-range conversion (checked by the sanitizer build).
TEST_F(GaugeTest, ExtremeSettingsStillDrawSoundGauges) {
    const struct {
        int32_t min, max, lowAlarm, lowCaution, highCaution, highAlarm, rpm;
        int arcAngle, halfAngle, markerFrom;
    } cases[] = {
        {99000, 100, 0, 0, 100, 100, 50, 310, 240, 5},              // minimum above maximum
        {6000, 0, 500, 1000, 5500, 5800, 0, 310, 240, 5},           // reversed factory range
        {6000, 0, 500, 1000, 5500, 5800, 3000, 230, 180, 5},
        // Limits far above the scale; 100 / 150 rounds up in single precision, so the
        // marker centre lands one column short of the bar's end.
        {0, 100, 99000, 0, 99000, 99000, 100000, 310, 240, 152},
        {99000, 99000, 0, 0, 99000, 99000, 50, 150, 120, 5},        // empty at the top
        {0, 99000, 0, 99000, 100, 100, 100000, 310, 240, 153},
        {0, 99000, 0, 99000, 100, 100, 1, 150, 120, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min);
        for (RpmChannel* ch : {&InstrumentSettings.Channel1, &InstrumentSettings.Channel2}) {
            ch->DisplayMin = c.min;
            ch->DisplayMax = c.max;
            ch->LowAlarm = c.lowAlarm;
            ch->LowCaution = c.lowCaution;
            ch->HighCaution = c.highCaution;
            ch->HighAlarm = c.highAlarm;
        }
        SetRpm1(c.rpm);
        SetRpm2(c.rpm);
        Arc();
        ExpectArcNeedle(c.arcAngle);
        Bar();
        ExpectMarker(c.markerFrom);
        EngineRotor();
        ExpectEngineNeedle(c.halfAngle);
        ExpectRotorNeedle(c.halfAngle);
        Dual();
    }
}

TEST(BarGauge, ClampsTheBlockItWasGiven) {
    PowerOnForTest();
    BarGaugeParams p{5, 88, 150, 18, 9000, 6000, 0, 500, 1000, 7000, 8000};
    DrawBarGauge(p);
    EXPECT_EQ(p.HighAlarm, 6000);
    EXPECT_EQ(p.HighCaution, 6000);
    EXPECT_EQ(p.Value, 6000);
    EXPECT_EQ(p.LowAlarm, 500);
    BarGaugeParams q{5, 88, 150, 18, -5, 6000, 1000, 500, 1000, 800, 900};
    DrawBarGauge(q);
    EXPECT_EQ(q.HighAlarm, 1000);
    EXPECT_EQ(q.HighCaution, 1000);
    EXPECT_EQ(q.Value, 1000);
}

}  // namespace
