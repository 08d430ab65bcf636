#include "ui/helper_thread.h"

#include <QThreadPool>

namespace ui {

QThreadPool* HelperThread() {
    static QThreadPool* const pool = [] {
        QThreadPool* p = QThreadPool::globalInstance();
        p->setMaxThreadCount(1);
        return p;
    }();
    return pool;
}

} // namespace ui
