// Notices when a window of ours is destroyed from outside the program (as by
// `xdotool windowclose`), which the toolkit reports as neither a close nor an event.
#pragma once
#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <functional>

class DestroyWatch : public QAbstractNativeEventFilter {
  public:
    DestroyWatch(WId window, std::function<void()> destroyed);
    ~DestroyWatch() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    WId Window;
    std::function<void()> Destroyed;
};
