/*
 * Runs scenario files headlessly and reports the results. ScenarioMain parses the options and
 * reads and checks every file first, then runs the good ones either one after another or in forked
 * workers. Each file goes through RunOne, which builds a Runner whose loop answers the player's
 * needs with session passes and clock events and keeps a ProgressSlot up to date. Workers send
 * their ScenarioResult back through a pipe as bytes, and Printer releases the results in
 * command-line order. A SIGINT or SIGTERM caught while StopSignals is installed stops the step
 * under way, is passed on to the workers and sets the exit status.
 */
#include "scenario/runner.h"

#include <fcntl.h>
#include <getopt.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <ostream>
#include <sstream>

#include "qtr5_version.h"
#include "scenario/invariants.h"
#include "scenario/junit.h"
#include "scenario/picture_steps.h"
#include "scenario/player.h"
#include "scenario/progress.h"
#include "scenario/random_session.h"
#include "scenario/scenario_files.h"
#include "scenario/session.h"

namespace {

// The signal that asked the run to stop (SIGINT or SIGTERM), or 0. The step under way
// stops at its next pass, so what was earned is printed and no picture is left half written.
volatile sig_atomic_t StopSignal = 0;

// Only stores the signal number, the one thing the handler does; the run loops poll it.
void OnStopSignal(int signal) { StopSignal = signal; }

class StopSignals {
  public:
    StopSignals() {
        // Clears any stop left from an earlier call in the same process.
        StopSignal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no restart: a wait for the workers wakes up to pass the signal on
        // The earlier handlers are kept and put back by the destructor when ScenarioMain returns.
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    struct sigaction oldInt_ {}, oldTerm_ {};
};

using Seconds = std::chrono::duration<double>;
using WallClock = std::chrono::steady_clock;

// The runner's host of a scenario: a headless session as fast as it goes, pictures as PNG
// files and movies as GIF files.
class Runner : public ScenarioHost {
  public:
    // Stopped is a stop by signal, reported apart from a failure.
    enum class End : uint8_t { Passed, Failed, Stopped };

    // progress: where the run shows how far it is; tick: called now and then to draw it.
    Runner(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err,
           ProgressSlot& progress, const std::function<void()>& tick)
        : options_(options), err_(err), progress_(progress), tick_(tick), player_(scenario, *this),
          pictures_(scenario.path, options.update, options.outDir, out) {}

    // Each turn asks the player what it needs and supplies it. The stop signal is checked only
    // after a pass, a clock event or a yield has been handled, so a run stops between passes.
    End Run() {
        for (;;) {
            switch (player_.Advance()) {
            case ScenarioPlayer::Need::Pass:
                session_.Pass();
                // With --check, a broken invariant is handed to the player through Fail at this
                // pass; PassDone is still called afterwards.
                if (options_.check)
                    if (const char* broken = BrokenInvariant())
                        player_.Fail(std::string("invariant \"") + broken + "\" broken at pass " +
                                     std::to_string(session_.PassCount()));
                player_.PassDone();
                break;
            case ScenarioPlayer::Need::Clock:
                // The picture steps note the clock event, with the step it belongs to, before the
                // session delivers it.
                pictures_.NoteClock(player_.CurrentStep());
                session_.ClockEvent();
                player_.ClockDone();
                break;
            // The runner has nothing of its own to carry out, so the loop calls Advance again.
            case ScenarioPlayer::Need::Yield: break;
            case ScenarioPlayer::Need::Finished: return End::Passed;
            case ScenarioPlayer::Need::Failed:
                // A random step ended by the signal comes back from the player as Failed, but it
                // is reported as a stop.
                if (randomStopped_) return Stopped();
                err_ << player_.Failure() << "\n";
                return End::Failed;
            }
            if (StopSignal) return Stopped();
            Track();
        }
    }

    uint64_t Passes() const { return session_.PassCount(); }
    int StoppedLine() const { return stoppedLine_; }

