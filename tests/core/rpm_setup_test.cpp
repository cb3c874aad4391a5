#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "test_support.h"

namespace {

void PressTimes(uint8_t key, int times) {
    for (int i = 0; i < times; ++i) PressAndPass(key);
}

// The rightmost column with a pixel of the colour in a list row; -1 when none.
int RightmostIn(int row, uint8_t colour) {
    const int top = 27 + 16 * row;
    for (int x = 150; x >= 0; --x)
        if (CountPixelsIn(x, top, x, top + 15, colour) > 0) return x;
    return -1;
}

// Names the setting that an edit of the given item changes, found as a user
// would: select the item, push, turn "+", and see what moved.
std::string FieldOf(ScreenRoutine screen, int item) {
    const InstrumentSettingsRecord before = InstrumentSettings;
    const RpmChannel& b = screen == Channel1SetupScreen ? before.Channel1 : before.Channel2;
    const RpmChannel& a = screen == Channel1SetupScreen ? InstrumentSettings.Channel1 : InstrumentSettings.Channel2;
    ScreenHandler = screen;
    EnterMenuScreen(0);
    RunPasses(1);
    PressTimes(KeyPlus, item);
    PressAndPass(KeyPush);
    PressAndPass(KeyPlus);
    std::string name = "?";
    if (a.DisplayUnits != b.DisplayUnits) name = "DisplayUnits";
    if (a.DisplayMax != b.DisplayMax) name = "DisplayMax";
    if (a.DisplayMin != b.DisplayMin) name = "DisplayMin";
    if (a.Rpm100 != b.Rpm100) name = "Rpm100";
    if (a.LowAlarmOn != b.LowAlarmOn) name = "LowAlarmOn";
    if (a.LowAlarm != b.LowAlarm) name = "LowAlarm";
    if (a.LowCaution != b.LowCaution) name = "LowCaution";
    if (a.HighCaution != b.HighCaution) name = "HighCaution";
    if (a.HighAlarmOn != b.HighAlarmOn) name = "HighAlarmOn";
    if (a.HighAlarm != b.HighAlarm) name = "HighAlarm";
    if (a.PulsesPerRevX10 != b.PulsesPerRevX10) name = "PulsesPerRev";
    if (a.Increment != b.Increment) name = "Increment";
    if (std::string(a.Label) != b.Label) name = "Label";
    if (a.DataSource != b.DataSource) name = "DataSource";
    if (InstrumentSettings.ZavoAddress != before.ZavoAddress) name = "ZavoAddress";
    if (InstrumentSettings.GaugeStyle != before.GaugeStyle) name = "GaugeStyle";
    InstrumentSettings = before;
    return name;
}

// The items of a list, counted as a user would: "-" from the first item wraps to the last.
int ItemCount(ScreenRoutine screen) {
    ScreenHandler = screen;
    EnterMenuScreen(0);
    PressAndPass(KeyMinus);
    return MenuCursor + 1;
}

std::vector<std::string> ListOf(ScreenRoutine screen) {
    std::vector<std::string> fields;
    const int count = ItemCount(screen);
    for (int item = 0; item < count; ++item) fields.push_back(FieldOf(screen, item));
    return fields;
}

class RpmSetupTest : public ::testing::Test {
  protected:
    void SetUp() override { PowerOnForTest(); }
    RpmChannel& Ch1() { return InstrumentSettings.Channel1; }
    RpmChannel& Ch2() { return InstrumentSettings.Channel2; }
    // Opens a channel list on an item in edit mode with the given step.
    void EditItem(ScreenRoutine screen, int item, int step) {
        ScreenHandler = screen;
        EnterMenuScreen(0);
        PressTimes(KeyPlus, item);
        PressAndPass(KeyPush);
        for (int s = 1; s < step; s *= 10) PressAndPass(KeyRight);
        ASSERT_EQ(MenuEditing, 1);
        ASSERT_EQ(EditStep, step);
    }
};

TEST_F(RpmSetupTest, ChannelListsShowTheRowsTheSettingsAllow) {
    using V = std::vector<std::string>;
    const V dualRpm = {"DisplayUnits", "DisplayMax", "DisplayMin", "HighAlarmOn", "HighAlarm", "HighCaution",
                       "LowCaution", "LowAlarmOn", "LowAlarm", "PulsesPerRev", "Increment", "Label", "DataSource"};
    InstrumentSettings.Mode = ModeDual;
    EXPECT_EQ(ListOf(Channel1SetupScreen), dualRpm);
    EXPECT_EQ(ListOf(Channel2SetupScreen), dualRpm);

    // SINGLE RPM adds the style after DISPLAY; PERCENT adds RPM 100% after it and drops INCREMENT.
    InstrumentSettings.Mode = ModeSingle;
    Ch1().DisplayUnits = UnitsPercent;
    EXPECT_EQ(ListOf(Channel1SetupScreen),
              (V{"DisplayUnits", "GaugeStyle", "Rpm100", "DisplayMax", "DisplayMin", "HighAlarmOn", "HighAlarm",
                 "HighCaution", "LowCaution", "LowAlarmOn", "LowAlarm", "PulsesPerRev", "Label", "DataSource"}));

    // ROTOR drops the label; ZAVO adds the address as the last row; each list tests its own channel.
    InstrumentSettings.Mode = ModeRotor;
    Ch1().DisplayUnits = UnitsRpm;
    Ch2().DataSource = SourceZavo;
    EXPECT_EQ(ItemCount(Channel1SetupScreen), 12);
    EXPECT_EQ(ListOf(Channel2SetupScreen),
              (V{"DisplayUnits", "DisplayMax", "DisplayMin", "HighAlarmOn", "HighAlarm", "HighCaution", "LowCaution",
                 "LowAlarmOn", "LowAlarm", "PulsesPerRev", "Increment", "DataSource", "ZavoAddress"}));

    // The longest list: 15 items, the last one on visible row 4 with the thumb at its foot.
    InstrumentSettings.Mode = ModeSingle;
    Ch1().DataSource = SourceZavo;
    EXPECT_EQ(ItemCount(Channel1SetupScreen), 15);
    RunPasses(1);
    EXPECT_EQ(MenuTop, 10);
    EXPECT_GT(CountPixelsIn(0, 91, 150, 106, ColRed), 0);
    EXPECT_EQ(CountPixelsIn(0, 27, 150, 90, ColRed), 0);
    EXPECT_EQ(CountPixelsIn(153, 100, 153, 105, ColWhite), 6);
    EXPECT_EQ(PixelAt(153, 99), ColBlack);
}

TEST_F(RpmSetupTest, RowsAppearAndDisappearAsTheirSettingsAreEdited) {
    InstrumentSettings.Mode = ModeDual;
    EditItem(Channel1SetupScreen, 0, 1);
    RunPasses(1);
    const int rpmTextEnd = RightmostIn(0, ColRed);
    PressAndPass(KeyPlus);
    // In the pass of the edit the list was walked with RPM 100% still hidden (decided
    // before the first row) and INCREMENT already gone: 12 items, a thumb of rows 30..36.
    EXPECT_EQ(Ch1().DisplayUnits, UnitsPercent);
    EXPECT_EQ(PixelAt(153, 36), ColWhite);
    RunPasses(1);
    // From the next pass on: PERCENT, and 13 items (rows 30..35).
    EXPECT_GT(RightmostIn(0, ColRed), rpmTextEnd);
    EXPECT_EQ(PixelAt(153, 35), ColWhite);
    EXPECT_EQ(PixelAt(153, 36), ColBlack);
    EXPECT_EQ(FieldOf(Channel1SetupScreen, 1), "Rpm100");
    EXPECT_EQ(ItemCount(Channel1SetupScreen), 13);  // RPM 100% in, INCREMENT out
    EditItem(Channel1SetupScreen, 0, 1);
    PressAndPass(KeyMinus);
    RunPasses(1);
    EXPECT_EQ(FieldOf(Channel1SetupScreen, 1), "DisplayMax");
    EXPECT_EQ(FieldOf(Channel1SetupScreen, 10), "Increment");

    // DATA to ZAVO adds the address row after it.
    EditItem(Channel1SetupScreen, 12, 1);
    PressAndPass(KeyPlus);
    PressAndPass(KeyPush);
    EXPECT_EQ(ItemCount(Channel1SetupScreen), 14);
    EXPECT_EQ(FieldOf(Channel1SetupScreen, 13), "ZavoAddress");
}

// Items of the DUAL RPM list of channel 1 with DATA on ZAVO.
enum : int { ItemMax = 1, ItemMin = 2, ItemHighAlarm = 4, ItemHighCaution = 5, ItemLowCaution = 6, ItemLowAlarm = 8,
             ItemPulses = 9, ItemIncrement = 10, ItemZavo = 13 };

int32_t FieldValue(int item) {
    const RpmChannel& ch = InstrumentSettings.Channel1;
    switch (item) {
    case ItemMax: return ch.DisplayMax;
    case ItemMin: return ch.DisplayMin;
    case ItemHighAlarm: return ch.HighAlarm;
    case ItemHighCaution: return ch.HighCaution;
    case ItemLowCaution: return ch.LowCaution;
    case ItemLowAlarm: return ch.LowAlarm;
    case ItemPulses: return ch.PulsesPerRevX10;
    case ItemIncrement: return ch.Increment;
    default: return InstrumentSettings.ZavoAddress;
    }
}

void SetFieldValue(int item, int32_t v) {
    RpmChannel& ch = InstrumentSettings.Channel1;
    switch (item) {
    case ItemMax: ch.DisplayMax = v; break;
    case ItemMin: ch.DisplayMin = v; break;
    case ItemHighAlarm: ch.HighAlarm = v; break;
    case ItemHighCaution: ch.HighCaution = v; break;
    case ItemLowCaution: ch.LowCaution = v; break;
    case ItemLowAlarm: ch.LowAlarm = v; break;
    case ItemPulses: ch.PulsesPerRevX10 = static_cast<int16_t>(v); break;
    case ItemIncrement: ch.Increment = static_cast<uint8_t>(v); break;
    default: InstrumentSettings.ZavoAddress = static_cast<uint8_t>(v); break;
    }
}

struct WrapCase {
    int item;
    int32_t start;
    int step;
    uint8_t key;
    int32_t expected;
};

TEST_F(RpmSetupTest, NumericAndEnumeratedFieldsWrapOnTheWouldBeValue) {
    const WrapCase cases[] = {
        {ItemMax, 99000, 1, KeyPlus, 100},
        {ItemMax, 98500, 1000, KeyPlus, 100},
        {ItemMax, 100, 1, KeyMinus, 99000},
        {ItemMin, 0, 1, KeyMinus, 99000},
        {ItemMin, 98950, 100, KeyPlus, 0},
        {ItemHighAlarm, 5800, 100, KeyPlus, 5900},
        {ItemHighCaution, 150, 100, KeyMinus, 99000},
        {ItemLowCaution, 99000, 10, KeyPlus, 0},
        {ItemLowAlarm, 50, 100, KeyMinus, 99000},
        {ItemPulses, 5000, 1, KeyPlus, 1},
        {ItemPulses, 1, 10, KeyMinus, 5000},
        {ItemPulses, 60, 1000, KeyPlus, 1060},
        {ItemIncrement, 4, 1, KeyPlus, 0},
        {ItemIncrement, 0, 1000, KeyMinus, 4},
        {ItemZavo, 3, 1, KeyPlus, 0},
        {ItemZavo, 0, 1, KeyMinus, 3},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " from " + std::to_string(c.start));
        PowerOnForTest();
        InstrumentSettings.Mode = ModeDual;
        Ch1().DataSource = SourceZavo;
        SetFieldValue(c.item, c.start);
        EditItem(Channel1SetupScreen, c.item, c.step);
        PressAndPass(c.key);
        EXPECT_EQ(FieldValue(c.item), c.expected);
        EXPECT_EQ(MenuCursor, c.item);  // the knob changed the value, not the cursor
    }
}

