// RPM SETUP: the instrument mode and the two channel setup lists.
#include <cstdio>

#include "graphics/lcd.h"
#include "instrument/state.h"
#include "menus/menus.h"

namespace {

using FieldEditor = void (*)(uint8_t fieldId, uint8_t item);

// The ids name the field an editor changes, apart from its position. Rows come and go with the
// mode, the units and the data source, so a row index alone cannot say which field it is.
enum : uint8_t {
    FieldDisplayUnits = 1,
    FieldDisplayMax,
    FieldDisplayMin,
    FieldRpm100,
    FieldLowAlarmOn,
    FieldLowAlarm,
    FieldLowCaution,
    FieldHighCaution,
    FieldHighAlarmOn,
    FieldHighAlarm,
    FieldPulsesPerRev,
    FieldIncrement,
    FieldLabel,
    FieldDataSource,
    FieldZavoAddress,
    FieldGaugeStyle,
};

// Which step label a row shows under the cursor: none, X1..X1000 for whole numbers, or
// X0.1..X100.0 for tenths.
enum class Step : uint8_t { None, Whole, Tenths };

// One walk over a channel list: n counts the rows shown so far.
struct ChannelList {
    // Called for every row with its field id and index; it acts only on the row under the cursor.
    FieldEditor editor;
    uint8_t n;
};

// Draws row n at screen row n − MenuTop, lets the editor apply the pending key, then draws the
// step label and moves n on. The editor runs after the row is drawn, so a value changed by this
// key appears on the next pass.
void ShowRow(ChannelList& list, uint8_t fieldId, const char* label, const char* value, Step step,
             FieldEditor editor) {
    const int8_t row = static_cast<int8_t>(list.n - MenuTop);
    if (fieldId == FieldLabel)
        DrawLabelEditRow(row, label, value);
    else
        DrawMenuRow(row, label, value);
    editor(fieldId, list.n);
    if (step == Step::Whole) DrawStepLabel(list.n);
    if (step == Step::Tenths) DrawTenthsStepLabel(list.n);
    ++list.n;
}

void ShowRow(ChannelList& list, uint8_t fieldId, const char* label, const char* value, Step step = Step::None) {
    ShowRow(list, fieldId, label, value, step, list.editor);
}

// Whole numbers always get the X1..X1000 label; the cast makes the value match %ld on any width of
// long.
void ShowNumberRow(ChannelList& list, uint8_t fieldId, const char* label, int32_t value) {
    char text[12];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    ShowRow(list, fieldId, label, text, Step::Whole);
}

// The pass shared by both channel lists; entry is the channel's row on RPM SETUP.
void ChannelSetupPass(const RpmChannel& channel, FieldEditor editor, const char* title, uint8_t entry) {
    const InstrumentSettingsRecord& s = InstrumentSettings;
    DrawScreenTitle(title, "SETUP");
    // Done before the rows are drawn, so the screen rows that ShowRow computes already follow the
    // cursor.
    ScrollMenuToCursor();

    // Decided once: an edit of DISPLAY shows fully from the next pass on.
    const bool percent = channel.DisplayUnits == UnitsPercent;
    ChannelList list{editor, 0};
    char text[12];

    ShowRow(list, FieldDisplayUnits, "DISPLAY: ", percent ? "PERCENT" : "RPM");
    if (s.Mode == ModeSingle)
        ShowRow(list, FieldGaugeStyle, "STYLE: ", OptionText(GaugeStyleText, s.GaugeStyle), Step::None, EditChannel1Field);
    // Percent display adds RPM 100% as the second or third row, which shifts every row after it.
    if (percent) ShowNumberRow(list, FieldRpm100, "RPM 100%: ", channel.Rpm100);
    ShowNumberRow(list, FieldDisplayMax, "DISPLAY MAX: ", channel.DisplayMax);
    ShowNumberRow(list, FieldDisplayMin, "DISPLAY MIN: ", channel.DisplayMin);
    ShowRow(list, FieldHighAlarmOn, "HIGH ALARM: ", OptionText(OffOnText, channel.HighAlarmOn));
    ShowNumberRow(list, FieldHighAlarm, "HIGH ALARM: ", channel.HighAlarm);
    ShowNumberRow(list, FieldHighCaution, "HIGH CAUTION:", channel.HighCaution);
    ShowNumberRow(list, FieldLowCaution, "LOW CAUTION:", channel.LowCaution);
    ShowRow(list, FieldLowAlarmOn, "LOW ALARM: ", OptionText(OffOnText, channel.LowAlarmOn));
    ShowNumberRow(list, FieldLowAlarm, "LOW ALARM: ", channel.LowAlarm);
    // PulsesPerRevX10 holds tenths: 25 shows as 2.5.
    std::snprintf(text, sizeof text, "%.1f", channel.PulsesPerRevX10 * 0.1);
    ShowRow(list, FieldPulsesPerRev, "PULSES/REV: ", text, Step::Tenths);
    if (channel.DisplayUnits == UnitsRpm) ShowRow(list, FieldIncrement, "INCREMENT:", OptionText(IncrementText, channel.Increment));
    // Rotor mode hides the label row.
    if (s.Mode != ModeRotor) ShowRow(list, FieldLabel, "LABEL: ", channel.Label);
    ShowRow(list, FieldDataSource, "DATA: ", OptionText(DataSourceText, channel.DataSource));
    if (channel.DataSource == SourceZavo) {
        // ZavoAddress is kept as 0..3 and shown as 1..4.
        std::snprintf(text, sizeof text, "%d", s.ZavoAddress + 1);
        ShowRow(list, FieldZavoAddress, "ZAVO ADDRESS: ", text);
    }

    // The thumb is sized by the rows actually shown, which vary with the mode, the units and the
    // data source.
    DrawScrollBar(MenuCursor, list.n);
    DrawSoftKeys(SoftKeyBack);

    switch (PendingKey) {
    case KeyLeft:
        ScreenHandler = RpmSetupScreen;
        EnterMenuScreen(entry);
        break;
    // KeyRight cycles the step, whatever row is selected and whether or not it is being edited.
    case KeyRight:
        CycleEditStep();
        break;
    case KeyPlus:
        if (MenuEditing == 0) {
            // The editors have already seen this key during ShowRow, so the knob moves the cursor
            // only when no field is being edited. The cursor wraps over the list.n rows shown, and
            // a cursor left past the end after rows vanish goes to 0 on plus; EditStep returns to
            // 1 on each move.
            MenuCursor = MenuCursor >= list.n - 1 ? 0 : MenuCursor + 1;
            EditStep = 1;
        }
        break;
    case KeyMinus:
        if (MenuEditing == 0) {
            MenuCursor = MenuCursor == 0 ? list.n - 1 : MenuCursor - 1;
            EditStep = 1;
        }
        break;
    default:
        break;
    }
    PendingKey = KeyNone;
}

// Every whole-number field tops out at 99000, and only the lower bound differs: 100 for DISPLAY
// MAX, RPM 100% and the high limits, 0 for the rest.
void EditWhole(int32_t& value, bool up, int32_t low) { value = EditNumeric(value, up, low, 99000); }

// The editor of both channels; only channel 1's knows the instrument-wide style.
void EditChannelField(RpmChannel& channel, uint8_t fieldId, uint8_t item, bool knowsStyle) {
    if (PendingKey == KeyNone || item != MenuCursor) return;
    // The first push starts editing. On the label, each further push steps to the next of six
    // characters (index 0..5), and the push after the sixth stops editing; other fields stop
    // editing on the second push.
    if (PendingKey == KeyPush) {
        if (MenuEditing == 0) {
            MenuEditing = 1;
            EditCharIndex = 0;
        } else if (fieldId == FieldLabel && EditCharIndex < 5) {
            ++EditCharIndex;
        } else {
            MenuEditing = 0;
        }
        return;
    }
    // Knob keys change the field only while it is being edited; KeyLeft and KeyRight are left to
    // ChannelSetupPass.
    if ((PendingKey != KeyPlus && PendingKey != KeyMinus) || MenuEditing != 1) return;

    const bool up = PendingKey == KeyPlus;
    InstrumentSettingsRecord& s = InstrumentSettings;
    switch (fieldId) {
    // Toggles ignore the direction turned.
    case FieldDisplayUnits: channel.DisplayUnits = EditToggle(channel.DisplayUnits); break;
    case FieldDisplayMax: EditWhole(channel.DisplayMax, up, 100); break;
    case FieldDisplayMin: EditWhole(channel.DisplayMin, up, 0); break;
    case FieldRpm100: EditWhole(channel.Rpm100, up, 100); break;
    case FieldLowAlarmOn: channel.LowAlarmOn = EditToggle(channel.LowAlarmOn); break;
    case FieldLowAlarm: EditWhole(channel.LowAlarm, up, 0); break;
    case FieldLowCaution: EditWhole(channel.LowCaution, up, 0); break;
    case FieldHighCaution: EditWhole(channel.HighCaution, up, 100); break;
    case FieldHighAlarmOn: channel.HighAlarmOn = EditToggle(channel.HighAlarmOn); break;
    case FieldHighAlarm: EditWhole(channel.HighAlarm, up, 100); break;
    case FieldPulsesPerRev:
        // Held in tenths, so the range is 0.1 to 500.0 pulses per revolution.
        channel.PulsesPerRevX10 = static_cast<int16_t>(EditNumeric(channel.PulsesPerRevX10, up, 1, 5000));
        break;
    case FieldIncrement: channel.Increment = EditEnumeration(channel.Increment, up, 4); break;
    case FieldLabel:
        channel.Label[EditCharIndex] = EditLabelCharacter(channel.Label[EditCharIndex], up);
        break;
    case FieldDataSource: channel.DataSource = EditToggle(channel.DataSource); break;
    // The address is instrument-wide, so both channels' rows edit the same value.
    case FieldZavoAddress: s.ZavoAddress = EditEnumeration(s.ZavoAddress, up, 3); break;
    case FieldGaugeStyle:
        // Channel 2's editor leaves the style alone.
        if (knowsStyle) s.GaugeStyle = EditToggle(s.GaugeStyle);
        break;
    default: break;
    }
}

}  // namespace

