#include "codes/widgets/letter_case.h"

#include <QString>
#include <gtest/gtest.h>

// One character in, one out, whatever the locale: the code boxes keep their
// length and every letter stays one the decoders list.
TEST(LetterCase, LocaleFreeOneForOne) {
    struct Case {
        const char* in;
        ui::LetterCase to;
        const char* out;
    } cases[] = {
        {"i", ui::LetterCase::Upper, "I"}, {"ı", ui::LetterCase::Upper, "I"}, {"İ", ui::LetterCase::Upper, "İ"},
        {"I", ui::LetterCase::Lower, "i"}, {"İ", ui::LetterCase::Lower, "i"}, {"ı", ui::LetterCase::Lower, "ı"},
        {"ß", ui::LetterCase::Upper, "ß"}, {"çşğüö", ui::LetterCase::Upper, "ÇŞĞÜÖ"},
        {"4N7", ui::LetterCase::Lower, "4n7"}, {"µ", ui::LetterCase::Lower, "µ"},
    };
    for (const auto& c : cases) {
        const QString out = ui::InLetterCase(QString::fromUtf8(c.in), c.to);
        EXPECT_EQ(out, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(out.size(), QString::fromUtf8(c.in).size()) << c.in;
    }
}
