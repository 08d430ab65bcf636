#include "ui/trig_boxes.h"

#include "common/number_format.h"
#include "common/trigonometry.h"
#include "ui/calculation.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <cmath>

namespace ui {

void CosineInfoBox(const QString& label, const QString& cosineText, const QString& title) {
    TrySilently([&] {
        const QString text = label + cosineText + QLatin1Char('\n') + q(korvalis::CosineAngleReport(s(cosineText)));
        MsgBox(text, MsgIcon::Information, MsgButtons::Ok, title);
    });
}

void AngleToTrig(AngleDialog kind) {
    const double k = 4.0 * std::atan(1.0) / 180.0;
    const QString answer = PromptText(QStringLiteral("Açı Değerini Derece Cinsinden Giriniz"));
    // An angle too large for a double ("1e400") has no radians to write: it
    // warns like any other failure of the dialog.
    TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [&] {
        const std::string radians = korvalis::NumberToText(LeadingNum(answer) * k);
        if (kind == AngleDialog::WithExtraLine) {
            MsgBox(q(korvalis::AngleTrigBoxText(s(answer), radians, false)), MsgIcon::Information, MsgButtons::Ok,
                   QStringLiteral("SONUÇ"));
            return;
        }
        const double degrees = Num(answer);
        MsgBox(q(korvalis::AngleTrigBoxText(korvalis::NumberToText(degrees), radians, true)), MsgIcon::Information);
    });
}

} // namespace ui
