// Every prompt of the program that asks for a quantity with values above 0
// only (a length, an area or section, a diameter, a weight, a volume, a
// speed of flow, a time span, a meter reading, a line's coefficient or
// voltage, a load's resistance or conductance, a coil's reactance or
// susceptance): an answer of 0 or below is no value, and gets the item's
// warning; nothing is written back into the window, and no result box is
// shown. An item that asks several questions asks them all first, whichever
// answer is the bad one. The reactive meter's reading alone may be 0: it
// only has no value below 0.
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

struct PromptItem {
    const char* window;
    const char* item;
    const char* warning;    // the item's own warning text
    const char* writtenTo;  // the box the item hands its result to, if any
    // The answers to the item's questions in their order: nullptr stands for
    // the value under test, the others are good answers.
    std::vector<const char*> answers = {nullptr};
    // A refusal empties writtenTo, as any failure of the item's calculation
    // does, instead of leaving what it held.
    bool emptied = false;
    // The value under test may be 0; only an answer below 0 is refused.
    bool zeroAnswered = false;
    // Information boxes the item shows before its questions.
    size_t notesFirst = 0;
    // A worked answer for the value under test, and what the item then shows:
    // writtenTo's text, or else the text of its result box.
    const char* good = nullptr;
    const char* shows = nullptr;
};

// Meter readings 1000 kWh and 750 kVArh over 10 h, for cos 0.99: P = 1000 / 10
// = 100 kW, tan phi1 = 750 / 1000 = 0.75, tan phi2 = sqrt(1 - 0.99²) / 0.99 =
// 0.1424922826228877, Qc = P x (tan phi1 - tan phi2) = 60.75077173771123 kVAr,
// shown unrounded to 15 digits. With no reactive energy, tan phi1 = 0 and
// Qc = -14.24922826228877.
constexpr const char* kMeterQc = "60.7507717377112";
// A coefficient 0.5 at 10 kV for 20 kV: K' = K x (U1 / U2)² = 0.5 x 0.25.
constexpr const char* kCoefficient = "Hesaplanan Yeni K veya C Katsayısı: 0.125";

const PromptItem kItems[] = {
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
    // The meter readings: active energy, reactive energy, hours.
    {.window = "Form27", .item = "Mn_SYCKOM", .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = "Text2",
     .answers = {nullptr, "750", "10"}, .emptied = true, .notesFirst = 1, .good = "1000", .shows = kMeterQc},
    {.window = "Form27", .item = "Mn_SYCKOM", .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = "Text2",
     .answers = {"1000", nullptr, "10"}, .emptied = true, .zeroAnswered = true, .notesFirst = 1, .good = "750",
     .shows = kMeterQc},
    {.window = "Form27", .item = "Mn_SYCKOM", .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = "Text2",
     .answers = {"1000", nullptr, "10"}, .emptied = true, .zeroAnswered = true, .notesFirst = 1, .good = "0",
     .shows = "-14.2492282622888"},
    {.window = "Form27", .item = "Mn_SYCKOM", .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = "Text2",
     .answers = {"1000", "750", nullptr}, .emptied = true, .notesFirst = 1, .good = "10", .shows = kMeterQc},
    // The coefficient, its present voltage, the wanted voltage.
    {.window = "Form50", .item = "mn_KCCevır", .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = nullptr,
     .answers = {nullptr, "10", "20"}, .good = "0.5", .shows = kCoefficient},
    {.window = "Form50", .item = "mn_KCCevır", .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = nullptr,
     .answers = {"0.5", nullptr, "20"}, .good = "10", .shows = kCoefficient},
    {.window = "Form50", .item = "mn_KCCevır", .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = nullptr,
     .answers = {"0.5", "10", nullptr}, .good = "20", .shows = kCoefficient},
    // Reciprocals: G = 1 / R, R = 1 / G, B = 1 / XL, XL = 1 / B; 1 / 4 = 0.25.
    {.window = "Form9", .item = "mn_iletkenlik", .warning = "DEĞERİ GİRİNİZ...", .writtenTo = nullptr,
     .good = "4", .shows = "Alıcının İletkenliği 0.25 Siemens'dir..."},
    {.window = "Form9", .item = "mn_SDenDir", .warning = "DEĞERİ GİRİNİZ...", .writtenTo = nullptr,
     .good = "4", .shows = "Alıcının Direnci Değeri 0.25 Ohm'dur..."},
    {.window = "Form25", .item = "mn_BoİletTer", .warning = "DEĞERİ GİRİNİZ...", .writtenTo = nullptr,
     .good = "4", .shows = "Bobinin Süseptansı 0.25 Siemens'dir..."},
    {.window = "Form25", .item = "mn_EndBul", .warning = "DEĞERİ GİRİNİZ...", .writtenTo = nullptr,
     .good = "4", .shows = "Bobinin Endüktif Reaktansı 0.25 Ohm'dur..."},
};

