// The instrument's state values that a scenario can check and set by name, such as Rpm1,
// FlightMinutes, Channel1.HighAlarm or ScreenHandler.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct StateValue {
    const char* name;
    enum Kind : uint8_t { Unsigned8, Unsigned16, Signed16, Signed32, Unsigned32, Label, Digits, Screen } kind;
    void* address;

    bool IsText() const { return kind == Label || kind == Digits || kind == Screen; }
    int64_t Number() const;    // numeric kinds
    std::string Text() const;  // Label: the six characters; Digits: the six entry digits, e.g. "012340";
                               // Screen: the routine's name, "none" for no routine
    // The lowest and highest number a numeric kind holds.
    int64_t Lowest() const;
    int64_t Highest() const;
    void SetNumber(int64_t value) const;  // within Lowest()..Highest()
    // A well-formed text (WellFormedText); false leaves the value alone.
    bool SetText(const std::string& text) const;
    // Whether text can be this value: six characters, one to six digits, or a screen name.
    bool WellFormedText(const std::string& text) const;
};

// The value with this name (compared without case), or nullptr.
const StateValue* StateValueNamed(const std::string& name);
// The index-th value, in the order a snapshot writes them; nullptr past the last.
const StateValue* StateValueAt(size_t index);
// A few names for messages about unknown ones.
extern const char StateNameExamples[];
