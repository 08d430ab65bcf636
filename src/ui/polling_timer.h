#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace ui {

// A window's timer. The 10 ms timers of all loaded windows share one clock,
// so the whole program wakes once per 10 ms, and not at all when no timer is
// enabled. A tick runs its handler without a message box: a step that cannot
// read its input throws, and the outputs not yet written stay as they are.
class PollingTimer : public QObject {
    Q_OBJECT
public:
    PollingTimer(QObject* owner, const QString& name, std::function<void()> handler, bool enabled = true,
                 int intervalMs = 10);
    ~PollingTimer() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    int interval() const { return interval_; }
    void setInterval(int ms);

public slots:
    void tick();

private:
    void attach();
    void detach();

    std::function<void()> handler_;
    bool enabled_;
    int interval_;
    QTimer* own_ = nullptr;  // for intervals other than the shared 10 ms
};

// The shared clock (tests and the benchmark drive it directly).
class SharedClock {
public:
    static void tickAll();          // one tick of every enabled 10 ms timer
    static int enabledCount();
    static bool running();
};

} // namespace ui
