#pragma once
// The code readers (capacitor letter codes, SMD resistor codes): a refused
// code leaves no result of the code before it beside its warning.
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "ui/registry.h"

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

namespace codes_test {

// On a fresh window, which shows no value and offers no range, `good` reads
// as `worked` with the range button working. Each refused code then ends in
// `warning`: while it is open and after, the window shows what the fresh one
// showed, and the code box keeps the code.
template <class Window>
void expectRefusedCodesLeaveNoResult(Window* (*read)(const QString&), testing_support::Shown (*shown)(Window*),
                                     const char* good, const QStringList& worked,
                                     std::initializer_list<const char*> refused, const char* warning) {
    auto& dialogs = testing_support::dialogs();
    const testing_support::Shown fresh = shown(ui::form<Window>());
    ASSERT_EQ(fresh.texts, QStringList(worked.size(), QString()));
    ASSERT_EQ(fresh.enabled, QList<bool>{false});
    for (const char* code : refused) {
        SCOPED_TRACE(code);
        dialogs.reset();
        Window* f = read(QString::fromLatin1(good));
        ASSERT_EQ(shown(f).texts, worked);
        ASSERT_EQ(shown(f).enabled, QList<bool>{true});
        ASSERT_TRUE(dialogs.boxes.empty());
        testing_support::expectWarned([&] { read(QString::fromLatin1(code)); }, warning,
                                      [&] { EXPECT_EQ(shown(f), fresh); });
        EXPECT_EQ(dialogs.last().title, "UYARI");
        EXPECT_EQ(dialogs.last().icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(code));
    }
    dialogs.reset();
}

} // namespace codes_test
