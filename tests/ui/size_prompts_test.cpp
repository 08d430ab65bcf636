// Every prompt of the program that asks for a quantity with values above 0
// only (a length, an area or section, a diameter, a weight, a volume, a
// speed of flow): an answer of 0 or below is no size, and gets the item's
// warning; nothing is written back into the window, and no result box is
// shown. An item that asks several questions asks them all first, whichever
// answer is the bad one.
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/registry.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::dialogs;

struct SizeItem {
    const char* window;
    const char* item;
    const char* warning;    // the item's own warning text
    const char* writtenTo;  // the box the item hands its result to, if any
    // The answers to the item's questions in their order: nullptr stands for
    // the size under test, the others are good answers.
    std::vector<const char*> answers = {nullptr};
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
    {"Form13", "mn_kalor", "DEĞERLERİ GİRİNİZ...", nullptr, {nullptr, "80"}},
    {"Form47", "mn_ROTOR", "DEĞERİ GİRİNİZ...", "Text1"},
    {"Form47", "mn_Debi", "DEĞERİ GİRİNİZ", "Text5", {nullptr, "3"}},
    {"Form47", "mn_Debi", "DEĞERİ GİRİNİZ", "Text5", {"2", nullptr}},
    {"Form53", "mn_agırlıkAB", "DEĞERİ GİRİNİZ", nullptr},
    {"Form53", "mn_agırlıkBA", "DEĞERİ GİRİNİZ", nullptr},
    {"Form53", "mn_CAPAB", "DEĞERİ GİRİNİZ", nullptr},
    {"Form53", "mn_CAPBA", "DEĞERİ GİRİNİZ", nullptr},
    {"Form53", "mn_bakıragırlık", "DEĞERLERİ GİRİNİZ", nullptr, {nullptr, "100"}},
    {"Form53", "mn_bakıragırlık", "DEĞERLERİ GİRİNİZ", nullptr, {"10", nullptr}},
    {"Form53", "mn_alüminyumagırlık", "DEĞERLERİ GİRİNİZ", nullptr, {nullptr, "100"}},
    {"Form53", "mn_alüminyumagırlık", "DEĞERLERİ GİRİNİZ", nullptr, {"10", nullptr}},
};

QAction* itemOf(const SizeItem& s) {
    return ui::form(QString::fromUtf8(s.window))->findChild<QAction*>(QString::fromUtf8(s.item));
}

// "Form47 mn_Debi answered 2, -2": the item and its answers in their order.
std::string traceOf(const SizeItem& s, const char* size) {
    std::string trace = std::string(s.window) + " " + s.item + " answered";
    const char* separator = " ";
    for (const char* a : s.answers) {
        trace += separator + std::string(a ? a : size);
        separator = ", ";
    }
    return trace;
}

// Answers the item's questions, the size with `size`, and triggers it; every
// question is asked before the answers are read.
void run(const SizeItem& s, const char* size) {
    QAction* item = itemOf(s);
    ASSERT_NE(item, nullptr);
    dialogs().boxes.clear();
    for (const char* a : s.answers)
        dialogs().answerInput(QString::fromUtf8(a ? a : size));
    item->trigger();
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(dialogs().boxes.size(), s.answers.size() + 1);
}

TEST(SizePrompts, ZeroAndBelowGetTheItemsWarningAndWriteNothingBack) {
    for (const SizeItem& s : kItems) {
        for (const char* answer : {"-2", "0", "0.0"}) {
            SCOPED_TRACE(traceOf(s, answer));
            QLineEdit* target = s.writtenTo ? ui::control<QLineEdit>(QString::fromUtf8(s.window),
                                                                     QString::fromUtf8(s.writtenTo))
                                            : nullptr;
            if (target)
                target->setText(QStringLiteral("5"));
            run(s, answer);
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
        SCOPED_TRACE(traceOf(s, "0.1"));
        run(s, "0.1");
        const auto messages = dialogs().messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().icon, ui::MsgIcon::Information);
    }
}

} // namespace
