// The pieces every setup screen is built from: header, list rows with the red
// cursor, scroll bar, soft-key row, the edit-step labels, the editing rules and
// the two ways of switching between menu screens.
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "graphics/trig.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

namespace {

// Row r is drawn at y 27 + 16·r, so rows 0..4 land at y 27..91, between the header rule at 25 and
// the soft-key line at 110.
constexpr int16_t FirstRowY = 27;
constexpr int16_t RowPitch = 16;
constexpr int16_t SoftKeyTop = 110;
constexpr int16_t LeftLabelX = 26;
constexpr int16_t RightLabelX = 134;
constexpr int16_t SoftKeyLabelY = 112;

// Screens pass item − MenuTop, so items scrolled above or below the five visible rows give rows
// outside 0..4 and are skipped.
bool VisibleRow(int8_t row) { return row >= 0 && row <= 4; }
int16_t RowY(int8_t row) { return int16_t(FirstRowY + RowPitch * row); }

// A stray step is put back to 1 before anything uses it, so a numeric field
// never moves by an amount the step label cannot show.
uint16_t CheckedEditStep() {
    if (EditStep != 1 && EditStep != 10 && EditStep != 100 && EditStep != 1000) EditStep = 1;
    return EditStep;
}

void DrawSoftKeyFrame() {
    DrawHLine(0, 159, SoftKeyTop, ColWhite);
    DrawVLine(SoftKeyTop, 127, 53, ColWhite);
    DrawVLine(SoftKeyTop, 127, 106, ColWhite);
}

// One vertical pixel run of an arrowhead fill: column x, from y0 to y1.
struct ColumnRun {
    int16_t x, y0, y1;
};

// An arrowhead of the knob symbol: the outline from the first point to the other
// two and between those, then the fill, column by column.
template <int N>
void DrawArrowhead(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   const ColumnRun (&fill)[N]) {
    DrawLine(x0, y0, x1, y1, ColWhite);
    DrawLine(x0, y0, x2, y2, ColWhite);
    DrawLine(x1, y1, x2, y2, ColWhite);
    for (const ColumnRun& run : fill) DrawVLine(run.y0, run.y1, run.x, ColWhite);
}

// Only the row under the cursor gets a label; a stray EditStep is reset to 1, and no label is
// drawn on that pass.
void DrawStepText(uint8_t item, const char* const (&texts)[4]) {
    if (item != MenuCursor) return;
    const char* text = nullptr;
    switch (EditStep) {
        case 1: text = texts[0]; break;
        case 10: text = texts[1]; break;
        case 100: text = texts[2]; break;
        case 1000: text = texts[3]; break;
        default: EditStep = 1; return;
    }
    DrawString(RightLabelX, SoftKeyLabelY, text, FontSel8, AlignCentre, ColWhite);
}

}  // namespace

void DrawScreenTitle(const char* line1, const char* line2) {
    DrawString(0, 0, "T", FontSel12, AlignLeft, ColRed);
    DrawString(15, 0, "uvo", FontSel12, AlignLeft, ColWhite);
    DrawString(158, 0, line1, FontSel8, AlignRight, ColRed);
    // An empty second line is skipped, leaving a one-line title.
    if (line2[0] != '\0') DrawString(158, 11, line2, FontSel8, AlignRight, ColRed);
    DrawHLine(0, 159, 25, ColWhite);
}

void DrawKnobIcon() {
    // The arc is centred at y 132, below the soft-key frame's bottom at 127, so only its top
    // shows; an arrowhead caps each end.
    DrawArc(80, 132, 20, 220, 320, ColWhite);
    static const ColumnRun leftFill[] = {{61, 118, 119}, {68, 122, 122}, {62, 119, 125}, {63, 119, 124},
                                         {64, 120, 124}, {65, 121, 123}, {66, 121, 123}, {67, 121, 123}};
    DrawArrowhead(60, 117, 70, 122, 62, 126, leftFill);
    static const ColumnRun rightFill[] = {{92, 122, 122}, {93, 122, 122}, {99, 119, 119}, {94, 121, 123},
                                          {95, 121, 123}, {96, 120, 124}, {97, 120, 124}, {98, 119, 123}};
    DrawArrowhead(90, 122, 100, 117, 98, 126, rightFill);
}

// A kind other than the three named keys still draws the frame and the knob, but no left label.
void DrawSoftKeys(uint8_t kind) {
    DrawSoftKeyFrame();
    const char* label = nullptr;
    switch (kind) {
        case SoftKeyExit: label = "EXIT"; break;
        case SoftKeyBack: label = "BACK"; break;
        case SoftKeyDone: label = "DONE"; break;
        default: break;
    }
    if (label) DrawString(LeftLabelX, SoftKeyLabelY, label, FontSel8, AlignCentre, ColWhite);
    DrawKnobIcon();
}

void DrawNoYesKeys() {
    DrawSoftKeyFrame();
    DrawString(LeftLabelX, SoftKeyLabelY, "NO", FontSel8, AlignCentre, ColWhite);
    DrawString(RightLabelX, SoftKeyLabelY, "YES", FontSel8, AlignCentre, ColWhite);
}

