#include "ui/polling_timer.h"

#include "ui/calculation.h"

#include <QEvent>
#include <QList>
#include <QWidget>

namespace ui {
namespace {

class Clock : public QObject {
public:
    Clock() {
        timer_.setInterval(10);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            ++wakeUps_;
            tickAll();
        });
    }
    void add(PollingTimer* t) {
        if (!timers_.contains(t))
            timers_.append(t);
        if (!timer_.isActive())
            timer_.start();
    }
    void remove(PollingTimer* t) {
        timers_.removeAll(t);
        if (timers_.isEmpty())
            timer_.stop();
    }
    void tickAll() {
        // A handler may enable, disable, show or hide while it runs.
        const QList<QPointer<PollingTimer>> snapshot(timers_.begin(), timers_.end());
        for (const auto& t : snapshot)
            if (t && t->isTicking())
                t->tick();
    }
    int count() const { return int(timers_.size()); }
    bool running() const { return timer_.isActive(); }
    qint64 wakeUps() const { return wakeUps_; }

private:
    QTimer timer_;
    QList<PollingTimer*> timers_;
    qint64 wakeUps_ = 0;
};

Clock& clock() {
    static Clock* c = new Clock;  // lives as long as the program
    return *c;
}

} // namespace

PollingTimer::PollingTimer(QObject* owner, const QString& name, std::function<void()> handler, bool enabled,
                           int intervalMs, WhileHidden whileHidden)
    : QObject(owner), handler_(std::move(handler)), enabled_(enabled), interval_(intervalMs),
      whileHidden_(whileHidden) {
    setObjectName(name);
    if (auto* w = qobject_cast<QWidget*>(owner)) {
        window_ = w->window();
        shown_ = window_->isVisible();
        window_->installEventFilter(this);
    }
    sync();
}

PollingTimer::~PollingTimer() { detach(); }

bool PollingTimer::shouldTick() const {
    if (!enabled_ || interval_ <= 0)
        return false;
    return whileHidden_ == WhileHidden::KeepsTicking || !window_ || shown_;
}

void PollingTimer::sync() {
    if (shouldTick())
        attach();
    else
        detach();
}

void PollingTimer::attach() {
    attached_ = true;
    if (interval_ == 10) {
        if (own_)
            own_->stop();
        clock().add(this);
        return;
    }
    clock().remove(this);
    if (!own_) {
        own_ = new QTimer(this);
        connect(own_, &QTimer::timeout, this, &PollingTimer::tick);
    }
    if (own_->interval() != interval_ || !own_->isActive()) {
        own_->setInterval(interval_);
        own_->start();
    }
}

void PollingTimer::detach() {
    attached_ = false;
    clock().remove(this);
    if (own_)
        own_->stop();
}

bool PollingTimer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Show) {
            // Sent before the window is first painted: bring the outputs up
            // to date, then go on with the clock.
            const bool wasTicking = attached_;
            shown_ = true;
            sync();
            if (attached_ && !wasTicking)
                tick();
        } else if (event->type() == QEvent::Hide) {
            // Also when minimised: nobody sees it then either.
            shown_ = false;
            sync();
        }
    }
    return QObject::eventFilter(watched, event);
}

void PollingTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    sync();
}

void PollingTimer::setInterval(int ms) {
    if (ms == interval_)
        return;
    detach();
    interval_ = ms;
    sync();
}

void PollingTimer::tick() {
    if (handler_)
        TrySilently(handler_);
}

void SharedClock::tickAll() { clock().tickAll(); }
int SharedClock::enabledCount() { return clock().count(); }
bool SharedClock::running() { return clock().running(); }
qint64 SharedClock::wakeUps() { return clock().wakeUps(); }

} // namespace ui
