// qtr5-scenario over many files: the results of parallel runs in command-line order, the
// JUnit report, --quiet, and the orderly stop on SIGINT and SIGTERM through a pipe.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/lcd_png.h"
#include "scenario/runner.h"
#include "tests/scenario/run_main.h"

namespace fs = std::filesystem;

namespace {

// Fixture that runs the program either in this process through RunMain or as its own process
// through Spawn, each test in a fresh temporary folder named after the process id and the test.
class RunnerProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qtr5-runner-program-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears anything left by an earlier run that stopped before TearDown.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        // Creates the parent folders so that names such as "set/a_slow.scn" can be written.
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }

    // RunMain fills out_ and err_ with what the in-process run printed.
    int Run(const std::vector<std::string>& args) { return RunMain(args, out_, err_); }

    // The program itself with stdout and stderr into pipes; signal goes to it once ready()
    // holds, which may look at the output so far. Returns its exit status.
    int Spawn(const std::vector<std::string>& args, const std::function<bool()>& ready, int signal) {
        int outPipe[2], errPipe[2];
        // Returns -1 before forking when either pipe cannot be made.
        if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return -1;
        const pid_t pid = fork();
        // In the child, stdout and stderr go into the write ends, all four original descriptors
        // are closed, and the program built at QTR5_SCENARIO_PROGRAM is executed; _exit(127) is
        // reached only when execv fails and skips this process's exit handlers.
        if (pid == 0) {
            dup2(outPipe[1], STDOUT_FILENO);
            dup2(errPipe[1], STDERR_FILENO);
            close(outPipe[0]), close(outPipe[1]), close(errPipe[0]), close(errPipe[1]);
            std::vector<char*> argv{const_cast<char*>(QTR5_SCENARIO_PROGRAM)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        // The parent closes its copies of the write ends; otherwise read would never see end of
        // file after the child exits.
        close(outPipe[1]), close(errPipe[1]);
        out_.clear(), err_.clear();
        pollfd fds[] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        bool sent = false;
        const auto start = std::chrono::steady_clock::now();
        // open counts the pipes not yet at end of file; the loop ends when both are, which happens
        // when the child and anything it started have closed them.
        for (int open = 2; open > 0;) {
            // After a minute without a signal sent the child is killed, and signal is set to 0 so
            // the check after waitpid fails with the output so far.
            if (!sent && std::chrono::steady_clock::now() - start > std::chrono::minutes(1)) {
                kill(pid, SIGKILL);  // never saw what it waits for: fails below
                sent = true;
                signal = 0;
            }
            // The one-second timeout lets the deadline and ready() be checked even when nothing is
            // written; an interrupted poll simply goes round again.
            if (poll(fds, 2, 1000) < 0 && errno != EINTR) break;
            for (pollfd& f : fds) {
                // Closed descriptors are set to -1, which poll ignores and this loop skips.
                if (f.fd < 0 || !f.revents) continue;
                char buffer[4096];
                const ssize_t got = read(f.fd, buffer, sizeof buffer);
                // A read of 0 (end of file) or an error closes that pipe and takes it off the
                // count.
                if (got <= 0) {
                    close(f.fd);
                    f.fd = -1;
                    --open;
                    continue;
                }
                (f.fd == outPipe[0] ? out_ : err_).append(buffer, size_t(got));
            }
            // ready() sees the output gathered so far and is asked after every round until the
            // signal has been sent once.
            if (!sent && ready()) {
                kill(pid, signal);
                sent = true;
            }
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_NE(signal, 0) << "never ready" << "\nstdout:\n" << out_ << "\nstderr:\n" << err_;
        // Reported as a shell reports it: the exit code, or 128 plus the signal number when a
        // signal ended the child, so SIGKILL shows as 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    fs::path dir_;
    std::string out_, err_;
};

// Cuts everything from the last " in " on, dropping the elapsed time at the end of the summary so
// two runs can be compared as text.
std::string WithoutTime(const std::string& out) {
    const size_t in = out.rfind(" in ");
    return in == std::string::npos ? out : out.substr(0, in);
}

TEST_F(RunnerProgramTest, ParallelRunsPrintInCommandLineOrderAndReportJUnit) {
    // The slow file first, so that the quick ones behind it finish before it.
    Write("set/a_slow.scn", "rpm1 35400\non\npass 3000\nshot slow.png\n");
    Write("set/b_fails.scn", "on\npass\nexpect Rpm1 = 1\n");
    Write("set/c_bad.scn", "on\nrpm1 <x>&y\n");
    Write("set/d_quick.scn", "on\npass 2\n");
    Write("set/notes.txt", "not a scenario");
    const std::string extra = Write("extra.scn", "rpm1 35400\non\npass 2\nexpect lamp dark\n");
    const std::string set = (dir_ / "set").string(), report = (dir_ / "report.xml").string();

    // Status 2 as one file is malformed; the same run with one job and with four must print the
    // same lines.
    EXPECT_EQ(Run({"-j", "1", set, extra}), 2);
    const std::string out1 = out_, err1 = err_;
    EXPECT_EQ(Run({"--jobs", "4", "--junit", report, set, extra}), 2);
    EXPECT_EQ(WithoutTime(out_), WithoutTime(out1));
    EXPECT_EQ(err_, err1);
    // notes.txt is skipped, giving five scenarios; the malformed file gets no result line on
    // stdout, only its count in the summary.
    EXPECT_EQ(WithoutTime(out_), "ok   " + set + "/a_slow.scn (3000 passes)\n"
                                 "FAIL " + set + "/b_fails.scn (1 passes)\n"
                                 "ok   " + set + "/d_quick.scn (2 passes)\n"
                                 "FAIL " + extra + " (2 passes)\n"
                                 "5 scenarios: 2 passed, 2 failed, 1 malformed");
    // The malformed file's error comes first on stderr, then the failures in command-line order.
    EXPECT_EQ(err_, set + "/c_bad.scn:2: expected a slider value 1..100000, found \"<x>&y\"\n" +
                          set + "/b_fails.scn:3: expected Rpm1 = 1, found 0\n" + extra +
                          ":4: expected lamp dark, found bright\n");
    // The JUnit checker program is given the report and the counts it must find in it; status 0
    // means they match.
    const std::string check = std::string(QTR5_CHECK_JUNIT) + " " + report + " 5 2 1 0";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
    std::ifstream in(report);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The message attribute must hold the error with its quotes, angle brackets and ampersand
    // written as XML entities.
    EXPECT_NE(xml.find("message=\"" + set + "/c_bad.scn:2: expected a slider value 1..100000, found "
                                             "&quot;&lt;x&gt;&amp;y&quot;\""),
              std::string::npos)
        << xml;

    // --quiet keeps the failures and the summary.
    EXPECT_EQ(Run({"--quiet", "-j", "3", set, extra}), 2);
    // --quiet drops the ok lines and keeps the FAIL lines and the summary; stderr is the same as
    // without it.
    EXPECT_EQ(WithoutTime(out_), "FAIL " + set + "/b_fails.scn (1 passes)\nFAIL " + extra + " (2 passes)\n" +
                                     "5 scenarios: 2 passed, 2 failed, 1 malformed");
    EXPECT_EQ(err_, err1);

    EXPECT_EQ(Run({"-j", "0", extra}), 2);
    // Zero jobs is outside 1..1024, a usage error with a hint to --help.
    EXPECT_EQ(err_, "qtr5-scenario: expected a number of jobs 1..1024 after -j, found \"0\"\n"
                    "Try 'qtr5-scenario --help'.\n");
    EXPECT_EQ(Run({"--junit"}), 2);
    EXPECT_EQ(err_.substr(0, err_.find('\n')), "qtr5-scenario: --junit needs a file name");
}

TEST_F(RunnerProgramTest, SignalsStopAtTheNextPassAndKeepWhatWasEarned) {
    // Pictures are written over and over while the signal may come: none may be left half
    // written, and every result finished before it must be in the pipe.
    std::string pictures = "rpm1 35400\non\n";
    // Forty shots at scale 16, each followed by 20 passes, keep pictures being written when the
    // signal may arrive; hours 1000 after them keeps the scenario from finishing first.
    for (int i = 0; i < 40; ++i) pictures += "shot big.png 16\npass 20\n";
    const std::string shots = Write("shots.scn", pictures + "hours 1000\n");
    const std::string quick = Write("quick.scn", "on\npass 3\n");
    const std::string hours = Write("hours.scn", "on\nhours 1000\n");

    // SIGINT with two at a time, once the pictures are being written: the quick file's line
    // is earned, the other is stopped.
    const auto writing = [&] { return out_.find("ok   " + quick) != std::string::npos && fs::exists(dir_ / "big.png"); };
    // 130 is the status for SIGINT; the second quick file is never reported as ok.
    EXPECT_EQ(Spawn({"-j", "2", quick, shots, quick}, writing, SIGINT), 130);
    // The output must start with quick's ok line, earned before the signal, and still end with a
    // summary.
    EXPECT_EQ(out_.rfind("ok   " + quick + " (3 passes)\n", 0), 0u) << out_;
    EXPECT_NE(out_.find("3 scenarios: "), std::string::npos) << out_;
    EXPECT_NE(err_.find("stopped at " + shots + ":"), std::string::npos) << err_;
    // No file with .tmp in its name may be left in the folder after the stop.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    if (fs::exists(dir_ / "big.png")) {
        RgbPicture picture;
        std::string error;
        EXPECT_TRUE(ReadPng((dir_ / "big.png").string(), picture, error)) << error;
        // A picture that exists must read as a whole PNG, 160 pixels wide scaled 16 times.
        EXPECT_EQ(picture.width, 160 * 16);
    }

    // SIGTERM one at a time, once the long step shows its progress: it stops there.
    const auto showing = [&] { return err_.find(hours + ":2  ") != std::string::npos; };
    EXPECT_EQ(Spawn({"--progress", "-j", "1", quick, hours}, showing, SIGTERM), 143);
    EXPECT_EQ(WithoutTime(out_), "ok   " + quick + " (3 passes)\n2 scenarios: 1 passed, 0 failed, 0 malformed, "
                                                    "1 stopped or not run");
    // Carriage returns and escape sequences of the progress display may only appear on stderr.
    EXPECT_EQ(out_.find_first_of("\r\x1b"), std::string::npos) << "progress on stdout";
    EXPECT_NE(err_.find("\r" + hours + ":2  0:"), std::string::npos) << err_;
    EXPECT_NE(err_.find(" of 1000:00:00 instrument time"), std::string::npos) << err_;
    // Carriage return and erase-to-end-of-line clear the progress line before the stop is
    // reported.
    EXPECT_NE(err_.find("\r\x1b[Kstopped at " + hours + ":2\n"), std::string::npos) << err_;
}

}  // namespace
