#pragma once
// The protection tests' older name of the shared step, for those that still
// call it by that name.
#include "support/failed_calculation.h"

#include <QAbstractButton>
#include <QString>
#include <functional>

namespace protection_test {

inline void expectWarnedBesideFreshResults(QAbstractButton* button, const QString& message,
                                           const std::function<void()>& expectFresh) {
    testing_support::expectWarned(button, message, expectFresh);
}

} // namespace protection_test