TEST_F(RpmSetupTest, LabelEditorWalksTheSixCharacters) {
    InstrumentSettings.Mode = ModeDual;
    EditItem(Channel1SetupScreen, 11, 1);
    EXPECT_EQ(EditCharIndex, 0);
    PressAndPass(KeyPlus);
    EXPECT_STREQ(Ch1().Label, "FNGINE");
    // The character being edited is the red one; the mark moves right as the pushes walk on.
    RunPasses(1);
    int lastRed = RightmostIn(4, ColRed);
    EXPECT_GT(lastRed, 0);
    for (int i = 1; i <= 5; ++i) {
        PressAndPass(KeyPush);
        RunPasses(1);
        EXPECT_EQ(EditCharIndex, i);
        EXPECT_EQ(MenuEditing, 1);
        EXPECT_GT(RightmostIn(4, ColRed), lastRed);
        lastRed = RightmostIn(4, ColRed);
    }
    PressAndPass(KeyMinus);
    EXPECT_STREQ(Ch1().Label, "FNGIND");
    PressAndPass(KeyPush);
    EXPECT_EQ(MenuEditing, 0);

    // 126 and 32 wrap into each other; the step does not apply.
    Ch2().Label[0] = '~';
    EditItem(Channel2SetupScreen, 11, 100);
    PressAndPass(KeyPlus);
    EXPECT_EQ(Ch2().Label[0], ' ');
    PressAndPass(KeyMinus);
    EXPECT_EQ(Ch2().Label[0], '~');
    EXPECT_STREQ(Ch1().Label, "FNGIND");
}

