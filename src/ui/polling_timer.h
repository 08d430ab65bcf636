#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ui {

// Whether a timer runs while its window is hidden. Nobody sees a hidden
// window, so its timers rest; a timer whose handler writes into another
// window, or into state another shown window reads, must say so.
enum class WhileHidden { Rests, KeepsTicking };

// A window's timer. It ticks only while the window that owns it is shown
// (a timer owned by something that is not a widget always may): when the
// window is shown, an enabled timer ticks once at once, before the first
// paint, so the window never shows stale outputs. An interval of 0 stops the
// timer whatever its enabled state. The 10 ms timers share one clock, so the
// whole program wakes once per 10 ms, and not at all when no shown window has
// an enabled one. A tick runs its handler without a message box: a step that
// cannot read its input throws CalcError, and the outputs not yet written
// stay as they are.
class PollingTimer : public QObject {
    Q_OBJECT
public:
    PollingTimer(QObject* owner, const QString& name, std::function<void()> handler, bool enabled = true,
                 int intervalMs = 10, WhileHidden whileHidden = WhileHidden::Rests);
    ~PollingTimer() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Enabled, with an interval, and its window shown (or declared to tick
    // while hidden).
    bool isTicking() const { return attached_; }

public slots:
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shouldTick() const;
    void sync();
    void attach();
    void detach();

    std::function<void()> handler_;
    bool enabled_;
    int interval_;
    WhileHidden whileHidden_;
    QPointer<QWidget> window_;  // null: not owned by a window
    bool shown_ = false;
    bool attached_ = false;
    QTimer* own_ = nullptr;  // for intervals other than the shared 10 ms
};

// The shared clock (tests and the benchmark drive it directly).
class SharedClock {
public:
    static void tickAll();          // one tick of every ticking 10 ms timer
    static int enabledCount();      // the 10 ms timers that tick now
    static bool running();
    static qint64 wakeUps();        // how often the clock has woken
};

} // namespace ui
