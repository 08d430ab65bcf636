/*
 * Builds the parts the line and cable calculators share: painted pictures, the verdict writer,
 * option rules, the voltage and conductor frames and the converter menus. A window adds the frames
 * with addVoltageOptions or addConductorOptions. It then ties the voltage options to its presets
 * through onVoltagePresets and an OptionRules it keeps. Sizes are in the form's twips, and
 * children are placed relative to their frame. Each converter menu item's enabled state comes from
 * the registry when it is built.
 */
#include "cables/widgets/calculator_parts.h"

#include "common/value_lists.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>

namespace ui {

namespace {
const QColor kArrowBlue(0, 70, 200);

// The arrow head at `tip` pointing in direction (dx, dy) (unit steps).
void arrowHead(QPainterPath& path, QPointF tip, double size) {
    // The tip is at `tip` and the base lies `size` to its left, 1.6 × size tall, so every head
    // points right.
    path.moveTo(tip);
    path.lineTo(tip.x() - size, tip.y() - size * 0.8);
    path.lineTo(tip.x() - size, tip.y() + size * 0.8);
    path.closeSubpath();
}
} // namespace

void paintRightArrow(QPainter& p, const QRect& r) {
    const double h = r.height(), w = r.width(), mid = h / 2.0, head = h * 0.7;
    QPainterPath path;
    // Only the rectangle's width and height are used. With h 20 and w 60 the head is 14 long, and
    // the shaft is 6.4 high and runs from x 1 to 46.
    path.addRect(QRectF(1, mid - h * 0.16, w - head - 1, h * 0.32));
    arrowHead(path, QPointF(w - 1, mid), head);
    // The shaft overlaps the head's base by one pixel. Winding fill paints that overlap, which
    // odd-even fill would leave empty.
    path.setFillRule(Qt::WindingFill);
    p.fillPath(path, kArrowBlue);
}

void paintBentArrow(QPainter& p, const QRect& r) {
    const double h = r.height(), w = r.width();
    const double shaft = h * 0.22, head = h * 0.42, y = h - head - 1;
    QPainterPath path;
    // The down stroke ends level with the lower edge of the horizontal stroke, so the corner is
    // filled without a notch.
    path.addRect(QRectF(2, 1, shaft, y - 1 + shaft / 2));                      // down
    path.addRect(QRectF(2, y - shaft / 2, w - head - 2, shaft));               // then right
    arrowHead(path, QPointF(w - 1, y), head);
    path.setFillRule(Qt::WindingFill);
    p.fillPath(path, kArrowBlue);
}

void paintCosPhi(QPainter& p, const QRect& r) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(std::max(8, r.height() - 2));
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("cos φ"));
}

ui::PaintedPicture* picture(ui::Form* form, const char* name, int left, int top, int width, int height,
                            void (*painter)(QPainter&, const QRect&), QWidget* parent) {
    auto* img = form->add<ui::PaintedPicture>(name, left, top, width, height, parent);
    img->setPainter(painter);
    return img;
}

void showVerdict(QLabel* label, QLineEdit* box, korvalis::Verdict verdict, const QString& caption) {
    using korvalis::Verdict;
    ui::setVisibleIfChanged(label, true);
    ui::setIfChanged(label, caption);
    // At the limit only the box is reset, and the label keeps the text colour of the last verdict.
    if (verdict == Verdict::AtLimit) {
        if (box && ui::backColor(box) != ui::systemWindowColor())
            ui::setBackColor(box, ui::systemWindowColor());
        return;
    }
    // Below is green, and every other verdict that reaches this line is red.
    const QColor colour = ui::vbColor(verdict == Verdict::Below ? korvalis::VerdictGreen : korvalis::VerdictRed);
    if (ui::foreColor(label) != colour)
        ui::setForeColor(label, colour);
    if (box && ui::backColor(box) != colour)
        ui::setBackColor(box, colour);
}

void OptionRules::on(QRadioButton* option, std::function<void()> rule) {
    rules_.insert(option, rule);
    // The rule is copied into the connection, whose context is the option, so the connection lasts
    // as long as the option does.
    QObject::connect(option, &QRadioButton::toggled, option, [rule](bool on) {
        if (on)
            rule();
    });
}

void OptionRules::select(QRadioButton* option) {
    // Checking an unchecked option emits toggled, which runs the rule, so returning avoids a
    // second run. An option that is already checked emits nothing, hence the direct call.
    if (!option->isChecked()) {
        option->setChecked(true);
        return;
    }
    if (auto it = rules_.find(option); it != rules_.end())
        it.value()();
}