void RpmSetupScreen() {
    const uint8_t mode = InstrumentSettings.Mode;
    // The index of the last row: single mode has no second channel row.
    const uint8_t last = mode == ModeSingle ? 1 : 2;
    DrawScreenTitle("RPM", "SETUP");
    DrawMenuRow(0, "MODE: ", OptionText(ModeText, mode));
    DrawMenuLine(1, mode == ModeRotor ? "ENGINE RPM SETUP" : "RPM 1 SETUP", MenuCursor == 1 ? ColRed : ColWhite);
    if (mode != ModeSingle)
        DrawMenuLine(2, mode == ModeRotor ? "ROTOR RPM SETUP" : "RPM 2 SETUP", MenuCursor == 2 ? ColRed : ColWhite);
    DrawScrollBar(MenuCursor, last + 1);
    DrawSoftKeys(SoftKeyBack);

    // True only while the MODE row itself is being edited; the knob then changes the mode instead
    // of moving the cursor.
    const bool editingMode = MenuEditing == 1 && MenuCursor == 0;
    switch (PendingKey) {
    case KeyLeft:
        ScreenHandler = MainMenuScreen;
        EnterMenuScreen(0);
        break;
    case KeyPush:
        if (MenuCursor == 1) {
            ScreenHandler = Channel1SetupScreen;
            EnterMenuScreen(0);
        } else if (MenuCursor == 2) {
            ScreenHandler = Channel2SetupScreen;
            EnterMenuScreen(0);
        } else {
            // A push on MODE switches between editing the mode and moving the cursor.
            MenuEditing = MenuEditing == 0 ? 1 : 0;
        }
        break;
    case KeyPlus:
    case KeyMinus: {
        const bool up = PendingKey == KeyPlus;
        // The mode cycles over its three values; the rows that depend on it change on the next
        // pass.
        if (editingMode)
            InstrumentSettings.Mode = EditEnumeration(mode, up, 2);
        else if (MenuEditing == 0)
            MenuCursor = up ? (MenuCursor >= last ? 0 : MenuCursor + 1) : (MenuCursor == 0 ? last : MenuCursor - 1);
        break;
    }
    default:
        break;
    }
    PendingKey = KeyNone;
}

void Channel1SetupScreen() {
    // In rotor mode, channel 1 is titled ENGINE RPM.
    ChannelSetupPass(InstrumentSettings.Channel1, EditChannel1Field,
                     InstrumentSettings.Mode == ModeRotor ? "ENGINE RPM" : "RPM 1", 1);
}

void Channel2SetupScreen() {
    ChannelSetupPass(InstrumentSettings.Channel2, EditChannel2Field,
                     InstrumentSettings.Mode == ModeRotor ? "ROTOR RPM" : "RPM 2", 2);
}

void EditChannel1Field(uint8_t fieldId, uint8_t item) {
    EditChannelField(InstrumentSettings.Channel1, fieldId, item, true);
}

void EditChannel2Field(uint8_t fieldId, uint8_t item) {
    EditChannelField(InstrumentSettings.Channel2, fieldId, item, false);
}