TEST_F(RpmSetupTest, StyleIsChannelOnesAndZavoAddressIsShared) {
    InstrumentSettings.Mode = ModeSingle;
    InstrumentSettings.GaugeStyle = StyleArc;
    EditItem(Channel2SetupScreen, 1, 1);  // the style row, edited through channel 1's editor
    PressAndPass(KeyPlus);
    EXPECT_EQ(InstrumentSettings.GaugeStyle, StyleBar);

    // Channel 2's own editor does not know the style.
    MenuCursor = 0;
    MenuEditing = 1;
    PendingKey = KeyPlus;
    EditChannel2Field(16, 0);
    EXPECT_EQ(InstrumentSettings.GaugeStyle, StyleBar);
    PendingKey = KeyNone;

    InstrumentSettings.Mode = ModeDual;
    Ch2().DataSource = SourceZavo;
    EditItem(Channel2SetupScreen, 13, 1);
    PressAndPass(KeyPlus);
    EXPECT_EQ(InstrumentSettings.ZavoAddress, 1);
}

TEST_F(RpmSetupTest, CursorAndStepOnTheChannelLists) {
    InstrumentSettings.Mode = ModeDual;
    ScreenHandler = Channel1SetupScreen;
    EnterMenuScreen(0);
    PressAndPass(KeyMinus);
    EXPECT_EQ(MenuCursor, 12);
    PressAndPass(KeyPlus);
    EXPECT_EQ(MenuCursor, 0);

    // The right key cycles the step on any row; only numeric rows show it.
    const int stepCell = CountLitIn(107, 112, 159, 127);
    EXPECT_EQ(stepCell, 0);  // DISPLAY has no step
    PressAndPass(KeyRight);
    EXPECT_EQ(EditStep, 10);
    EXPECT_EQ(CountLitIn(107, 112, 159, 127), 0);
    PressAndPass(KeyPlus);  // onto DISPLAY MAX: the step is back to 1 and shown
    RunPasses(1);
    EXPECT_EQ(EditStep, 1);
    EXPECT_GT(CountLitIn(107, 112, 159, 127), 0);
    const int x1 = CountLitIn(107, 112, 159, 127);
    PressTimes(KeyRight, 3);
    RunPasses(1);
    EXPECT_EQ(EditStep, 1000);
    EXPECT_GT(CountLitIn(107, 112, 159, 127), x1);  // "X1000" is wider than "X1"
    PressAndPass(KeyRight);
    EXPECT_EQ(EditStep, 1);
}

