/*
 * Checks that what a ScenarioRecorder writes, while a seeded random person drives an
 * InstrumentSession, replays through the runner's whole program to the very same state.
 * RecordedPerson applies each random input to the session and reports it to the recorder in the
 * order a host would. ExpectWholeState then appends one expect line for every state value, so a
 * replay passes only if it reproduces all of them. RecorderTest writes the text to a per-test
 * temporary file and runs ScenarioMain on it, keeping the status and everything printed.
 * Recordings from program start, from the middle of a session and without End are each replayed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "scenario/recorder.h"
#include "scenario/runner.h"
#include "scenario/session.h"
#include "scenario/state_names.h"

namespace fs = std::filesystem;

namespace {

// A person at a host: random inputs, passes and clock events, each also told to the recorder
// as a host tells it.
class RecordedPerson {
  public:
    // Seeding the Mersenne Twister makes the action sequence, and so each recording, the same on
    // every run.
    RecordedPerson(InstrumentSession& session, uint32_t seed) : session_(session), random_(seed) {}

    void Act(ScenarioRecorder* recorder, int actions) {
        for (int i = 0; i < actions; ++i) {
            // Weights out of 100: 55 for pass bursts, 25 for clicks, 12 for clock bursts, 4 for
            // slider moves, 1 for a zavo toggle, then 2 for on; the last value, 99, switches off
            // only while the instrument runs and switches on otherwise.
            const uint32_t action = random_() % 100;
            if (action < 55) {
                // Up to six passes; the loop stops at the first pass the session refuses, and a
                // pass is told to the recorder only after it succeeded, so the recording holds
                // only passes the session made.
                for (uint32_t n = 1 + random_() % 6; n > 0 && session_.Pass(); --n)
                    if (recorder) recorder->Pass();
            } else if (action < 80) {
                const uint8_t key = uint8_t(1 + random_() % 5);
                // The click is recorded before the session takes it, together with whether the
                // instrument was running at that moment.
                if (recorder) recorder->Click(key, session_.Running());
                session_.Click(key);
            } else if (action < 92) {
                for (uint32_t n = 1 + random_() % 30; n > 0; --n) {
                    session_.ClockEvent();
                    if (recorder) recorder->Clock();
                }
            } else if (action < 96) {
                const int channel = 1 + int(random_() % 2);
                const int32_t value = int32_t(1 + random_() % 40000);
                session_.SetSlider(channel, value);
                if (recorder) recorder->Slider(channel, value);
            } else if (action < 97) {
                // The box is toggled first and the recorder is given the value read back from the
                // session.
                session_.SetZavoBox(!session_.ZavoBox());
                if (recorder) recorder->Zavo(session_.ZavoBox());
            } else if (action < 99 || !session_.Running()) {
                session_.SwitchOn();
                if (recorder) recorder->On();
            } else {
                session_.SwitchOff();
                if (recorder) recorder->Off();
            }
        }
    }

  private:
    InstrumentSession& session_;
    std::mt19937 random_;
};

// Checks of every state value as the session holds it, so a replay must match all of it.
std::string ExpectWholeState() {
    std::string checks;
    // StateValueAt returns null past the last value, which ends the loop; text values are written
    // in double quotes and numbers in decimal.
    for (size_t i = 0; const StateValue* v = StateValueAt(i); ++i)
        checks += std::string("expect ") + v->name + " = " +
                  (v->IsText() ? "\"" + v->Text() + "\"" : std::to_string(v->Number())) + "\n";
    return checks;
}

class RecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and separate tests from writing
        // the same file.
        path_ = (fs::temp_directory_path() /
                 ("qtr5-recorder-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".scn"))
                    .string();
    }
    void TearDown() override { fs::remove(path_); }

    // Replays a recording in the runner: its status, with what it printed.
    int Replay(const std::string& text) {
        // The temporary ofstream is destroyed at the end of this statement, which flushes and
        // closes the file before the runner opens it.
        std::ofstream(path_) << text;
        std::string a0 = "qtr5-scenario", a1 = path_;
        // Two arguments, the program name and the path, as a shell would pass them.
        char* argv[] = {a0.data(), a1.data()};
        std::ostringstream out, err;
        const int status = ScenarioMain(2, argv, out, err);
        printed_ = out.str() + err.str();
        return status;
    }

    std::string path_, printed_;
};

TEST_F(RecorderTest, ASessionFromProgramStartReplaysExactlyAndAChangedPictureFails) {
    std::string text;
    {
        // The block ends the session and the recorder before the text is inspected.
        InstrumentSession session;
        ScenarioRecorder recorder([&](const std::string& lines) { text += lines; });
        // Running state from the session, both sliders at 1 and the zavo box off: the values the
        // test expects need no set lines to carry.
        recorder.Begin("Recorded by a test", session.Running(), 1, 1, false);
        RecordedPerson(session, 7).Act(&recorder, 3000);
        recorder.End(session.LampBright());
        text += ExpectWholeState();
    }
    // rfind with position 0 only matches at the start, so this checks the header and the
    // passes-per-clock 0 line come first.
    EXPECT_EQ(text.rfind("# Recorded by a test\npasses-per-clock 0\n", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find("\nclick "), std::string::npos);
    EXPECT_NE(text.find("\nexpect lcd "), std::string::npos);
    EXPECT_EQ(text.find("\nset "), std::string::npos) << "nothing to carry from program start";
    ASSERT_EQ(Replay(text), 0) << printed_;

    // The ending checks are real: another picture fails them.
    const size_t lcd = text.rfind("expect lcd ") + 11;
    std::string changed = text;
    // The character flips between '0' and '1'; any other character becomes '0', which still
    // differs from what was recorded.
    changed[lcd] = changed[lcd] == '0' ? '1' : '0';
    EXPECT_EQ(Replay(changed), 1);
    EXPECT_NE(printed_.find("expected the LCD with checksum"), std::string::npos) << printed_;
}

TEST_F(RecorderTest, ARecordingStartedMidSessionCarriesTheWholeState) {
    // Each seed leaves the instrument in other menus, timers, blink and second phases.
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        std::string text;
        {
            InstrumentSession session;
            RecordedPerson person(session, seed);
            // The first 2000 actions are not recorded, so Begin sees whatever menus, sliders and
            // power state they left.
            person.Act(nullptr, 2000);
            ScenarioRecorder recorder([&](const std::string& lines) { text += lines; });
            recorder.Begin("mid-session", session.Running(), session.Slider(1), session.Slider(2), session.ZavoBox());
            person.Act(&recorder, 400);
            recorder.End(session.LampBright());
            text += ExpectWholeState();
        }
        // A mid-session start must carry the state it begins in as set lines.
        EXPECT_NE(text.find("\nset "), std::string::npos) << "seed " << seed;
        EXPECT_EQ(Replay(text), 0) << "seed " << seed << "\n" << printed_;
    }
}

TEST_F(RecorderTest, ACutRecordingIsAScenarioUpToItsLastInput) {
    std::string text;
    InstrumentSession session;
    ScenarioRecorder recorder([&](const std::string& lines) { text += lines; });
    // Power off, both sliders at 1 and the box off are handed to Begin directly, as for a session
    // just created.
    recorder.Begin("cut", false, 1, 1, false);
    RecordedPerson(session, 11).Act(&recorder, 500);
    // No End: the program was killed. Whatever was written parses and runs.
    EXPECT_EQ(Replay(text), 0) << printed_;
}

}  // namespace
