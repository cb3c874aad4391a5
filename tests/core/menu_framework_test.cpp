/*
 * Exercises the shared menu framework through ListScreen, a numeric list assembled from the same
 * calls, in the same order, as a setup list. In that order it scrolls to the cursor, draws the
 * title and rows, applies a knob edit to the selected value, and draws the step labels, scroll bar
 * and soft keys. It then acts on the pending key and always consumes it. SetUp enters the list
 * with 15 items worth 500 each. Tests press keys through the simulation and check the menu globals
 * and pixels. Later tests call the editing rules and the row, title and soft-key drawing routines
 * directly on a cleared screen.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "test_support.h"

namespace {

// A list screen built the way every setup list is built, with numeric items.
uint8_t ItemCount;
// Selects tenths step labels instead of whole-number ones.
bool TenthsItems;
// One value per item; 15 slots cover the largest ItemCount used.
int32_t Values[15];

// Exit target of the list; it swallows every key, so a pass on it changes nothing.
void ParentScreen() { PendingKey = KeyNone; }

void ListScreen() {
    // Runs first, so every row below is placed with a MenuTop that keeps the cursor visible.
    ScrollMenuToCursor();
    DrawScreenTitle("TEST", "LIST");
    for (uint8_t n = 0; n < ItemCount; ++n) {
        char text[12];
        std::snprintf(text, sizeof text, "%ld", long(Values[n]));
        // Rows are numbered from MenuTop, so items above the window get negative rows and are not
        // drawn.
        DrawMenuRow(int8_t(n - MenuTop), "ITEM: ", text);
        // The value is edited after its row has been drawn, so the new value only shows on the
        // following pass.
        if (n == MenuCursor && MenuEditing == 1 && (PendingKey == KeyPlus || PendingKey == KeyMinus))
            Values[n] = EditNumeric(Values[n], PendingKey == KeyPlus, 0, 99000);
        if (TenthsItems)
            DrawTenthsStepLabel(n);
        else
            DrawStepLabel(n);
    }
    DrawScrollBar(MenuCursor, ItemCount);
    DrawSoftKeys(SoftKeyBack);
    switch (PendingKey) {
        case KeyLeft:
            ScreenHandler = ParentScreen;
            // Cursor 5 lets the test see which cursor is handed to the parent.
            EnterMenuScreen(5);
            break;
        case KeyRight: CycleEditStep(); break;
        case KeyPush: MenuEditing = MenuEditing ? 0 : 1; break;
        case KeyPlus:
        case KeyMinus:
            if (MenuEditing == 0) {
                // The cursor wraps within 0..ItemCount − 1, and any move drops the step back to 1.
                MenuCursor = EditEnumeration(MenuCursor, PendingKey == KeyPlus, uint8_t(ItemCount - 1));
                EditStep = 1;
            }
            break;
        default: break;
    }
    // Cleared whatever the key did, so each key acts on one pass only.
    PendingKey = KeyNone;
}

class MenuFrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOnForTest();
        ItemCount = 15;
        TenthsItems = false;
        for (int32_t& v : Values) v = 500;
        ScreenHandler = ListScreen;
        EnterMenuScreen(0);
        RunPasses(1);
    }
};

constexpr int RowHeight = 15;  // Font8 cell: 16 rows from the text top
// Text top of visible row n; the window holds rows 0..4.
int RowTop(int row) { return 27 + 16 * row; }

TEST_F(MenuFrameworkTest, LongListScrollsToKeepTheCursorOnTheLastRow) {
    PressAndPass(KeyMinus);  // wraps from item 0 to item 14
    RunPasses(1);
    ASSERT_EQ(MenuCursor, 14);
    // 14 − 4: the five-row window scrolls just far enough to put item 14 on its last row.
    EXPECT_EQ(MenuTop, 10);
    // The selected item sits on row 4 (y 91), all red; rows 0..3 hold items 10..13 in white.
    EXPECT_GT(CountPixelsIn(0, 91, 150, 91 + RowHeight, ColRed), 0);
    EXPECT_EQ(CountPixelsIn(0, 91, 150, 91 + RowHeight, ColWhite), 0);
    for (int row = 0; row < 4; ++row) {
        EXPECT_GT(CountPixelsIn(0, RowTop(row), 150, RowTop(row) + RowHeight, ColWhite), 0) << row;
        EXPECT_EQ(CountPixelsIn(0, RowTop(row), 150, RowTop(row) + RowHeight, ColRed), 0) << row;
    }
    // s = 760 div 15 = 50: the thumb spans rows 100..105 on columns 153..159.
    EXPECT_EQ(ScrollThumbRows(), std::make_pair(100, 105));
    // Seven columns by six rows.
    EXPECT_EQ(CountPixelsIn(153, 100, 159, 105, ColWhite), 7 * 6);
    // The track on column 156 ends at rows 30 and 106, and rows 29 and 107 stay black.
    EXPECT_EQ(PixelAt(156, 30), ColWhite);
    EXPECT_EQ(PixelAt(156, 106), ColWhite);
    EXPECT_EQ(PixelAt(156, 29), ColBlack);
    EXPECT_EQ(PixelAt(156, 107), ColBlack);
}

TEST_F(MenuFrameworkTest, ShortListThumbIsThirtyEightRowsHigh) {
    ItemCount = 2;
    RunPasses(1);
    // Two items give 760 / 2 = 380, a 38-row thumb: rows 30..68 for item 0 and 68..106 for item 1.
    EXPECT_EQ(ScrollThumbRows(), std::make_pair(30, 68));
    PressAndPass(KeyPlus);
    RunPasses(1);
    EXPECT_EQ(ScrollThumbRows(), std::make_pair(68, 106));
}

TEST_F(MenuFrameworkTest, ScrollBarWithNoItemsDrawsTheTrackOnly) {
    LcdClear();
    DrawScrollBar(0, 0);
    // 77 pixels is the track alone, rows 30..106 on column 156; no thumb is drawn.
    EXPECT_EQ(CountPixels(ColWhite), 77);
    EXPECT_EQ(CountPixelsIn(156, 30, 156, 106, ColWhite), 77);
}

TEST_F(MenuFrameworkTest, CursorWrapsBothWays) {
    // The new count takes effect on the next key without a redraw.
    ItemCount = 3;
    PressAndPass(KeyMinus);
    EXPECT_EQ(MenuCursor, 2);
    PressAndPass(KeyPlus);
    EXPECT_EQ(MenuCursor, 0);
    PressAndPass(KeyPlus);
    EXPECT_EQ(MenuCursor, 1);
    // The cursor never left the five-row window, so nothing scrolled.
    EXPECT_EQ(MenuTop, 0);
}

TEST_F(MenuFrameworkTest, EditModeFreezesTheCursorAndTheLeftKeyStillLeaves) {
    PressAndPass(KeyPlus);
    PressAndPass(KeyPush);
    ASSERT_EQ(MenuEditing, 1);
    PressAndPass(KeyPlus);
    PressAndPass(KeyPlus);
    // The knob keys now edit the value instead of moving the cursor: 500 + 1 + 1 − 1 = 501, with
    // the cursor held on item 1.
    PressAndPass(KeyMinus);
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_EQ(Values[1], 501);
    EXPECT_EQ(Values[0], 500);
    // Edit mode: the value is red, its label white.
    EXPECT_GT(CountPixelsIn(0, RowTop(1), 40, RowTop(1) + RowHeight, ColWhite), 0);
    EXPECT_GT(CountPixelsIn(0, RowTop(1), 150, RowTop(1) + RowHeight, ColRed), 0);

    // Left leaves even in edit mode, and entering the parent resets the editing state.
    PressAndPass(KeyLeft);
    EXPECT_EQ(ScreenHandler, ParentScreen);
    EXPECT_EQ(MenuEditing, 0);
    EXPECT_EQ(MenuCursor, 5);
    EXPECT_EQ(MenuTop, 0);
    EXPECT_EQ(EditStep, 1);
}

TEST_F(MenuFrameworkTest, KeyIsConsumedEvenWhenUnused) {
    // ParentScreen ignores the key but still clears it.
    ScreenHandler = ParentScreen;
    PressAndPass(KeyRight);
    EXPECT_EQ(PendingKey, KeyNone);
}

// The right cell (columns 107..159 below the frame line) shows exactly this text.
bool RightCellShows(const char* text) {
    // The right soft-key cell, columns 107..159 and rows 111..127, with the text centred on column
    // 134 at y 112.
    return RegionShowsText(107, 111, 159, 127, 134, 112, text, FontSel8, AlignCentre, ColWhite);
}

TEST_F(MenuFrameworkTest, RightKeyCyclesTheStepLabel) {
    struct Case {
        bool tenths;
        const char* shown[5];
    };
    // Four step values cycle back to the first; tenths lists show each step divided by ten, with
    // one decimal.
    const Case cases[] = {{false, {"X1", "X10", "X100", "X1000", "X1"}},
                          {true, {"X0.1", "X1.0", "X10.0", "X100.0", "X0.1"}}};
    for (const Case& c : cases) {
        TenthsItems = c.tenths;
        // Re-entering sets EditStep back to 1 before each case.
        EnterMenuScreen(0);
        RunPasses(1);
        for (int press = 0; press < 5; ++press) {
            if (press > 0) PressAndPass(KeyRight);
            RunPasses(1);
            EXPECT_TRUE(RightCellShows(c.shown[press])) << c.shown[press];
            if (press == 1) {
                // The old label must be erased, not left under the new one.
                EXPECT_FALSE(RightCellShows(c.shown[0]));
            }
        }
    }
}

TEST_F(MenuFrameworkTest, MovingTheCursorOnANumericListResetsTheStep) {
    PressAndPass(KeyRight);
    PressAndPass(KeyRight);
    // Two Right presses step 1 → 10 → 100.
    ASSERT_EQ(EditStep, 100);
    PressAndPass(KeyPlus);
    EXPECT_EQ(EditStep, 1);
}

TEST_F(MenuFrameworkTest, StrayStepIsNeverUsed) {
    // The label puts it back to 1 and draws nothing in that pass.
    EditStep = 7;
    RunPasses(1);
    EXPECT_EQ(EditStep, 1);
    // The right cell stays empty on that pass.
    EXPECT_EQ(CountLitIn(107, 111, 159, 127), 0);

    // An editor reached before any label moves by 1, and the cycle restarts from 1.
    EditStep = 7;
    // 7 is not a step value, so the edit moves by 1 and stores 1.
    EXPECT_EQ(EditNumeric(500, true, 0, 99000), 501);
    EXPECT_EQ(EditStep, 1);
    EditStep = 5000;
    // 5000 is not in the cycle either, so the cycle restarts from 1 and lands on 10.
    CycleEditStep();
    EXPECT_EQ(EditStep, 10);
}

TEST(MenuEditingRules, NumericWrapsOnTheWouldBeValue) {
    struct Case {
        int32_t value;
        uint16_t step;
        bool up;
        int32_t low, high, expected;
    };
    const Case cases[] = {
        {98950, 100, true, 100, 99000, 100},   // overshoot wraps to the far end
        {98900, 100, true, 100, 99000, 99000},  // lands exactly on the bound
        {99000, 1, true, 100, 99000, 100},
        {100, 1, false, 100, 99000, 99000},
        {150, 100, false, 100, 99000, 99000},
        {1100, 1000, false, 100, 99000, 100},
        {60, 10, true, 1, 5000, 70},
        {5, 10, false, 1, 5000, 5000},
    };
    // A step past either bound jumps to the opposite bound, rather than clamping or carrying the
    // remainder. For example, 150 − 100 = 50 is below 100, so the result is 99000, not 98950.
    // Likewise, 5 − 10 is below 1, which gives 5000.
    for (const Case& c : cases) {
        EditStep = c.step;
        EXPECT_EQ(EditNumeric(c.value, c.up, c.low, c.high), c.expected) << c.value << " step " << c.step;
    }
}

TEST(MenuEditingRules, ToggleEnumerationAndLabelCharacters) {
    EXPECT_EQ(EditToggle(0), 1);
    EXPECT_EQ(EditToggle(1), 0);
    // Any nonzero value toggles to 0.
    EXPECT_EQ(EditToggle(7), 0);

    EXPECT_EQ(EditEnumeration(3, true, 4), 4);
    EXPECT_EQ(EditEnumeration(4, true, 4), 0);
    EXPECT_EQ(EditEnumeration(0, false, 4), 4);
    EXPECT_EQ(EditEnumeration(2, false, 4), 1);
    EXPECT_EQ(EditEnumeration(9, false, 4), 4);  // out of range comes back inside
    // Out of range going up gives 0.
    EXPECT_EQ(EditEnumeration(9, true, 4), 0);

    EXPECT_EQ(EditLabelCharacter('A', true), 'B');
    // Characters cycle through space..'~'. A tab stepped up gives a space, and byte 200 stepped
    // down gives '~'.
    EXPECT_EQ(EditLabelCharacter('~', true), ' ');
    EXPECT_EQ(EditLabelCharacter(' ', false), '~');
    EXPECT_EQ(EditLabelCharacter('B', false), 'A');
    EXPECT_EQ(EditLabelCharacter('\t', true), ' ');
    EXPECT_EQ(EditLabelCharacter(char(200), false), '~');

    EditStep = 1;
    // From 1 the cycle runs 10, 100, 1000 and then back to 1.
    for (uint16_t expected : {10, 100, 1000, 1, 10}) {
        CycleEditStep();
        EXPECT_EQ(EditStep, expected);
    }
}

class MenuDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOnForTest();
        LcdClear();
        MenuTop = 0;
        // Cursor on row 1, window at the top and no editing, so row 1 is the selected row.
        MenuCursor = 1;
        MenuEditing = 0;
        EditCharIndex = 0;
    }
};

TEST_F(MenuDrawingTest, RowColoursInSelectAndEditMode) {
    struct Case {
        int8_t row;
        uint8_t editing;
        uint8_t label, value;
    };
    const Case cases[] = {
        {1, 0, ColRed, ColRed},      // selected in select mode: all red
        {1, 1, ColWhite, ColRed},    // being edited: only the value red
        {0, 0, ColWhite, ColWhite},  // not selected
        {0, 1, ColWhite, ColWhite},
    };
    for (const Case& c : cases) {
        LcdClear();
        MenuEditing = c.editing;
        DrawMenuRow(c.row, "LIMIT: ", "5800");
        // TextStartX and TextEndX, as the last DrawMenuRow left them, mark where the value starts
        // and where the row ends.
        const int split = TextStartX, end = TextEndX, y0 = RowTop(c.row), y1 = y0 + RowHeight;
        const uint8_t other = c.label == ColRed ? ColWhite : ColRed;
        EXPECT_GT(CountPixelsIn(0, y0, split - 1, y1, c.label), 0);
        EXPECT_EQ(CountPixelsIn(0, y0, split - 1, y1, other), 0);
        EXPECT_GT(CountPixelsIn(split, y0, end, y1, c.value), 0);
        // Every lit pixel on the screen lies in this row.
        EXPECT_EQ(CountLitIn(0, 0, 159, 127), CountLitIn(0, y0, end, y1));  // nothing outside the row
    }
}

TEST_F(MenuDrawingTest, RowsOutsideTheWindowAreNotDrawn) {
    // −128 is the lowest int8_t row; none of the three row routines draws for a row outside 0..4.
    for (int8_t row : {int8_t(-1), int8_t(5), int8_t(-128)}) {
        DrawMenuRow(row, "A", "B");
        DrawMenuLine(row, "A", ColWhite);
        DrawLabelEditRow(row, "A", "BCDEFG");
    }
    EXPECT_EQ(CountLitIn(0, 0, 159, 127), 0);
    DrawMenuLine(4, "LINE", ColRed);
    // Row 4, with its text top at y 91, is the last visible row and draws nothing above itself.
    EXPECT_GT(CountPixelsIn(0, 91, 159, 91 + RowHeight, ColRed), 0);
    EXPECT_EQ(CountLitIn(0, 0, 159, 90), 0);
}

// Column span of character i of text drawn after the given label.
std::pair<int, int> CharSpan(const char* label, const char* text, int i) {
    // Draws the label and then each earlier character one at a time, using DrawString's return as
    // the next column, so the span matches the row's layout. The screen is cleared before
    // returning.
    int x = DrawString(0, 0, label, FontSel8, AlignLeft, ColWhite);
    for (int k = 0; k < i; ++k) {
        const char one[2] = {text[k], 0};
        x = DrawString(int16_t(x), 0, one, FontSel8, AlignLeft, ColWhite);
    }
    const char one[2] = {text[i], 0};
    const int end = DrawString(int16_t(x), 0, one, FontSel8, AlignLeft, ColWhite);
    LcdClear();
    // end is one past the character, so the returned span is inclusive.
    return {x, end - 1};
}

TEST_F(MenuDrawingTest, LabelRowMarksTheEditedCharacterInRed) {
    const int y0 = RowTop(1), y1 = y0 + RowHeight;
    DrawLabelEditRow(1, "LABEL: ", "ENGINE");
    EXPECT_EQ(CountPixelsIn(0, y0, 159, y1, ColWhite), 0);  // selected in select mode: all red

    LcdClear();
    MenuEditing = 1;
    EditCharIndex = 2;
    const auto [x0, x1] = CharSpan("LABEL: ", "ENGINE", 2);
    DrawLabelEditRow(1, "LABEL: ", "ENGINE");
    const int red = CountPixelsIn(0, y0, 159, y1, ColRed);
    EXPECT_GT(red, 0);
    // Every red pixel falls inside character 2's span, and none of that span is white.
    EXPECT_EQ(CountPixelsIn(x0, y0, x1, y1, ColRed), red);
    EXPECT_EQ(CountPixelsIn(x0, y0, x1, y1, ColWhite), 0);
    EXPECT_GT(CountPixelsIn(0, y0, x0 - 1, y1, ColWhite), 0);
    EXPECT_GT(CountPixelsIn(x1 + 1, y0, 159, y1, ColWhite), 0);

    // A space being edited has nothing to light.
    LcdClear();
    // Character 2 is now a space.
    DrawLabelEditRow(1, "LABEL: ", "EN INE");
    EXPECT_EQ(CountPixels(ColRed), 0);

    // Another row while editing: all white.
    LcdClear();
    // Row 0 while the cursor is on row 1.
    DrawLabelEditRow(0, "LABEL: ", "ENGINE");
    EXPECT_EQ(CountPixels(ColRed), 0);
}

TEST_F(MenuDrawingTest, TitleBrandAndLines) {
    DrawScreenTitle("MISC SETUP", "");
    // Brand: "T" red from x 0, "uvo" white from x 15; title right-aligned at 158 in red.
    EXPECT_GT(CountPixelsIn(0, 0, 14, 24, ColRed), 0);
    EXPECT_EQ(CountPixelsIn(15, 0, 40, 24, ColRed), 0);
    EXPECT_GT(CountPixelsIn(15, 0, 40, 24, ColWhite), 0);
    EXPECT_EQ(CountPixelsIn(0, 0, 14, 24, ColWhite), 0);
    EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 24, [] {
        DrawString(0, 0, "T", FontSel12, AlignLeft, ColRed);
        DrawString(15, 0, "uvo", FontSel12, AlignLeft, ColWhite);
        DrawString(158, 0, "MISC SETUP", FontSel8, AlignRight, ColRed);
    }));
    const int titleEnd = DrawString(158, 0, "MISC SETUP", FontSel8, AlignRight, ColRed);
    // Right alignment returns the anchor column.
    EXPECT_EQ(titleEnd, 158);
    EXPECT_EQ(CountPixelsIn(40, 16, 159, 24, ColRed), 0);  // empty second line (below line 1's cell)
    // A full-width separator runs along row 25.
    EXPECT_EQ(CountPixelsIn(0, 25, 159, 25, ColWhite), 160);

    LcdClear();
    DrawScreenTitle("SECURITY", "SETUP");
    // The second title line draws on rows 16..24.
    EXPECT_GT(CountPixelsIn(100, 16, 159, 24, ColRed), 0);
    EXPECT_EQ(CountPixelsIn(159, 0, 159, 24, ColRed), 0);  // right-aligned at 158 leaves column 159
}

TEST_F(MenuDrawingTest, SoftKeyRowAndNoYesKeys) {
    DrawSoftKeys(SoftKeyNone);
    EXPECT_EQ(CountPixelsIn(0, 110, 159, 110, ColWhite), 160);
    // The frame is a full row at y 110 plus dividers on columns 53 and 106, each running over rows
    // 110..127.
    EXPECT_EQ(CountPixelsIn(53, 110, 53, 127, ColWhite), 18);
    EXPECT_EQ(CountPixelsIn(106, 110, 106, 127, ColWhite), 18);
    EXPECT_EQ(CountLitIn(0, 111, 52, 127), 0);
    EXPECT_EQ(CountLitIn(107, 111, 159, 127), 0);
    // The middle cell carries the knob symbol even when there are no key labels.
    EXPECT_GT(CountLitIn(54, 111, 105, 127), 0);

    for (uint8_t kind : {SoftKeyExit, SoftKeyBack, SoftKeyDone}) {
        LcdClear();
        DrawSoftKeys(kind);
        const int lit = CountLitIn(0, 111, 52, 127);
        EXPECT_GT(lit, 0);
        // Centred on column 26.
        int first = 159, last = 0;
        for (int x = 0; x <= 52; ++x)
            if (CountLitIn(x, 111, x, 127)) first = std::min(first, x), last = std::max(last, x);
        // The midpoint of the lit span must be within one column of 26.
        EXPECT_LE(std::abs((first + last) / 2 - 26), 1) << int(kind);
    }

    LcdClear();
    DrawNoYesKeys();
    EXPECT_GT(CountLitIn(0, 111, 52, 127), 0);
    EXPECT_GT(CountLitIn(107, 111, 159, 127), 0);
    // The middle cell is empty, while the right divider is still drawn.
    EXPECT_EQ(CountLitIn(54, 111, 105, 127), 0);  // no knob symbol
    EXPECT_EQ(CountPixelsIn(106, 110, 106, 127, ColWhite), 18);
}

TEST_F(MenuDrawingTest, KnobSymbolPixels) {
    // The middle soft-key cell, columns 54..105, rows 111..127.
    const char* const expected[] = {
        "....................................................",
        "..........................#.........................",
        "....................#############...................",
        "..................###...........###.................",
        "................###...............###...............",
        "...............##...................##..............",
        "......##.....##.......................##......#.....",
        "......####..##.........................##...###.....",
        "......#######...........................#######.....",
        ".......#######..........................######......",
        ".......#########......................########......",
        ".......##########...................##########......",
        ".......########.......................########......",
        "........#####...........................#####.......",
        "........###...............................###.......",
        "........#...................................#.......",
        "....................................................",
    };
    DrawKnobIcon();
    std::string picture;
    for (int y = 111; y <= 127; ++y) {
        // '?' marks any lit pixel that is not white, so a wrong colour shows up in the comparison.
        for (int x = 54; x <= 105; ++x) picture += PixelAt(x, y) == ColWhite ? '#' : PixelAt(x, y) ? '?' : '.';
        picture += '\n';
    }
    std::string want;
    for (const char* line : expected) want += std::string(line) + '\n';
    EXPECT_EQ(picture, want);
    // Nothing is drawn outside the middle cell.
    EXPECT_EQ(CountLitIn(0, 0, 159, 127), CountLitIn(54, 111, 105, 127));
}

}  // namespace