QAction* itemOf(const PromptItem& p) {
    return ui::form(QString::fromUtf8(p.window))->findChild<QAction*>(QString::fromUtf8(p.item));
}

QLineEdit* targetOf(const PromptItem& p) {
    return p.writtenTo ? ui::control<QLineEdit>(QString::fromUtf8(p.window), QString::fromUtf8(p.writtenTo))
                       : nullptr;
}

// "Form47 mn_Debi answered 2, -2": the item and its answers in their order.
std::string traceOf(const PromptItem& p, const char* value) {
    std::string trace = std::string(p.window) + " " + p.item + " answered";
    const char* separator = " ";
    for (const char* a : p.answers) {
        trace += separator + std::string(a ? a : value);
        separator = ", ";
    }
    return trace;
}

// Answers the item's questions, the value under test with `value`, and
// triggers it; every question is asked before the answers are read. Gives
// the message boxes shown after the item's notes.
testing_support::Boxes run(const PromptItem& p, const char* value) {
    testing_support::Boxes shown;
    QAction* item = itemOf(p);
    EXPECT_NE(item, nullptr);
    if (!item)
        return shown;
    dialogs().boxes.clear();
    for (const char* a : p.answers)
        dialogs().answerInput(QString::fromUtf8(a ? a : value));
    item->trigger();
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(dialogs().boxes.size(), p.notesFirst + p.answers.size() + 1);
    const auto messages = dialogs().messages();
    for (size_t k = p.notesFirst; k < messages.size(); ++k)
        shown.push_back(messages[k]);
    return shown;
}

TEST(PositivePrompts, ZeroAndBelowGetTheItemsWarningAndWriteNothingBack) {
    for (const PromptItem& p : kItems) {
        const std::vector<const char*> refused =
            p.zeroAnswered ? std::vector<const char*>{"-2", "-0.1"} : std::vector<const char*>{"-2", "0", "0.0"};
        for (const char* answer : refused) {
            SCOPED_TRACE(traceOf(p, answer));
            QLineEdit* target = targetOf(p);
            if (target)
                target->setText(QStringLiteral("5"));
            const auto shown = run(p, answer);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().text, QString::fromUtf8(p.warning));
            EXPECT_EQ(shown.front().icon, ui::MsgIcon::Exclamation);
            if (target) {
                EXPECT_EQ(target->text(), p.emptied ? QString() : QStringLiteral("5"));
            }
        }
    }
}

// A value above 0, however small, is still answered; so is the reactive
// reading of 0.
TEST(PositivePrompts, AValueAboveZeroIsAnswered) {
    for (const PromptItem& p : kItems) {
        const std::vector<const char*> answered =
            p.zeroAnswered ? std::vector<const char*>{"0.1", "0"} : std::vector<const char*>{"0.1"};
        for (const char* answer : answered) {
            SCOPED_TRACE(traceOf(p, answer));
            const auto shown = run(p, answer);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().icon, ui::MsgIcon::Information);
        }
    }
}

TEST(PositivePrompts, AWorkedAnswerGivesItsValue) {
    for (const PromptItem& p : kItems) {
        if (!p.good)
            continue;
        SCOPED_TRACE(traceOf(p, p.good));
        const auto shown = run(p, p.good);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().icon, ui::MsgIcon::Information);
        if (QLineEdit* target = targetOf(p)) {
            EXPECT_EQ(target->text(), QString::fromUtf8(p.shows));
        } else {
            EXPECT_EQ(shown.front().text, QString::fromUtf8(p.shows));
        }
    }
}

} // namespace
