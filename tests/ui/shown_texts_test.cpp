// The program's texts turned from their source form into what the controls
// show: only a decimal point changes, to the symbol in force.
#include "common/number_format.h"
#include "ui/controls.h"
#include "ui/key_filters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

void useDecimalComma(bool comma) {
    korvalis::setNumberSymbols(comma ? korvalis::NumberSymbols{",", "."} : korvalis::NumberSymbols{".", ","});
}

QStringList entriesOf(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

} // namespace

TEST(ShownTexts, OnlyAPointBetweenTwoDigitsTakesTheSymbolInForce) {
    struct Case {
        const char* source;
        const char* comma;  // with "," in force
    };
    const Case cases[] = {
        {"0.85", "0,85"},
        {"0.80", "0,80"},
        {"6.3 kV", "6,3 kV"},
        {"4x2,5", "4x2,5"},  // a decimal comma of the source stays under either symbol
        {"0,63 - 1.5 A", "0,63 - 1,5 A"},
        {"1.1 (Otomatik Sigorta)", "1,1 (Otomatik Sigorta)"},
        {"NYY 3x2.5+1.5", "NYY 3x2,5+1,5"},
        {"%12.5", "%12,5"},
        {"Bakır", "Bakır"},
        {"Sonuç. 5", "Sonuç. 5"},  // a full stop after a word is no decimal point
        {"1. 2", "1. 2"},
        {".5", ".5"},  // no digit before it: left as written
        {"", ""},
    };
    for (const Case& c : cases) {
        useDecimalComma(true);
        EXPECT_EQ(ui::InForce(QString::fromUtf8(c.source)), QString::fromUtf8(c.comma)) << c.source;
        useDecimalComma(false);
        EXPECT_EQ(ui::InForce(QString::fromUtf8(c.source)), QString::fromUtf8(c.source)) << c.source;
    }
}

// A number generated in the source form shows as the same number written
// with the symbol in force.
TEST(ShownTexts, GeneratedNumbersShowAsTheyAreWrittenInForce) {
    struct Case {
        double value;
        const char* pattern;  // nullptr: NumberToText
    };
    const Case cases[] = {{0.8, "#,0.00"}, {-0.0001, "#,0.00"}, {1.5, nullptr}, {2.0 / 3 * 1e-5, nullptr},
                          {1234567.25, nullptr}, {95, nullptr}};
    for (const Case& c : cases) {
        for (const bool comma : {false, true}) {
            useDecimalComma(comma);
            const std::string source = c.pattern ? korvalis::FormatWithPattern(c.value, c.pattern, korvalis::SourceSymbols())
                                                 : korvalis::NumberToText(c.value, korvalis::SourceSymbols());
            const std::string written =
                c.pattern ? korvalis::FormatWithPattern(c.value, c.pattern) : korvalis::NumberToText(c.value);
            EXPECT_EQ(ui::InForce(ui::q(source)), ui::q(written)) << source;
        }
    }
}

// A number standing alone: its point is its decimal point, also with no
// digit after it.
TEST(ShownTexts, ANumberAloneShowsItsPointInForce) {
    const struct {
        const char* source;
        const char* comma;
    } cases[] = {{"0.", "0,"}, {"0.1", "0,1"}, {"-33", "-33"}, {"", ""}};
    for (const auto& c : cases) {
        useDecimalComma(true);
        EXPECT_EQ(ui::NumberInForce(c.source), QString::fromUtf8(c.comma)) << c.source;
        useDecimalComma(false);
        EXPECT_EQ(ui::NumberInForce(c.source), QString::fromUtf8(c.source)) << c.source;
    }
}

// A list filled from source texts shows their points in force; one filled
// verbatim keeps every text as it stands.
TEST(ShownTexts, ListsFilledFromSourceTextsOrVerbatim) {
    useDecimalComma(true);
    const std::vector<std::string> entries = {"0.80", "397,5 MCM", "1.8.1"};
    QComboBox list;
    ui::fillList(&list, entries);
    EXPECT_EQ(entriesOf(list), (QStringList{"0,80", "397,5 MCM", "1,8,1"}));
    ui::fillListVerbatim(&list, entries);
    EXPECT_EQ(entriesOf(list), (QStringList{"0.80", "397,5 MCM", "1.8.1"}));
}

// A shown text's leading number is read with the symbol in force.
TEST(ShownTexts, LeadingNumberReadWithTheSymbolInForce) {
    useDecimalComma(true);
    EXPECT_EQ(ui::LeadingNum(QStringLiteral("2,5 mm²")), 2.5);
    EXPECT_EQ(ui::LeadingNum(QStringLiteral("2.5 mm²")), 2);
    useDecimalComma(false);
    EXPECT_EQ(ui::LeadingNum(QStringLiteral("2.5 mm²")), 2.5);
    EXPECT_EQ(ui::LeadingNum(QStringLiteral("2,5 mm²")), 2);
}

// Every control that shows, reads or takes a number agrees on the symbol in
// force, also while none is set: a point is then the decimal point, never
// dropped from a shown text ("0.85" as "085").
TEST(ShownTexts, EveryControlTakesTheSameSymbolInForce) {
    const struct {
        const char* decimal;  // as set
        const char* shown;    // "0.85" shown
        const char* alone;    // "0." shown
        double leading;       // "2,5 mm²" read
        const char* typed;    // "1,5" typed into a number box
    } cases[] = {
        {",", "0,85", "0,", 2.5, "1,5"},
        {".", "0.85", "0.", 2, "1.5"},
        {"", "0.85", "0.", 2, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("decimal \"") + c.decimal + "\"");
        korvalis::setNumberSymbols({c.decimal, ""});
        EXPECT_EQ(ui::InForce(QStringLiteral("0.85")), QString::fromUtf8(c.shown));
        EXPECT_EQ(ui::NumberInForce("0."), QString::fromUtf8(c.alone));
        EXPECT_EQ(ui::LeadingNum(QStringLiteral("2,5 mm²")), c.leading);
        QLineEdit box;
        ui::NumericKeyFilter(&box);
        QTest::keyClicks(&box, QStringLiteral("1,5"));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.typed));
    }
}