    void SwitchOn() override {
        // The inputs at switch-on are handed to the picture steps before the session switches on.
        pictures_.Inputs().SwitchOn(session_.Slider(1), session_.Slider(2), session_.ZavoBox());
        session_.SwitchOn();
    }
    void SwitchOff() override { session_.SwitchOff(); }
    void SetSlider(int channel, int32_t value) override {
        pictures_.NoteSlider(channel, value, player_.CurrentStep());
        session_.SetSlider(channel, value);
    }
    void SetZavoBox(bool checked) override {
        pictures_.Inputs().Zavo(checked);
        session_.SetZavoBox(checked);
    }
    void Click(uint8_t key) override {
        pictures_.Inputs().Key(key);
        session_.Click(key);
    }
    bool Running() const override { return session_.Running(); }
    bool LampBright() const override { return session_.LampBright(); }

    bool Picture(const Step& step, std::string& failure) override { return pictures_.Do(step, failure); }
    void FrameDue(bool clockEvent) override { pictures_.FrameDue(clockEvent); }

    bool Random(const Step& step, std::string& failure) override {
        // step.a is the seed and step.b the pass count; after each pass the progress is updated,
        // and a pending stop signal ends the session early.
        const bool passed = RunRandomSession(session_, uint32_t(step.a), step.b, failure, [&](int64_t passes) {
            Show(step.line, passes, step.b, ProgressSlot::Passes);
            return StopSignal == 0;
        });
        // An early stop leaves failure empty, which is how it is told apart from a broken
        // invariant.
        randomStopped_ = !passed && failure.empty();
        return passed;
    }

  private:
    End Stopped() {
        const Step* step = player_.CurrentStep();
        stoppedLine_ = step ? step->line : 0;
        return End::Stopped;
    }

    void Track() {
        const ScenarioPlayer::Progress p = player_.StepProgress();
        const Step* step = player_.CurrentStep();
        if (!step) return;
        // Progress counted in clock events wins; otherwise press steps count presses and every
        // other step counts passes.
        Show(step->line, p.done, p.total,
             p.clocks                           ? ProgressSlot::Clocks
             : step->kind == StepKind::Press    ? ProgressSlot::Presses
                                                : ProgressSlot::Passes);
    }

    // The session's pass count goes into the slot for the rate; Show starts a new step count when
    // the line or the total changes.
    void Show(int line, int64_t done, int64_t total, ProgressSlot::Unit unit) {
        progress_.passes.store(session_.PassCount(), std::memory_order_relaxed);
        progress_.Show(line, done, total, unit);
        // The tick, which redraws the display, runs on every 256th call, e.g. the 256th and the
        // 512th.
        if (tick_ && (++ticks_ & 255) == 0) tick_();
    }

