#include "platform/translation.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A box's standard context menu speaks Turkish, as the rest of the program.
TEST(ToolkitTurkish, ALineEditContextMenuReadsTurkish) {
    ASSERT_TRUE(platform::InstallToolkitTurkish());
    QLineEdit box(QStringLiteral("3.6"));
    box.selectAll();
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList captions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            captions << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(captions.contains(QStringLiteral("Kopyala"))) << captions.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(captions.contains(QStringLiteral("Copy")));
    EXPECT_FALSE(captions.contains(QStringLiteral("Select All")));
}
