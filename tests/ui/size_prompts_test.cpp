// The menu items that ask for a conductor's diameter or section, a gauge or
// an antenna's length, in every window that offers one: an answer of 0 or
// below is no size, and gets the item's warning; nothing is written back
// into the window, and no result box is shown.
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/registry.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using testing_support::dialogs;

struct SizeItem {
    const char* window;
    const char* item;
    const char* warning;    // the item's own warning text
    const char* writtenTo;  // the box the item hands its result to, if any
};

const SizeItem kItems[] = {
    {"Form11", "mn_kesit", "DEĞERİ GİRİNİZ", "Text2"},
    {"Form13", "mn_ÇapÇ", "DEĞERİ GİRİNİZ...", "Text7"},
    {"Form24", "mn_İletkenKesit", "DEĞERİ GİRİNİZ", nullptr},
    {"Form25", "mn_KesitHesap", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form25", "mn_CapHesap", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form25", "mn_Anten", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form32", "mn_iletkenkesit", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form36", "mn_kesit", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form36", "mn_ÇapÇ", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form37", "mn_Kesit", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form39", "mn_iletkenkesit", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form48", "mn_kesit", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form48", "mn_cap", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form50", "mn_kesit", "DEĞERİ GİRİNİZ...", "Text6"},
    {"Form50", "mn_capcevır", "DEĞERİ GİRİNİZ...", "Text9"},
    {"Form54", "mn_kesit", "DEĞERİ GİRİNİZ", nullptr},
    {"Form54", "mn_CAPC", "DEĞERİ GİRİNİZ...", nullptr},
    {"Form54", "mn_MCMtoMetrik", "DEĞERİ GİRİNİZ", nullptr},
};

QAction* itemOf(const SizeItem& s) {
    return ui::form(QString::fromUtf8(s.window))->findChild<QAction*>(QString::fromUtf8(s.item));
}

TEST(SizePrompts, ZeroAndBelowGetTheItemsWarningAndWriteNothingBack) {
    for (const SizeItem& s : kItems) {
        for (const char* answer : {"-2", "0", "0.0"}) {
            SCOPED_TRACE(std::string(s.window) + " " + s.item + " answered " + answer);
            QAction* item = itemOf(s);
            ASSERT_NE(item, nullptr);
            QLineEdit* target = s.writtenTo ? ui::control<QLineEdit>(QString::fromUtf8(s.window),
                                                                     QString::fromUtf8(s.writtenTo))
                                            : nullptr;
            if (target)
                target->setText(QStringLiteral("5"));
            dialogs().boxes.clear();
            dialogs().answerInput(QString::fromUtf8(answer));
            item->trigger();
            const auto messages = dialogs().messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.front().text, QString::fromUtf8(s.warning));
            EXPECT_EQ(messages.front().icon, ui::MsgIcon::Exclamation);
            if (target) {
                EXPECT_EQ(target->text(), QStringLiteral("5"));
            }
        }
    }
}

// A size above 0, however small, is still answered.
TEST(SizePrompts, ASizeAboveZeroIsAnswered) {
    for (const SizeItem& s : kItems) {
        SCOPED_TRACE(std::string(s.window) + " " + s.item);
        dialogs().boxes.clear();
        dialogs().answerInput(QStringLiteral("0.1"));
        itemOf(s)->trigger();
        const auto messages = dialogs().messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().icon, ui::MsgIcon::Information);
    }
}

} // namespace
