#include "ui/polling_timer.h"

#include <QList>
#include <exception>

namespace ui {
namespace {

class Clock : public QObject {
public:
    Clock() {
        timer_.setInterval(10);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tickAll(); });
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
        // A handler may enable or disable timers while it runs.
        const QList<QPointer<PollingTimer>> snapshot(timers_.begin(), timers_.end());
        for (const auto& t : snapshot)
            if (t && t->isEnabled())
                t->tick();
    }
    int count() const { return int(timers_.size()); }
    bool running() const { return timer_.isActive(); }

private:
    QTimer timer_;
    QList<PollingTimer*> timers_;
};

Clock& clock() {
    static Clock* c = new Clock;  // lives as long as the program
    return *c;
}

} // namespace

PollingTimer::PollingTimer(QObject* owner, const QString& name, std::function<void()> handler, bool enabled,
                           int intervalMs)
    : QObject(owner), handler_(std::move(handler)), enabled_(enabled), interval_(intervalMs) {
    setObjectName(name);
    if (enabled_)
        attach();
}

PollingTimer::~PollingTimer() { detach(); }

void PollingTimer::attach() {
    if (interval_ == 10) {
        clock().add(this);
        return;
    }
    if (!own_) {
        own_ = new QTimer(this);
        connect(own_, &QTimer::timeout, this, &PollingTimer::tick);
    }
    own_->setInterval(interval_);
    own_->start();
}

void PollingTimer::detach() {
    clock().remove(this);
    if (own_)
        own_->stop();
}

void PollingTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        attach();
    else
        detach();
}

void PollingTimer::setInterval(int ms) {
    if (ms == interval_)
        return;
    detach();
    interval_ = ms;
    if (enabled_)
        attach();
}

void PollingTimer::tick() {
    try {
        if (handler_)
            handler_();
    } catch (const std::exception&) {
        // Unreadable input: what was not written yet keeps its last value.
    }
}

void SharedClock::tickAll() { clock().tickAll(); }
int SharedClock::enabledCount() { return clock().count(); }
bool SharedClock::running() { return clock().running(); }

} // namespace ui
