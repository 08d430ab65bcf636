#include "platform/settings_store.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// A save on the worker thread is seen by the next read at once, and is on
// disk, for the next start of the program, once it is done.
TEST(SettingsStore, BackgroundSaveIsReadBackAndReachesTheDisk) {
    const QString app = QStringLiteral("KORVALİS_TEST");
    for (int run = 1; run <= 3; ++run) {
        const QString before = GetSetting(app, kSection, kRunCounterKey, QStringLiteral("0"));
        SaveSettingInBackground(app, kSection, kRunCounterKey, QString::number(before.toInt() + 1));
        EXPECT_EQ(GetSetting(app, kSection, kRunCounterKey, QString()), QString::number(run));
    }
    SaveSettingInBackground(app, kSection, kRunCounterKey, QStringLiteral("9"));
    WaitForSettingsSaved();
    QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Korvalis"), app);
    EXPECT_EQ(file.value(kSection + QStringLiteral("/") + kRunCounterKey).toString(), QStringLiteral("9"));
}

} // namespace