QRadioButton* wrappedOption(ui::Form* f, const char* name, const QString& caption, int left, int top, int width,
                            int height, QWidget* parent) {
    // The option is made as an OptionButton and captioned afterwards, with the height the caller
    // gives for two lines, 420 or 495 twips here.
    auto* o = f->add<ui::OptionButton>(name, left, top, width, height, parent);
    o->setText(caption);
    return o;
}

VoltageOptions addVoltageOptions(ui::Form* f, int left, int top) {
    VoltageOptions o;
    o.frame = f->frame("Frame3", QStringLiteral("Gerilim Seçeneği"), left, top, 2415, 2295);
    // A little wider and taller than the layout gives them, so that each
    // caption stands whole in this font.
    o.option5 = f->option("Option5", QStringLiteral("1 Faz AC Gerilim (220 V)"), 120, 240, 2235, 255, o.frame);
    o.option6 = f->option("Option6", QStringLiteral("3 Faz AC Gerilim (380 V)"), 120, 600, 2235, 255, o.frame);
    o.option4 = wrappedOption(f, "Option4", QStringLiteral("Gerilimi Ben Gireceğim (Monofaze)"), 120, 945, 2175, 420,
                              o.frame);
    o.option10 = wrappedOption(f, "Option10", QStringLiteral("Gerilimi Ben Gireceğim (Trifaze)"), 120, 1425, 2175, 420,
                               o.frame);
    o.option3 = f->option("Option3", QStringLiteral("DC Gerilim"), 120, 1920, 2175, 255, o.frame);
    return o;
}

void onVoltagePresets(OptionRules& rules, const VoltageOptions& o,
                      const std::function<void(const char*, bool, bool)>& apply) {
    struct Preset {
        QRadioButton* option;
        const char* volts;
        bool editable, ac;
    };
    // Option5 and Option6 fix 220 V and 380 V AC. Option4 and Option10 start at those values but
    // leave the voltage editable. Option3 starts at 110 V DC and is editable.
    for (const Preset& p : {Preset{o.option5, "220", false, true}, Preset{o.option6, "380", false, true},
                            Preset{o.option4, "220", true, true}, Preset{o.option10, "380", true, true},
                            Preset{o.option3, "110", true, false}})
        rules.on(p.option, [apply, p] { apply(p.volts, p.editable, p.ac); });
}

ConductorOptions addConductorOptions(ui::Form* f, int left, int top, const QString& heading) {
    ConductorOptions o;
    // Wider than its options need: its caption stands whole with the frame's
    // edge on either side.
    o.frame = f->frame("Frame4", QStringLiteral("İletken Sabitini Seçiniz/Giriniz"), left, top, 2595, 2775);
    f->label("Label3", heading, 120, 240, 2175, 495, o.frame);
    o.option7 = f->option("Option7", QStringLiteral("Bakır (Cu)"), 120, 840, 2175, 255, o.frame);
    o.option8 = f->option("Option8", QStringLiteral("Alüminyum (Al)"), 120, 1250, 2175, 255, o.frame);
    o.option9 = wrappedOption(f, "Option9", QStringLiteral("İletken Sabitini Ben Gireceğim"), 120, 1560, 2175, 495,
                              o.frame);
    o.text2 = f->textBox("Text2", 120, 2160, 1000, 315, o.frame);
    o.command7 = f->button("Command7", QStringLiteral("Özİletkenlik Sabitleri"), 1200, 2040, 1095, 495, o.frame);
    return o;
}

ConverterMenus addConverterMenus(ui::Form* f) {
    ConverterMenus m;
    m.a = f->addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    m.power = f->addItem(m.a, "mn_güç", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    m.voltage = f->addItem(m.a, "mn_gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    m.current = f->addItem(m.a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    m.aa = f->addMenu("aa", QStringLiteral("Birimler Arası Çevirimi Aç"));
    m.length = f->addItem(m.aa, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    m.area = f->addItem(m.aa, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    // Form10 opens on tab 5 for power, 4 for voltage and 3 for current. Form12 opens on tab 0 for
    // length and 1 for area.
    opensCompanion(m.power, QStringLiteral("Form10"), 5);
    opensCompanion(m.voltage, QStringLiteral("Form10"), 4);
    opensCompanion(m.current, QStringLiteral("Form10"), 3);
    opensCompanion(m.length, QStringLiteral("Form12"), 0);
    opensCompanion(m.area, QStringLiteral("Form12"), 1);
    return m;
}

void opensCompanion(QAction* item, const QString& target, int tab) {
    // The enabled state is decided once, here. The opener is connected even when the target is
    // absent.
    item->setEnabled(ui::Registry::has(target));
    ui::ConnectCompanionOpener(item, target, tab);
}

} // namespace ui
