#include "ui/helper_thread.h"

#include <QThreadPool>

namespace ui {
namespace {

QThreadPool* pool() {
    // The toolkit makes a new global pool after an application object has
    // gone, so the limit is checked each time rather than once.
    QThreadPool* p = QThreadPool::globalInstance();
    if (p && p->maxThreadCount() != 1)
        p->setMaxThreadCount(1);
    return p;
}

} // namespace

void LimitToOneHelperThread() { pool(); }

void RunOnHelperThread(std::function<void()> job) {
    if (QThreadPool* p = pool())
        p->start(std::move(job));
    else
        job();
}

} // namespace ui
