/*
 * Plays a parsed scenario against a host one step at a time. Advance runs instant steps itself and
 * returns what the host must do next: run a pass, give a clock event, yield after a power switch,
 * or stop. The host reports back through PassDone and ClockDone. The counters passesLeft_,
 * pressesLeft_ and clocksLeft_ hold the current step's progress, and the first failure, kept as a
 * FILE:LINE message, stops play.
 */
#include "scenario/player.h"

#include <cstdio>
#include <strings.h>

#include "graphics/lcd.h"
#include "instrument/state.h"
#include "scenario/invariants.h"
#include "scenario/lcd_checksum.h"

namespace {

constexpr int64_t ClocksPerSecond = 20;  // the clock ticks the instrument second every 20th event

// The clock events of a step that gives them.
int64_t StepClocks(const Step& step) {
    // For example, minutes 2 gives 2 x 60 x 20 = 2400 events, and a ramp gives its d.
    switch (step.kind) {
    case StepKind::Clock: return step.a;
    case StepKind::Seconds: return step.a * ClocksPerSecond;
    case StepKind::Minutes: return step.a * 60 * ClocksPerSecond;
    case StepKind::Hours: return step.a * 3600 * ClocksPerSecond;
    case StepKind::Ramp: return step.d;
    default: return 0;
    }
}

std::string Hex(uint32_t value) {
    char text[9];
    // Eight hex digits and the terminating NUL fill text exactly.
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// The slider before the clock event that leaves clocksLeft to go: FROM + (TO - FROM) x k / CLOCKS
// for the k-th event, rounded to the nearest whole value (halves away from FROM), so the
// steps are as equal as whole values allow and the last is TO itself.
int32_t RampValue(const Step& ramp, int64_t clocksLeft) {
    // Example: from 0 to 10 over 4 events gives 3, 5, 8, 10, and from 10 to 0 gives 7, 5, 2, 0.
    // Adding d to twice the numerator over twice d rounds in integers, and a negative span is
    // rounded on its magnitude.
    const int64_t k = ramp.d - clocksLeft + 1, span = ramp.c - ramp.b;
    const int64_t twice = 2 * span * k, denominator = 2 * ramp.d;
    const int64_t offset = span >= 0 ? (twice + ramp.d) / denominator : -((-twice + ramp.d) / denominator);
    return int32_t(ramp.b + offset);
}

std::string Found(const std::string& value) { return value; }

}  // namespace

const Step* ScenarioPlayer::CurrentStep() const { return current_; }

ScenarioPlayer::Progress ScenarioPlayer::StepProgress() const {
    if (!current_) return {};
    switch (current_->kind) {
    case StepKind::Pass: return {current_->a - passesLeft_, current_->a, false};
    // Each click of a press is followed by one pass, and a pass under way counts as not yet done:
    // press K 3 just after its first click gives 3 - 2 - 1 = 0.
    case StepKind::Press: return {current_->b - pressesLeft_ - (passesLeft_ > 0), current_->b, false};
    case StepKind::Clock:
    case StepKind::Seconds:
    case StepKind::Minutes:
    case StepKind::Hours:
    case StepKind::Ramp: return {StepClocks(*current_) - clocksLeft_, StepClocks(*current_), true};
    default: return {};
    }
}

void ScenarioPlayer::Fail(const std::string& message) {
    if (!failure_.empty()) return;
    const int line = current_ ? current_->line : 0;
    failure_ = scenario_.path + ":" + std::to_string(line) + ": " + message;
}

template <typename T>
bool ScenarioPlayer::Expect(bool met, const std::string& what, const T& found) {
    if (!met) Fail("expected " + what + ", found " + Found(found));
    return met;
}

ScenarioPlayer::Need ScenarioPlayer::Advance() {
    for (;;) {
        if (!failure_.empty()) return Need::Failed;
        if (passesLeft_ > 0) {
            if (host_.Running()) return Need::Pass;
            // The loop does not run while off: a clock event's passes are simply not there,
            // but a step that is nothing but passes cannot act.
            if (current_->kind == StepKind::Pass || current_->kind == StepKind::Press) {
                Fail("expected the instrument on (\"on\") for " + std::string(current_->kind == StepKind::Pass ? "pass" : "press") +
                     ", found it off");
                return Need::Failed;
            }
            // A clock step's passes are dropped while the instrument is off, but the clock event
            // still ends, so a movie gets its frame.
            passesLeft_ = 0;
            ClockEventEnded();
        }
        if (pressesLeft_ > 0) {
            // press K N: the next click, after the pass that took the last one.
            --pressesLeft_;
            // passesLeft_ = 1 gives this click its own pass before the next click.
            host_.Click(uint8_t(current_->a));
            passesLeft_ = 1;
            continue;
        }
        if (clocksLeft_ > 0) {
            // A ramp sets the slider before each of its events, and the last of these values is
            // TO.
            if (current_->kind == StepKind::Ramp) host_.SetSlider(int(current_->a), RampValue(*current_, clocksLeft_));
            return Need::Clock;
        }
        if (next_ >= scenario_.steps.size()) {
            current_ = nullptr;
            return Need::Finished;
        }
        current_ = &scenario_.steps[next_++];
        const Step& step = *current_;
        switch (step.kind) {
        case StepKind::Pass: passesLeft_ = step.a; break;
        case StepKind::Clock:
        case StepKind::Seconds:
        case StepKind::Minutes:
        case StepKind::Hours: clocksLeft_ = StepClocks(step); break;
        case StepKind::Ramp:
            // FROM is set at once, and the loop then sets the first step's value before the first
            // event.
            host_.SetSlider(int(step.a), int32_t(step.b));
            clocksLeft_ = StepClocks(step);
            break;
        // On and off return to the host before the next step so that it can act on the power
        // change.
        case StepKind::On: host_.SwitchOn(); return Need::Yield;
        case StepKind::Off: host_.SwitchOff(); return Need::Yield;
        default:
            if (!Do(step)) return Need::Failed;
        }
    }
}

void ScenarioPlayer::PassDone() {
    // When a clock event's passes run out the event ends; when a press's pass ends, the movie
    // takes a picture within the current slot.
    if (--passesLeft_ > 0) return;
    if (clockPasses_) ClockEventEnded();
    else if (current_ && current_->kind == StepKind::Press) host_.FrameDue(false);
}

void ScenarioPlayer::ClockDone() {
    --clocksLeft_;
    // Each clock event is followed by passesPerClock_ passes, and with none set the event ends at
    // once.
    passesLeft_ = passesPerClock_;
    clockPasses_ = true;
    if (passesLeft_ == 0) ClockEventEnded();
}

void ScenarioPlayer::ClockEventEnded() {
    // clockPasses_ is set only by ClockDone, so an event ends once and only after a clock.
    if (!clockPasses_) return;
    clockPasses_ = false;
    host_.FrameDue(true);
}

bool ScenarioPlayer::Do(const Step& step) {
    switch (step.kind) {
    case StepKind::Rpm1: host_.SetSlider(1, int32_t(step.a)); return true;
    case StepKind::Rpm2: host_.SetSlider(2, int32_t(step.a)); return true;
    case StepKind::Zavo: host_.SetZavoBox(step.a != 0); return true;
    case StepKind::Click:
    case StepKind::Press: {
        if (!host_.Running()) {
            // A click while off is discarded at "&On": as a step it could not act.
            Fail(std::string("expected the instrument on (\"on\") for ") +
                 (step.kind == StepKind::Press ? "press" : "click") + ", found it off");
            return false;
        }
        host_.Click(uint8_t(step.a));
        if (step.kind == StepKind::Press) {
            passesLeft_ = 1;
            // The first click is given here, and Advance gives the other b - 1, each one after the
            // pass that follows the click before it.
            pressesLeft_ = step.b - 1;
        }
        return true;
    }
    case StepKind::PassesPerClock: passesPerClock_ = step.a; return true;
    case StepKind::ExpectLamp:
        return Expect(host_.LampBright() == (step.a != 0), step.a ? "lamp bright" : "lamp dark",
                      std::string(host_.LampBright() ? "bright" : "dark"));
    case StepKind::ExpectScreen: {
        const char* name = ScreenName(ScreenHandler);
        return Expect(ScreenHandler == step.screen, std::string("screen ") + ScreenName(step.screen),
                      std::string(name ? name : "no known screen"));
    }
    case StepKind::ExpectValue: {
        const StateValue& v = *step.value;
        if (v.kind == StateValue::Screen) {
            const std::string shown = v.Text();
            // Screen values compare without regard to letter case.
            return Expect(strcasecmp(shown.c_str(), step.text.c_str()) == 0, std::string(v.name) + " = " + step.text, shown);
        }
        if (v.IsText()) {
            // Fewer entry digits than six compare the first ones: a code entry uses four.
            const std::string shown = v.Text().substr(0, step.text.size());
            return Expect(shown == step.text, std::string(v.name) + " = \"" + step.text + "\"", "\"" + shown + "\"");
        }
        return Expect(v.Number() == step.a, std::string(v.name) + " = " + v.Shown(step.a), v.Shown(v.Number()));
    }
    case StepKind::ExpectPixel: {
        // a is x and b is y; the buffer is row-major, LcdWidth bytes a row.
        const int shown = LcdBuffer[step.b * LcdWidth + step.a];
        return Expect(shown == step.c,
                      "pixel " + std::to_string(step.a) + " " + std::to_string(step.b) + " in colour " +
                          std::to_string(step.c),
                      "colour " + std::to_string(shown));
    }
    case StepKind::ExpectLcd: {
        const uint32_t shown = LcdChecksum();
        return Expect(shown == uint32_t(step.a), "the LCD with checksum " + Hex(uint32_t(step.a)), "checksum " + Hex(shown));
    }
    case StepKind::Set:
        if (step.value->IsText()) step.value->SetText(step.text);
        else step.value->SetNumber(step.a);
        return true;
    case StepKind::Shot:
    case StepKind::Compare:
    case StepKind::Movie:
    case StepKind::EndMovie:
    case StepKind::Atlas:
    case StepKind::AtlasSection:
    case StepKind::EndAtlas:
    case StepKind::Random: {
        std::string failure;
        // Random steps go to the host's Random and picture steps to its Picture; each reports its
        // own failure text, which Fail prefixes with FILE:LINE.
        if (step.kind == StepKind::Random ? host_.Random(step, failure) : host_.Picture(step, failure)) return true;
        Fail(failure);
        return false;
    }
    default: return false;  // the paced steps are started by Advance
    }
}
