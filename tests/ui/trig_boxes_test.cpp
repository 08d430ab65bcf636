/*
 * Drives the menu calculators and the angle dialog through the shared fake dialogs: answers are
 * queued with answerInput, the calculator is called, and the boxes it showed are read back,
 * boxes[0] being the prompt and last() the final box. Tests that loop call reset() before each
 * case so the box count and last() see that case alone. Answers typed with a decimal comma come
 * back in result texts with a point.
 */
#include "support/fake_dialogs.h"
#include "ui/menu_calculators.h"
#include "ui/trig_boxes.h"

#include <gtest/gtest.h>

namespace {

using testing_support::dialogs;

// 4.90625 is 3.14 × 2.5² / 4, the answer "2,5" read as 2.5; the two boxes are the question and the
// result.
TEST(MenuCalculators, DiameterToSectionWithTheKesitBox) {
    dialogs().answerInput(QStringLiteral("2,5"));
    EXPECT_EQ(ui::DiameterToSection(ui::KesitRow()), 4.90625);
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[0].text, QStringLiteral("İletkenin Çapını Milimetre (mm) Cinsinden Giriniz..."));
    EXPECT_EQ(dialogs().boxes[0].title, QStringLiteral("Korvalis"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Hesaplanan İletkenin Kesiti 4.90625 MiliMetreKare(mm²)'dir..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
}

// With pi at 3.14, a section of 4 gives √(4 × 4 / 3.14) ≈ 2.2573305919324, shown in full because
// decimals is not yet set.
TEST(MenuCalculators, SectionToDiameterRoundedRow) {
    ui::MenuCalcRow row;
    row.pi = 3.14;
    row.resultText = QStringLiteral("Hesaplanan İletkenin Çapı %1 Milimetre(mm)'dir...");
    dialogs().answerInput(QStringLiteral("4"));
    ui::SectionToDiameter(row);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Hesaplanan İletkenin Çapı 2.2573305919324 Milimetre(mm)'dir..."));
    // Half of that diameter is about 1.1287; with radius set and decimals 2 it becomes 1.13, both
    // handed to writeBack and shown.
    row.decimals = 2;
    row.radius = true;
    row.resultText = QStringLiteral("İletkenin Yarıçapı %1 mm'dir.");
    double written = 0;
    row.writeBack = [&](double r) { written = r; };
    dialogs().answerInput(QStringLiteral("4"));
    ui::SectionToDiameter(row);
    EXPECT_EQ(written, 1.13);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("İletkenin Yarıçapı 1.13 mm'dir."));
}

TEST(MenuCalculators, CancelledOrUnreadableAnswersWarnAndWriteNothing) {
    // A cancelled prompt (empty optional), text that is no number, and a negative section.
    for (std::optional<QString> answer : {std::optional<QString>(), std::optional<QString>(QStringLiteral("abc")),
                                          std::optional<QString>(QStringLiteral("-4"))}) {
        dialogs().reset();
        dialogs().answerInput(answer);
        ui::MenuCalcRow row = ui::KesitRow();
        // writeBack flips this flag, so any call made on a bad answer shows up here.
        bool written = false;
        row.writeBack = [&](double) { written = true; };
        // A negative section has no diameter; the others are not numbers at all.
        EXPECT_FALSE(ui::SectionToDiameter(row).has_value());
        EXPECT_FALSE(written);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
    }
}

// 1.5 HP becomes 1104 W (1.5 × 736); the callback gets the whole number as text, and the result
// box shows the same 1104.
TEST(MenuCalculators, HorsepowerToWattWritesBackThenShowsBb) {
    dialogs().answerInput(QStringLiteral("1,5"));
    QString written;
    ui::HorsepowerToWatt(QStringLiteral("DEĞERİ GİRİNİZ..."), [&](const QString& w) { written = w; });
    EXPECT_EQ(written, QStringLiteral("1104"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Girdiğiniz Beygirgücü(HP) Değeri 1104 Watt'a Karşılık Gelmektedir.\n"
                                                    "Hesapladığınız Watt Değeri Aktarılmıştır..."));
}

// Only the heading and the first label are compared; the answer 45,5 must appear in the heading as
// 45.5.
TEST(AngleToTrig, PlainDialogReadsCommaAnswers) {
    dialogs().answerInput(QStringLiteral("45,5"));
    ui::AngleToTrig(ui::AngleDialog::Plain);
    const QString text = dialogs().last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Bu 45.5 Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar\nCosinüsü      ")))
        << text.toStdString();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Korvalis"));
}

// Both copies of the dialog name the functions an angle on an axis lacks.
TEST(AngleToTrig, UndefinedFunctionsReadTanimsiz) {
    // Each expected text is a fragment of the result; the two kinds space their labels
    // differently, so the fragments differ in spaces as well as in angle.
    const struct {
        ui::AngleDialog kind;
        const char* degrees;
        const char* expected;
    } cases[] = {
        {ui::AngleDialog::Plain, "180", "\nCoTanjantı   Tanımsız\nSekantı          -1\nCoSekantı     Tanımsız"},
        {ui::AngleDialog::Plain, "270", "\nTanjantı        Tanımsız\nCoTanjantı   0\nSekantı          Tanımsız\n"},
        {ui::AngleDialog::WithExtraLine, "0", "\nCoTanjantı  Tanımsız\nSekantı         1\nCoSekantı    Tanımsız"},
        {ui::AngleDialog::WithExtraLine, "90", "\nTanjantı       Tanımsız\nCoTanjantı  0\nSekantı         Tanımsız\n"},
    };
    for (const auto& c : cases) {
        dialogs().reset();
        dialogs().answerInput(QString::fromLatin1(c.degrees));
        ui::AngleToTrig(c.kind);
        EXPECT_TRUE(dialogs().last().text.contains(QString::fromUtf8(c.expected))) << dialogs().last().text.toStdString();
    }
}

// The Plain kind warns on a cancelled answer, while the WithExtraLine kind goes on with 0, leaves
// the heading's angle blank and shows cosine 1 under the SONUÇ title.
TEST(AngleToTrig, EmptyAnswer) {
    dialogs().answerInput(std::nullopt);
    ui::AngleToTrig(ui::AngleDialog::Plain);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
    // The low-voltage menu's copy reads the leading number only: 0 radians.
    dialogs().answerInput(std::nullopt);
    ui::AngleToTrig(ui::AngleDialog::WithExtraLine);
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Bu  Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar\nCosinüsü    1\nEk Hesaplamalar")))
        << dialogs().last().text.toStdString();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
}

// 1e400 is beyond the largest double, so both kinds warn; the two boxes are the prompt and the
// warning, with no result box.
TEST(AngleToTrig, AngleBeyondADoubleWarnsInBothCopies) {
    for (ui::AngleDialog kind : {ui::AngleDialog::Plain, ui::AngleDialog::WithExtraLine}) {
        dialogs().reset();
        dialogs().answerInput(QStringLiteral("1e400"));
        ui::AngleToTrig(kind);
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
    }
}

// "0.00" shows no box at all; "0.80" shows one, with 36.87 degrees as the arc cosine of 0.8.
TEST(CosineInfoBox, ZeroCosineShowsNothing) {
    ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), QStringLiteral("0.00"));
    EXPECT_TRUE(dialogs().boxes.empty());
    ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), QStringLiteral("0.80"));
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Seçilen Cosinüs Değeri  0.80\nBu 0.80 Cosinüs Değerinin Açısı 36.87 Derecedir...")));
}

} // namespace