    const RunOptions& options_;
    std::ostream& err_;
    ProgressSlot& progress_;
    // A reference, so the function passed in must outlive the Runner; RunOne's callers keep theirs
    // for the whole call.
    const std::function<void()>& tick_;
    uint32_t ticks_ = 0;
    InstrumentSession session_;
    ScenarioPlayer player_;
    PictureSteps pictures_;
    bool randomStopped_ = false;
    int stoppedLine_ = 0;
};

// One file from program start, its output kept for printing in the command line's order.
ScenarioResult RunOne(const Scenario& scenario, const RunOptions& options, int32_t index, ProgressSlot& progress,
                      const std::function<void()>& tick) {
    ScenarioResult result;
    result.path = scenario.path;
    // After a stop the file does not run, and the result carries only its path.
    if (StopSignal) return result;
    const WallClock::time_point start = WallClock::now();
    std::ostringstream out, err;
    // The slot points at this file's index for the display until Stop.
    progress.Start(index);
    Runner runner(scenario, options, out, err, progress, tick);
    const Runner::End end = runner.Run();
    progress.Stop();
    // A stopped file prints no ok or FAIL line; ScenarioMain names where it stopped instead.
    if (end != Runner::End::Stopped)
        out << (end == Runner::End::Passed ? "ok   " : "FAIL ") << scenario.path << " (" << runner.Passes()
            << " passes)\n";
    result.outcome = end == Runner::End::Passed   ? ScenarioResult::Passed
                     : end == Runner::End::Failed ? ScenarioResult::Failed
                                                  : ScenarioResult::Stopped;
    result.out = out.str();
    result.err = err.str();
    result.stoppedLine = runner.StoppedLine();
    // The wall-clock seconds of the whole file, kept for the report.
    result.seconds = Seconds(WallClock::now() - start).count();
    return result;
}

// A result through the pipe from a worker process.
void Put(std::string& bytes, const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }

// Raw bytes in the process's own layout, since both ends are the same program after fork: outcome,
// stopped line and seconds, then out and err, each as a 64-bit length followed by its bytes.
std::string Serialize(const ScenarioResult& r) {
    std::string bytes;
    Put(bytes, &r.outcome, sizeof r.outcome);
    Put(bytes, &r.stoppedLine, sizeof r.stoppedLine);
    Put(bytes, &r.seconds, sizeof r.seconds);
    for (const std::string* text : {&r.out, &r.err}) {
        const uint64_t size = text->size();
        Put(bytes, &size, sizeof size);
        bytes += *text;
    }
    return bytes;
}

// Reads the fields in Serialize's order. Each take first checks the bytes left, subtracting at
// rather than adding to it, so a short stream returns false instead of reading past the end.
bool Deserialize(const std::string& bytes, ScenarioResult& r) {
    size_t at = 0;
    const auto take = [&](void* data, size_t size) {
        if (bytes.size() - at < size) return false;
        std::memcpy(data, bytes.data() + at, size);
        at += size;
        return true;
    };
    if (!take(&r.outcome, sizeof r.outcome) || !take(&r.stoppedLine, sizeof r.stoppedLine) ||
        !take(&r.seconds, sizeof r.seconds))
        return false;
    for (std::string* text : {&r.out, &r.err}) {
        uint64_t size = 0;
        if (!take(&size, sizeof size) || bytes.size() - at < size) return false;
        text->assign(bytes, at, size);
        at += size;
    }
    // Leftover bytes also fail; any false result here makes finish report the file as ended
    // without a result.
    return at == bytes.size();
}

// Prints each file's lines as soon as every file before it on the command line is done,
// flushed at once so that a pipe or a file has them even if the run ends next.
class Printer {
  public:
    Printer(std::vector<ScenarioResult>& results, bool quiet, std::ostream& out, std::ostream& err,
            ProgressLine& progress)
        : results_(results), ready_(results.size()), quiet_(quiet), out_(out), err_(err), progress_(progress) {}

    // Marks a result as final, then prints every consecutive ready result from the first one not
    // yet printed: while file 0 still runs, finishing 2 and then 1 prints nothing, and finishing 0
    // then prints 0, 1 and 2 together.
    void Ready(size_t index) {
        ready_[index] = true;
        for (; next_ < results_.size() && ready_[next_]; ++next_) Print(results_[next_]);
    }

    // After a stop: what finished behind a file that did not.
    void Rest() {
        // Skips the results that are not ready and leaves next_ at the end, so later Ready calls
        // print nothing.
        for (; next_ < results_.size(); ++next_)
            if (ready_[next_]) Print(results_[next_]);
    }

  private:
    void Print(const ScenarioResult& r) {
        // Malformed files had their errors written while loading, and unrun files have nothing to
        // show.
        if (r.outcome == ScenarioResult::Malformed || r.outcome == ScenarioResult::NotRun) return;
        // The progress line is cleared first, so printed lines do not land on it.
        progress_.Erase();
        err_ << r.err << std::flush;
        // Quiet holds back the ok lines but still prints a failing file's output.
        if (!quiet_ || r.outcome == ScenarioResult::Failed) out_ << r.out << std::flush;
    }

    std::vector<ScenarioResult>& results_;
    std::vector<bool> ready_;
    size_t next_ = 0;
    bool quiet_;
    std::ostream& out_;
    std::ostream& err_;
    ProgressLine& progress_;
};

// Keeps writing after partial writes and after EINTR until every byte is out; any other error
// returns false.
bool WriteAll(int fd, const std::string& bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + at, bytes.size() - at);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) at += size_t(written);
    }
    return true;
}