TEST_F(RpmSetupTest, ModeRowAndChannelEntries) {
    ScreenHandler = RpmSetupScreen;
    EnterMenuScreen(0);
    RunPasses(1);
    // SINGLE RPM: two items, no third row.
    EXPECT_EQ(CountLitIn(0, 59, 150, 74), 0);
    PressAndPass(KeyMinus);
    EXPECT_EQ(MenuCursor, 1);
    PressAndPass(KeyPlus);
    EXPECT_EQ(MenuCursor, 0);

    PressAndPass(KeyPush);
    EXPECT_EQ(MenuEditing, 1);
    const uint8_t up[] = {ModeDual, ModeRotor, ModeSingle};
    for (uint8_t mode : up) {
        PressAndPass(KeyPlus);
        EXPECT_EQ(InstrumentSettings.Mode, mode);
        EXPECT_EQ(MenuCursor, 0);
    }
    PressAndPass(KeyMinus);
    EXPECT_EQ(InstrumentSettings.Mode, ModeRotor);
    PressAndPass(KeyPush);
    EXPECT_EQ(MenuEditing, 0);

    // ROTOR: three items with the engine/rotor texts, longer than "RPM 1 SETUP".
    const int rotorWidth = CountLitIn(0, 43, 150, 58);
    EXPECT_GT(CountLitIn(0, 59, 150, 74), 0);
    PressAndPass(KeyMinus);
    EXPECT_EQ(MenuCursor, 2);
    InstrumentSettings.Mode = ModeDual;
    RunPasses(1);
    EXPECT_LT(CountLitIn(0, 43, 150, 58), rotorWidth);
    PressAndPass(KeyRight);  // no use here
    EXPECT_EQ(EditStep, 1);
}

