/*
 * Checks that verdict colours keep text readable: contrastRatio is first matched against the WCAG
 * formula, then the verdict backgrounds are set on boxes and labels, directly and through both
 * showVerdict writers, and each foreground is held to kReadableContrast. Going back to the normal
 * background, or to Verdict::AtLimit, must restore the text colour the box had before.
 */
#include "cables/widgets/calculator_parts.h"
#include "common/value_lists.h"
#include "protection/widgets/marks.h"
#include "ui/colors.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using korvalis::Verdict;

// The ratio is (lighter luminance + 0.05) / (darker + 0.05), so black and white give 21 in either
// order and a colour on itself gives 1; of the verdict rows, only white on green and black on red
// clear 4.5.
TEST(VerdictColours, ContrastIsMeasuredAsTheGuidelinesDo) {
    struct Row {
        QColor a, b;
        double ratio;
    };
    const Row rows[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77), 1.0},
        {Qt::black, ui::vbColor(korvalis::VerdictGreen), 4.09},
        {Qt::white, ui::vbColor(korvalis::VerdictGreen), 5.14},
        {Qt::black, ui::vbColor(korvalis::VerdictRed), 5.25},
        {Qt::white, ui::vbColor(korvalis::VerdictRed), 4.00},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(ui::contrastRatio(r.a, r.b), r.ratio, 0.01) << r.a.name().toStdString() << " on "
                                                                 << r.b.name().toStdString();
}

// Text on either verdict background reads (4.5 : 1 at least), in a box and in
// a label alike, and takes the desktop's text colour again on the normal
// background.
TEST(VerdictColours, TextOnAVerdictBackgroundReads) {
    for (unsigned verdict : {korvalis::VerdictGreen, korvalis::VerdictRed}) {
        QLineEdit box(QStringLiteral("12.5"));
        QLabel label(QStringLiteral("Uygundur"));
        // Taken before any background is set, so it can be checked again at the end.
        const QColor normalText = ui::foreColor(&box);
        for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&label)}) {
            ui::setBackColor(w, ui::vbColor(verdict));
            EXPECT_GE(ui::contrastRatio(ui::foreColor(w), ui::backColor(w)), ui::kReadableContrast)
                << w->metaObject()->className() << " on " << verdict;
        }
        ui::setBackColor(&box, ui::systemWindowColor());
        EXPECT_EQ(ui::foreColor(&box), normalText) << verdict;
    }
}

// Both verdict writers leave the judged box readable, whichever way it goes,
// and normal again at the limit.
TEST(VerdictColours, BothVerdictWritersLeaveTheBoxReadable) {
    using Writer = void (*)(QLabel*, QLineEdit*, Verdict, const QString&);
    // Both writers share one signature, so each runs through the same steps.
    const Writer writers[] = {ui::showVerdict, protection::showVerdict};
    for (Writer write : writers)
        for (Verdict v : {Verdict::Below, Verdict::Above}) {
            QLabel label;
            QLineEdit box(QStringLiteral("3.2"));
            const QColor normalText = ui::foreColor(&box);
            write(&label, &box, v, QStringLiteral("x"));
            EXPECT_GE(ui::contrastRatio(ui::foreColor(&box), ui::backColor(&box)), ui::kReadableContrast);
            // AtLimit with an empty text must undo the colouring left by Below or Above.
            write(&label, &box, Verdict::AtLimit, QString());
            EXPECT_EQ(ui::foreColor(&box), normalText);
        }
}

} // namespace