// Runs the files in worker processes, at most jobs at a time: the instrument's state is
// the program's own, one instrument a process. The results come back through pipes.
void RunInParallel(const std::vector<Scenario>& scenarios, const std::vector<size_t>& todo, const RunOptions& options,
                   int jobs, std::vector<ScenarioResult>& results, Printer& printer, ProgressLine& progress,
                   std::ostream& out, std::ostream& err) {
    // One ProgressSlot per job, in an anonymous shared mapping, so the parent sees what the forked
    // workers store; each worker writes to the slot with its index.
    const size_t bytes = sizeof(ProgressSlot) * size_t(jobs);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Without the mapping, the workers write to their own copies of unshared, and Update is never
    // called.
    if (shared == MAP_FAILED) shared = nullptr;  // no progress display then
    ProgressSlot* slots = static_cast<ProgressSlot*>(shared);
    // Placement new runs each slot's initializers in the mapped memory.
    for (int i = 0; slots && i < jobs; ++i) new (&slots[i]) ProgressSlot;
    ProgressSlot unshared;

    struct Worker {
        pid_t pid;
        int fd;
        size_t index;
        int slot;
        std::string data;
    };
    std::vector<Worker> workers;
    std::vector<bool> busy(static_cast<size_t>(jobs));
    // The signal is passed on to the running workers only once.
    bool passedOn = false;
    // A worker whose bytes do not deserialize, e.g. one that crashed or was killed, fails its file
    // with the signal or exit status named. In every case its slot is freed and the printer is
    // told.
    const auto finish = [&](Worker& w, int status) {
        ScenarioResult& r = results[w.index];
        if (!Deserialize(w.data, r)) {
            r.outcome = ScenarioResult::Failed;
            r.err = r.path + ": the run ended without a result (" +
                    (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                         : "status " + std::to_string(WEXITSTATUS(status))) +
                    ")\n";
        }
        busy[size_t(w.slot)] = false;
        printer.Ready(w.index);
    };
    for (size_t next = 0; next < todo.size() || !workers.empty();) {
        if (StopSignal && !passedOn) {
            for (const Worker& w : workers) kill(w.pid, StopSignal);
            passedOn = true;
        }
        // No new workers start after a stop; at most jobs run at a time.
        while (!StopSignal && workers.size() < size_t(jobs) && next < todo.size()) {
            const size_t index = todo[next++];
            // Takes the first free slot, which exists because fewer than jobs workers are running.
            int slot = 0;
            while (busy[size_t(slot)]) ++slot;
            int fds[2];
            // All four streams are flushed before fork, so the child starts with empty buffers.
            out.flush();
            err.flush();
            std::cout.flush();
            std::cerr.flush();
            // O_CLOEXEC keeps these pipe ends out of programs started with exec; a failed pipe is
            // treated like a failed fork.
            const pid_t pid = pipe2(fds, O_CLOEXEC) == 0 ? fork() : -1;
            if (pid == 0) {
                close(fds[0]);
                // In the child: run the file with its slot, send the result, and leave with _exit,
                // which skips the inherited exit handlers and destructors. There is no tick
                // because the parent draws the display.
                const ScenarioResult r = RunOne(scenarios[index], options, int32_t(index), slots ? slots[slot] : unshared, {});
                _exit(WriteAll(fds[1], Serialize(r)) ? 0 : 1);
            }
            // A worker that cannot start fails its file at once, and the loop goes on to the next
            // file.
            if (pid < 0) {
                results[index].outcome = ScenarioResult::Failed;
                results[index].err = scenarios[index].path + ": cannot start a worker: " + std::strerror(errno) + "\n";
                printer.Ready(index);
                continue;
            }
            // The parent keeps only the read end, so the pipe reaches end of file once the child
            // has exited.
            close(fds[1]);
            busy[size_t(slot)] = true;
            workers.push_back({pid, fds[0], index, slot, {}});
        }
        if (workers.empty()) break;
        std::vector<pollfd> polled;
        for (const Worker& w : workers) polled.push_back({w.fd, POLLIN, 0});
        // The result is not used: on an error or a signal the loop simply checks for a stop and
        // polls again.
        poll(polled.data(), polled.size(), 100);  // a signal or 100 ms ends the wait early
        // Goes backwards, so erasing a worker leaves the lower indices, which still match polled,
        // in place.
        for (size_t i = workers.size(); i-- > 0;) {
            if (!polled[i].revents) continue;
            Worker& w = workers[i];
            char buffer[65536];
            const ssize_t got = read(w.fd, buffer, sizeof buffer);
            // Data is appended until read returns 0 at end of file, or fails with something other
            // than EINTR or EAGAIN; then the child is reaped and its result taken.
            if (got > 0) {
                w.data.append(buffer, size_t(got));
                continue;
            }
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            close(w.fd);
            int status = 0;
            // waitpid is retried when a signal interrupts it.
            while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
            }
            finish(w, status);
            workers.erase(workers.begin() + std::ptrdiff_t(i));
        }
        // Redraws from the shared slots after each round; Update itself keeps to one redraw per
        // 100 ms.
        if (slots) progress.Update(slots, size_t(jobs));
    }
    if (shared) munmap(shared, bytes);
}

