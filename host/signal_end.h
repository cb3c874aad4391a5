// SIGTERM, SIGINT and SIGHUP end the program the way "&Exit" does, in order, with status 0.
#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

// The handler only writes a byte into a pipe; the event loop reads it, also in the running
// simulation loop's event step, and calls End there. A second signal of the same kind
// ends the program at once, for an end that hangs. A signal ignored when the program
// started (as under nohup) stays ignored.
class SignalEnd : public QObject {
  public:
    explicit SignalEnd(std::function<void()> end);
    ~SignalEnd() override;

  private:
    std::function<void()> End;
    QSocketNotifier* Notifier = nullptr;
};