// Walks the cursor over a list and checks each item's whole row, red under the cursor and
// white one row above it, and the screen's title.
void ExpectListTexts(ScreenRoutine screen, const char* title, const std::vector<std::string>& rows) {
    for (size_t item = 0; item < rows.size(); ++item) {
        SCOPED_TRACE(rows[item]);
        ScreenHandler = screen;
        EnterMenuScreen(uint8_t(item));
        RunPasses(1);
        const int row = int(item) - MenuTop;
        EXPECT_TRUE(MenuRowShows(row, rows[item].c_str(), ColRed));
        if (row > 0) {
            EXPECT_TRUE(MenuRowShows(row - 1, rows[item - 1].c_str(), ColWhite));
        }
        EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 25, [title] { DrawScreenTitle(title, "SETUP"); }));
    }
    EXPECT_EQ(ItemCount(screen), int(rows.size()));
}

TEST_F(RpmSetupTest, ListsShowTheirRowTextsAndTitles) {
    InstrumentSettings.Mode = ModeSingle;
    ExpectListTexts(RpmSetupScreen, "RPM", {"MODE: SINGLE RPM", "RPM 1 SETUP"});
    InstrumentSettings.Mode = ModeDual;
    ExpectListTexts(RpmSetupScreen, "RPM", {"MODE: DUAL RPM", "RPM 1 SETUP", "RPM 2 SETUP"});
    InstrumentSettings.Mode = ModeRotor;
    ExpectListTexts(RpmSetupScreen, "RPM", {"MODE: ROTOR", "ENGINE RPM SETUP", "ROTOR RPM SETUP"});

    // Every row of channel 1 but INCREMENT: single mode, percent, ZAVO data.
    InstrumentSettings.Mode = ModeSingle;
    InstrumentSettings.GaugeStyle = StyleBar;
    InstrumentSettings.ZavoAddress = 2;
    RpmChannel& c1 = Ch1();
    c1.DisplayUnits = UnitsPercent;
    c1.Rpm100 = 5900;
    c1.DisplayMax = 7000;
    c1.DisplayMin = 100;
    c1.HighAlarmOn = 1;
    c1.HighAlarm = 5800;
    c1.HighCaution = 5500;
    c1.LowCaution = 1000;
    c1.LowAlarmOn = 0;
    c1.LowAlarm = 500;
    c1.PulsesPerRevX10 = 25;
    c1.DataSource = SourceZavo;
    ExpectListTexts(Channel1SetupScreen, "RPM 1",
                    {"DISPLAY: PERCENT", "STYLE: BAR", "RPM 100%: 5900", "DISPLAY MAX: 7000", "DISPLAY MIN: 100",
                     "HIGH ALARM: ON", "HIGH ALARM: 5800", "HIGH CAUTION:5500", "LOW CAUTION:1000", "LOW ALARM: OFF",
                     "LOW ALARM: 500", "PULSES/REV: 2.5", "LABEL: ENGINE", "DATA: ZAVO", "ZAVO ADDRESS: 3"});

    // Channel 2 in RPM units shows INCREMENT; the titles follow the mode.
    InstrumentSettings.Mode = ModeDual;
    RpmChannel& c2 = Ch2();
    c2.DisplayMax = 3000;
    c2.DisplayMin = 0;
    c2.HighAlarmOn = 0;
    c2.HighAlarm = 2900;
    c2.HighCaution = 2800;
    c2.LowCaution = 0;
    c2.LowAlarmOn = 1;
    c2.LowAlarm = 0;
    c2.PulsesPerRevX10 = 5000;
    c2.Increment = 3;
    const std::vector<std::string> rpmRows = {
        "DISPLAY: RPM", "DISPLAY MAX: 3000", "DISPLAY MIN: 0", "HIGH ALARM: OFF", "HIGH ALARM: 2900",
        "HIGH CAUTION:2800", "LOW CAUTION:0", "LOW ALARM: ON", "LOW ALARM: 0", "PULSES/REV: 500.0", "INCREMENT:50RPM"};
    std::vector<std::string> dualRows = rpmRows;
    dualRows.insert(dualRows.end(), {"LABEL: ENGINE", "DATA: INTERNAL"});
    ExpectListTexts(Channel2SetupScreen, "RPM 2", dualRows);
    InstrumentSettings.Mode = ModeRotor;
    std::vector<std::string> rotorRows = rpmRows;
    rotorRows.push_back("DATA: INTERNAL");
    ExpectListTexts(Channel2SetupScreen, "ROTOR RPM", rotorRows);
    ScreenHandler = Channel1SetupScreen;
    EnterMenuScreen(0);
    RunPasses(1);
    EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 25, [] { DrawScreenTitle("ENGINE RPM", "SETUP"); }));
}