void DrawMenuRow(int8_t row, const char* label, const char* value) {
    if (!VisibleRow(row)) return;
    const bool selected = row + MenuTop == MenuCursor;
    // While the row is being edited, only its value stays red, which shows that the knob now
    // changes the value instead of moving the cursor.
    DrawString(0, RowY(row), label, FontSel8, AlignLeft, selected && MenuEditing == 0 ? ColRed : ColWhite);
    DrawString(TextEndX, RowY(row), value, FontSel8, AlignLeft, selected ? ColRed : ColWhite);
}

void DrawLabelEditRow(int8_t row, const char* label, const char* text) {
    if (!VisibleRow(row)) return;
    const bool selected = row + MenuTop == MenuCursor;
    const uint8_t colour = selected && MenuEditing == 0 ? ColRed : ColWhite;
    DrawString(0, RowY(row), label, FontSel8, AlignLeft, colour);
    DrawString(TextEndX, RowY(row), text, FontSel8, AlignLeft, colour);
    if (!selected || MenuEditing == 0) return;

    // Drawn again character by character so the one being edited shows in red.
    int16_t x = TextStartX;
    for (uint8_t i = 0; i < 6 && text[i] != '\0'; ++i) {
        const char one[2] = {text[i], '\0'};
        // DrawString returns the x where the next character starts; at most six characters are
        // redrawn.
        x = DrawString(x, RowY(row), one, FontSel8, AlignLeft, i == EditCharIndex ? ColRed : ColWhite);
    }
}

void DrawMenuLine(int8_t row, const char* text, uint8_t colour) {
    if (!VisibleRow(row)) return;
    DrawString(0, RowY(row), text, FontSel8, AlignLeft, colour);
}

// The track runs from y 30 to 106, 76 px. s is the thumb height in tenths of a pixel: with 4 items
// s = 190, and cursor 2 gives top (380 + 300) / 10 = 68 and bottom 68 + 19 = 87.
void DrawScrollBar(uint8_t cursor, uint8_t count) {
    DrawVLine(30, 106, 156, ColWhite);
    if (count == 0) return;  // an empty list has no thumb
    const int s = 760 / count;
    const int top = (s * cursor + 300) / 10;
    const int bottom = top + s / 10;
    FillRect(153, int16_t(top), 159, int16_t(bottom), ColWhite);
}

void DrawStepLabel(uint8_t item) {
    static const char* const texts[4] = {"X1", "X10", "X100", "X1000"};
    DrawStepText(item, texts);
}

void DrawTenthsStepLabel(uint8_t item) {
    static const char* const texts[4] = {"X0.1", "X1.0", "X10.0", "X100.0"};
    DrawStepText(item, texts);
}

// Cursor 6 gives MenuTop 2, which puts the cursor on visible row 4, the bottom one.
void ScrollMenuToCursor() { MenuTop = MenuCursor >= 5 ? uint8_t(MenuCursor - 4) : 0; }

// MenuTop goes to 0 whatever the cursor is; a screen that calls ScrollMenuToCursor on each pass
// brings a deep cursor into view.
void EnterMenuScreen(uint8_t cursor) {
    PendingCode = 0;
    MenuEditing = 0;
    MenuCursor = cursor;
    MenuTop = 0;
    EditStep = 1;
}

// Leaving the menus is where SaveSettings writes the edited settings; the menu state is reset for
// the next visit.
void ReturnToRunScreen() {
    ScreenHandler = RunScreen;
    MenuEditing = 0;
    MenuCursor = 0;
    MenuTop = 0;
    EditStep = 1;
    SaveSettings();
}

// The sum is formed in 64 bits, so a value near the int32_t limits cannot overflow before the
// compare. A step past a bound lands on the far bound rather than wrapping by the remainder: 98500
// + 1000 with high 99000 gives low.
int32_t EditNumeric(int32_t value, bool up, int32_t low, int32_t high) {
    const int64_t step = CheckedEditStep();
    if (up) return int64_t(value) + step > high ? low : int32_t(value + step);
    return int64_t(value) - step < low ? high : int32_t(value - step);
}

uint8_t EditToggle(uint8_t value) { return value == 0 ? 1 : 0; }

// A value found beyond last is brought back into range in the direction turned.
uint8_t EditEnumeration(uint8_t value, bool up, uint8_t last) {
    // With last 3: 3 up gives 0, 0 down gives 3, 7 up gives 0 and 7 down gives 3.
    if (up) return value >= last ? 0 : uint8_t(value + 1);
    return value == 0 || value > last ? last : uint8_t(value - 1);
}

char EditLabelCharacter(char c, bool up) {
    constexpr uint8_t first = 32, last = 126;
    const uint8_t code = uint8_t(c);
    // A character outside 32..126, such as a zero byte, becomes a space on plus and '~' on minus.
    if (up) return char(code >= last || code < first ? first : code + 1);
    return char(code <= first || code > last ? last : code - 1);
}

void CycleEditStep() {
    const uint16_t step = CheckedEditStep();
    // A step of 1000 goes back to 1; any other step is multiplied by ten.
    EditStep = step >= 1000 ? 1 : uint16_t(step * 10);
}
