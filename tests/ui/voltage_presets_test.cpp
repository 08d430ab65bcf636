#include "ui/voltage_presets.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the box held, and whether it could be edited, each time its text changed.
struct Seen {
    QString text;
    bool enabled;
    bool operator==(const Seen&) const = default;
};

TEST(VoltagePresets, FixedLocksBeforeWritingUserEntryWritesBeforeUnlocking) {
    QWidget w;
    auto* box = new QLineEdit(&w);
    auto* fixed = new QRadioButton(&w);
    auto* typed = new QRadioButton(&w);
    auto* dc = new QRadioButton(&w);
    ui::VoltagePresets presets(box);
    presets.addFixed(fixed, 380);
    presets.addUserEntry(typed);
    presets.add(dc, QStringLiteral("110"), true, ui::VoltagePresets::Order::TextFirst);
    std::vector<Seen> seen;
    QObject::connect(box, &QLineEdit::textChanged, [&](const QString& t) { seen.push_back({t, box->isEnabled()}); });

    fixed->setChecked(true);
    EXPECT_EQ(box->text(), "380");
    EXPECT_FALSE(box->isEnabled());
    box->setText("400");  // a typed or cleared value...
    presets.applySelected();
    EXPECT_EQ(box->text(), "380");  // ...gives way to the preset again
    typed->setChecked(true);
    EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(box->isEnabled());
    dc->setChecked(true);
    EXPECT_EQ(box->text(), "110");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(seen, (std::vector<Seen>{{"380", false}, {"400", false}, {"380", false}, {"", false}, {"110", true}}));
}

} // namespace