struct ReturnPath {
    const char* name;
    ScreenRoutine from;
    int cursor;
    bool editing;
    uint8_t key;
    ScreenRoutine to;
    int arrival;
};

TEST_F(RpmSetupTest, EveryPathArrivesOnItsEntry) {
    const ReturnPath paths[] = {
        {"RPM SETUP back", RpmSetupScreen, 2, false, KeyLeft, MainMenuScreen, 0},
        {"RPM SETUP back while editing the mode", RpmSetupScreen, 0, true, KeyLeft, MainMenuScreen, 0},
        {"RPM 1 SETUP opens", RpmSetupScreen, 1, false, KeyPush, Channel1SetupScreen, 0},
        {"RPM 2 SETUP opens", RpmSetupScreen, 2, false, KeyPush, Channel2SetupScreen, 0},
        {"channel 1 back", Channel1SetupScreen, 7, false, KeyLeft, RpmSetupScreen, 1},
        {"channel 2 back while editing", Channel2SetupScreen, 9, true, KeyLeft, RpmSetupScreen, 2},
    };
    for (const ReturnPath& p : paths) {
        SCOPED_TRACE(p.name);
        PowerOnForTest();
        InstrumentSettings.Mode = ModeDual;
        ScreenHandler = p.from;
        EnterMenuScreen(0);
        PressTimes(KeyPlus, p.cursor);
        if (p.editing) PressAndPass(KeyPush);
        PressAndPass(KeyRight);
        PressAndPass(p.key);
        EXPECT_EQ(ScreenHandler, p.to);
        EXPECT_EQ(MenuCursor, p.arrival);
        EXPECT_EQ(MenuEditing, 0);
        EXPECT_EQ(EditStep, 1);
    }
}

}  // namespace

// No editor produces these values; should one appear, the rows show the table's
// first text instead of reading past the option tables.
TEST_F(RpmSetupTest, ValuesBeyondTheOptionTablesShowTheFirstText) {
    InstrumentSettings.Mode = 7;
    ScreenHandler = RpmSetupScreen;
    RunPasses();
    EXPECT_TRUE(MenuRowShows(0, "MODE: SINGLE RPM", ColRed));

    InstrumentSettings.Mode = ModeSingle;
    InstrumentSettings.Channel1.Increment = 9;
    InstrumentSettings.Channel1.DataSource = 5;
    ScreenHandler = Channel1SetupScreen;
    MenuCursor = 13;  // "DATA: ", the last of the single-mode list, on the last row
    RunPasses();
    EXPECT_TRUE(MenuRowShows(2, "INCREMENT:1RPM", ColWhite));
    EXPECT_TRUE(MenuRowShows(4, "DATA: INTERNAL", ColRed));
}
