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
    // The names of the numbers 0, 1, ... as the setup screens show them (SINGLE, DUAL,
    // ROTOR), up to a nullptr; nullptr for a value without names.
    const char* const* names = nullptr;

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
    // The name of a number, or nullptr; and the number of a name (compared without case).
    const char* NameOf(int64_t number) const;
    bool NumberNamed(const std::string& name, int64_t& number) const;
    // The number as messages show it: its name when it has one.
    std::string Shown(int64_t number) const;
    // What the value holds, e.g. "unsigned 8-bit: SINGLE (0), DUAL (1), ROTOR (2)".
    std::string Description() const;
};

// The value with this name (compared without case), or nullptr.
const StateValue* StateValueNamed(const std::string& name);
// The index-th value, in the order a snapshot writes them; nullptr past the last.
const StateValue* StateValueAt(size_t index);
// A few names for messages about unknown ones.
extern const char StateNameExamples[];
// Every name with what it holds, one a line, for --list-names.
std::string StateNamesList();

// Of the candidates (up to a nullptr), the one nearest to word when it is near enough to be
// a slip of the keyboard, compared without case; a dotted word also matches its last part
// (Channel1.Mode suggests Mode). nullptr when none is.
const char* NearestName(const std::string& word, const char* const* candidates);