// Accepts only a whole decimal number from 1 to 1024; anything else, e.g. "4x" or "0", gives 0,
// which the caller rejects.
int JobsArgument(const char* text) {
    char* end = nullptr;
    const long jobs = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && jobs >= 1 && jobs <= 1024 ? int(jobs) : 0;
}

// Plural(1, "scenario") gives "1 scenario", and Plural(3, "scenario") gives "3 scenarios".
std::string Plural(size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

void Usage(std::ostream& out) {
    out << "Usage: qtr5-scenario [OPTION]... FILE|FOLDER...\n"
           "Runs scenario files on the QTR-5 instrument core on a simulated clock: each file\n"
           "starts from a freshly started program; the same file always gives the same pictures.\n"
           "A folder stands for every *.scn file in it.\n"
           "\n"
           "  -c, --check        check the instrument's invariants after every pass\n"
           "  -u, --update       write missing or different golden pictures instead of failing\n"
           "                     (only over a file that is a PNG)\n"
           "  -o, --out DIR      write shots and diff pictures into DIR\n"
           "  -j, --jobs N       run N files at once (default: the number of processors); the\n"
           "                     results still come in the order of the command line\n"
           "      --junit FILE   also write the results as a JUnit XML report to FILE\n"
           "  -q, --quiet        print only failures and the summary\n"
           "  -p, --progress     show the progress of long steps on stderr even when it is not a\n"
           "                     terminal (on a terminal it is shown anyway)\n"
           "  -n, --list-names   every NAME that expect and set take, with its type and the names\n"
           "                     of its values (expect Mode = ROTOR)\n"
           "  -h, --help         show this help\n"
           "  -V, --version      show the version\n"
           "\n"
        << ScenarioStepsHelp
        << "\nFile names are relative to the scenario file. On a golden mismatch NAME.actual.png,\n"
           "NAME.expected.png and a magnified NAME.diff.png are written beside the golden (or in DIR).\n"
           "\n"
           "Every file is read and checked before any runs; a malformed one is listed with each\n"
           "bad line as FILE:LINE and does not run, the others do. Ctrl-C (SIGINT) or SIGTERM\n"
           "stops the run at the next pass: the results so far are printed, then\n"
           "\"stopped at FILE:LINE\".\n"
           "\n"
           "Exit status: 0 every scenario passed; 1 a scenario failed; 2 a usage error or a\n"
           "malformed scenario file; 130 stopped by SIGINT, 143 by SIGTERM.\n";
}

}  // namespace

// Runs one scenario in this process with a private slot and no display, then writes its errors
// before its output.
bool RunScenario(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err) {
    ProgressSlot progress;
    const ScenarioResult result = RunOne(scenario, options, 0, progress, {});
    err << result.err;
    out << result.out;
    return result.outcome == ScenarioResult::Passed;
}

