// The instrument's state values that a scenario can check by name, such as Rpm1,
// FlightMinutes or Channel1.HighAlarm.
#pragma once
#include <cstdint>
#include <string>

struct StateValue {
    const char* name;
    enum Kind : uint8_t { Unsigned8, Unsigned16, Signed16, Signed32, Unsigned32, Label, Digits } kind;
    const void* address;

    bool IsText() const { return kind == Label || kind == Digits; }
    int64_t Number() const;    // numeric kinds
    std::string Text() const;  // Label: the six characters; Digits: the six entry digits, e.g. "012340"
};

// The value with this name (compared without case), or nullptr.
const StateValue* StateValueNamed(const std::string& name);
// A few names for messages about unknown ones.
extern const char StateNameExamples[];