// False with a message when the file cannot be read; otherwise true only if parsing added no
// errors to the same list.
bool LoadScenario(const std::string& path, Scenario& scenario, std::vector<std::string>& errors) {
    std::string text, reason;
    if (!ReadScenarioFile(path, text, reason)) {
        errors.push_back(path + ": cannot read the scenario file: " + reason);
        return false;
    }
    const size_t before = errors.size();
    scenario = ParseScenario(path, text, errors);
    return errors.size() == before;
}

int ScenarioMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    static const option longOptions[] = {{"check", no_argument, nullptr, 'c'},
                                         {"update", no_argument, nullptr, 'u'},
                                         {"out", required_argument, nullptr, 'o'},
                                         {"jobs", required_argument, nullptr, 'j'},
                                         {"junit", required_argument, nullptr, 'J'},
                                         {"quiet", no_argument, nullptr, 'q'},
                                         {"progress", no_argument, nullptr, 'p'},
                                         {"help", no_argument, nullptr, 'h'},
                                         {"version", no_argument, nullptr, 'V'},
                                         {"list-names", no_argument, nullptr, 'n'},
                                         {nullptr, 0, nullptr, 0}};
    RunOptions options;
    // The online processor count; 1 or less, including -1 on failure, makes the files run one
    // after another.
    int jobs = int(sysconf(_SC_NPROCESSORS_ONLN));
    bool quiet = false, progressWanted = false;
    std::string junit;
    optind = 0;  // getopt starts afresh on every call
    // getopt itself prints nothing; every option error is written below.
    opterr = 0;
    // The leading + makes parsing stop at the first non-option, so every later word is taken as a
    // file, even one that starts with -.
    for (int c; (c = getopt_long(argc, argv, "+cuo:j:qphVn", longOptions, nullptr)) != -1;) {
        switch (c) {
        case 'c': options.check = true; break;
        case 'u': options.update = true; break;
        case 'o': options.outDir = optarg; break;
        case 'J': junit = optarg; break;
        case 'q': quiet = true; break;
        case 'p': progressWanted = true; break;
        case 'j':
            if ((jobs = JobsArgument(optarg)) == 0) {
                err << "qtr5-scenario: expected a number of jobs 1..1024 after -j, found " << QuotedToken(optarg)
                    << "\nTry 'qtr5-scenario --help'.\n";
                return 2;
            }
            break;
        case 'h': Usage(out); return 0;
        case 'V': out << "qtr5-scenario " << QTR5_VERSION << "\n"; return 0;
        case 'n': out << StateNamesList(); return 0;
        // optopt names the short option that is unknown or lacks an argument. An unknown long
        // option leaves it 0, so the word itself is named; --junit has no short form, so its code
        // 'J' is spelled out as the long name.
        default: {
            const char* needs = optopt == 'o' ? " needs a folder"
                                : optopt == 'j' ? " needs a number of jobs"
                                : optopt == 'J' ? " needs a file name"
                                                : nullptr;
            err << "qtr5-scenario: "
                << (optopt == 'J'  ? std::string("--junit")
                    : optopt       ? std::string("option -") + char(optopt)
                                   : std::string(argv[optind - 1]))
                << (needs ? needs : " is not an option") << "\n"
                << "Try 'qtr5-scenario --help'.\n";
            return 2;
        }
        }
    }
    if (optind >= argc) {
        err << "qtr5-scenario: expected at least one scenario file or folder\nTry 'qtr5-scenario --help'.\n";
        return 2;
    }
    const WallClock::time_point start = WallClock::now();
    // Installed only after the options are parsed, so help and usage errors keep the default
    // signal handling.
    const StopSignals stopSignals;

    // Every file is read and checked first: the malformed ones are listed before anything runs.
    const std::vector<ScenarioPath> paths = ScenarioPaths(std::vector<std::string>(argv + optind, argv + argc));
    std::vector<Scenario> scenarios(paths.size());
    std::vector<ScenarioResult> results(paths.size());
    std::vector<size_t> todo;
    std::vector<std::string> names;
    size_t malformed = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i].path;
        std::vector<std::string> errors;
        // A problem found while expanding the paths makes the file malformed without reading it.
        if (!paths[i].problem.empty())
            errors.push_back(path + ": " + paths[i].problem);
        else
            LoadScenario(path, scenarios[i], errors);
        results[i].path = path;
        // names holds every path, malformed or not, so a slot's file index points at the right
        // name.
        names.push_back(path);
        if (errors.empty()) {
            todo.push_back(i);
            continue;
        }
        ++malformed;
        results[i].outcome = ScenarioResult::Malformed;
        for (const std::string& e : errors) results[i].err += e + "\n";
        err << results[i].err;
    }
    err << std::flush;

    // Shown when asked for, or by default when not quiet and writing to the process's own stderr
    // on a terminal.
    ProgressLine progress(err, progressWanted || (!quiet && &err == &std::cerr && isatty(STDERR_FILENO)), names);
    Printer printer(results, quiet, out, err, progress);
    // Malformed results go through Ready, so the printer can pass over them in order.
    for (size_t i = 0; i < results.size(); ++i)
        if (results[i].outcome == ScenarioResult::Malformed) printer.Ready(i);
    // Workers are forked only when jobs is above 1 and at least two files are to run; otherwise
    // everything runs here with a single slot.
    if (jobs > 1 && todo.size() > 1) {
        RunInParallel(scenarios, todo, options, jobs, results, printer, progress, out, err);
    } else {
        ProgressSlot slot;
        // While a file runs, the tick redraws from the single slot.
        const std::function<void()> tick = [&] { progress.Update(&slot, 1); };
        for (const size_t i : todo) {
            results[i] = RunOne(scenarios[i], options, int32_t(i), slot, tick);
            printer.Ready(i);
        }
    }
    progress.Erase();
    // After a stop, results that finished behind an unfinished file are still printed.
    printer.Rest();

    size_t passed = 0, failed = 0, stopped = 0, unfinished = 0;
    const ScenarioResult* firstUnrun = nullptr;
    for (const ScenarioResult& r : results) {
        passed += r.outcome == ScenarioResult::Passed;
        failed += r.outcome == ScenarioResult::Failed;
        stopped += r.outcome == ScenarioResult::Stopped;
        // Unfinished counts both stopped files and files that never started.
        unfinished += r.outcome == ScenarioResult::Stopped || r.outcome == ScenarioResult::NotRun;
        if (r.outcome == ScenarioResult::Stopped) err << "stopped at " << r.path << ":" << r.stoppedLine << "\n";
        if (r.outcome == ScenarioResult::NotRun && !firstUnrun) firstUnrun = &r;
    }
    // A stop between two files has no step under way to name.
    if (StopSignal && !stopped && firstUnrun) err << "stopped before " << firstUnrun->path << "\n";
    const double seconds = Seconds(WallClock::now() - start).count();
    char took[32];
    std::snprintf(took, sizeof took, " in %.1f s", seconds);
    // e.g. "3 scenarios: 2 passed, 0 failed, 1 malformed in 0.4 s".
    out << Plural(results.size(), "scenario") << ": " << passed << " passed, " << failed << " failed, " << malformed
        << " malformed" << (unfinished ? ", " + std::to_string(unfinished) + " stopped or not run" : "") << took
        << "\n"
        << std::flush;
    // A stop wins, with 128 plus the signal: 130 for SIGINT (2) and 143 for SIGTERM (15).
    // Otherwise a malformed file gives 2, a failure 1, and everything passing 0.
    int status = StopSignal ? 128 + StopSignal : malformed ? 2 : failed ? 1 : 0;
    std::string error;
    if (!junit.empty() && !WriteJUnit(junit, results, seconds, error)) {
        err << "qtr5-scenario: cannot write " << junit << ": " << error << "\n";
        // A report that cannot be written turns a passing status into 1 and keeps any other
        // status.
        if (status == 0) status = 1;
    }
    err << std::flush;
    return status;
}
