/*
 * Computes the percentage and volt drop and the load current of an overhead line of copper,
 * aluminium or AER (Alpek) conductor on a single- or three-phase supply, judging the current
 * against the section's capacity and the drop against 5 %. Each conductor-and-phase pair is a case
 * whose section list, coefficients and current sit in parallel arrays indexed by
 * OverheadCaseIndex. Option changes go through Option_Click, which clears the form and sets the
 * voltage box. Timer1 shows the case's section list and title, and Timer2 copies each list's
 * chosen-row coefficients into Coefficients. Command1_Click reads those coefficients and stores
 * the voltage U, which the report reuses.
 */
#include "voltage_drop/Form32.h"

#include "common/menu_formulas.h"
#include "common/number_format.h"
#include "common/trigonometry.h"
#include "common/value_lists.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "ui/trig_boxes.h"
#include "voltage_drop/overhead_line_report.h"
#include "cables/widgets/calculator_parts.h"

#include <QPainter>

KORVALIS_REGISTER_FORM(Form32);

using namespace korvalis::cables;
using namespace korvalis::voltage_drop;

namespace {

// The same warning serves "Hesapla" and the horsepower calculator.
const QString kWarning = QStringLiteral("DEĞERLERİ GİRİNİZ...");

// The power triangle: active power along, reactive power up, the apparent
// power on the slope and the angle φ between P and S.
void powerTriangle(QPainter& g, const QRect& r) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(ui::arialFont(7, true));
    // Margins are 8 on the left, 14 below for the P caption, 26 on the right for Q and 10 on top;
    // the triangle fills the rest.
    const double l = 8, b = r.height() - 14, w = r.width() - 26, top = 10;
    const QPointF o(l, b), p(l + w, b), s(l + w, top);
    g.setPen(QPen(QColor(0, 0, 160), 2));
    g.drawLine(o, p);
    g.setPen(QPen(QColor(160, 0, 0), 2));
    g.drawLine(p, s);
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(o, s);
    g.setPen(QPen(Qt::black, 1));
    // The mark spans from 0° to the slope, whose angle is atan2 of the height over the width, in
    // degrees.
    ui::drawAngleMark(g, o, 0, std::atan2(b - top, w) * 180 / M_PI, QStringLiteral("φ"));
    g.drawText(QRectF(l, b + 1, w, 12), Qt::AlignCenter, QStringLiteral("P"));
    g.drawText(QRectF(p.x() + 2, top, 14, b - top), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Q"));
    g.drawText(QRectF(l, top, w / 2, (b - top) / 2), Qt::AlignCenter, QStringLiteral("S"));
}

// Voltage and the current lagging it by φ, cosφ being the projection.
void lagPhasors(QPainter& g, const QRect& r) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(ui::arialFont(7, true));
    const QPointF o(8, 12);
    const double len = r.width() - 24;
    // Draws a shaft from o and a filled head whose two 7-pixel sides lie at ±25° from the line
    // pointing back along the shaft.
    auto arrow = [&](QPointF to, const QColor& c) {
        g.setPen(QPen(c, 2));
        g.setBrush(c);
        g.drawLine(o, to);
        const QLineF back(to, o);
        QLineF a = back, b2 = back;
        a.setLength(7);
        b2.setLength(7);
        a.setAngle(back.angle() + 25);
        b2.setAngle(back.angle() - 25);
        g.drawPolygon(QPolygonF({to, a.p2(), b2.p2()}));
    };
    const QPointF u(o.x() + len, o.y());
    // The current points along (0.8, 0.6) at 0.8 of the voltage's length. Qt's y grows downward,
    // so it lies below U, lagging it by the angle whose cosine is 0.8.
    const QPointF i(o.x() + len * 0.8, o.y() + len * 0.6 * 0.8);
    arrow(u, QColor(0, 0, 160));
    arrow(i, QColor(160, 0, 0));
    g.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // The dashed drop onto U's line marks the current's projection, the cosφ part.
    g.drawLine(i, QPointF(i.x(), o.y()));
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    // Beyond the voltage's arrowhead, on its line, clear of the head.
    g.drawText(QRectF(u.x() + 2, o.y() - 6, 14, 12), Qt::AlignCenter, QStringLiteral("U"));
    g.drawText(QRectF(i.x() + 2, i.y() - 8, 12, 12), Qt::AlignCenter, QStringLiteral("I"));
    // φ between the current and the voltage, which it lags.
    ui::drawAngleMark(g, o, -std::atan2(i.y() - o.y(), i.x() - o.x()) * 180 / M_PI, 0, QStringLiteral("φ"));
}

} // namespace

Form32::Form32() : ui::Form(QStringLiteral("Form32"), QStringLiteral("Havai Hatlarda Gerilim Düşümü Hesabı"), 12300, 6915) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_güç = addItem(a, "mn_güç", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    aa = addMenu("aa", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(aa, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(aa, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    aaa = addMenu("aaa", QStringLiteral("Ek Hesaplamalar"));
    ghgfhgf = addSubmenu(aaa, "ghgfhgf", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_iletkenkesit = addItem(ghgfhgf, "mn_iletkenkesit", QStringLiteral("İletkenlinin Kesitini Hesaplama"));
    mn_cokkesıt = addItem(ghgfhgf, "mn_cokkesıt", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));
    mn_cos = addItem(aaa, "mn_cos", QStringLiteral("Seçilen Cosinüs Değeri ile ilgili Bilgiler"));
    mn_HPtoKW = addItem(aaa, "mn_HPtoKW", QStringLiteral("Beygirgücü (HP) Değerini Watt Değerine Çevirme"));
    // A menu-bar entry without items that opens the power converter itself.
    mn_GUCC = menuBar()->addAction(QStringLiteral("Güçlerin Bir Birine Çevirilmesi Bölümünü Aç"));
    mn_GUCC->setObjectName(QStringLiteral("mn_GUCC"));
    // The menu-bar action is reparented to the window so it lives with the form.
    mn_GUCC->setParent(this);
    // Each menu item opens the named form with the number given beside it; the loop below connects
    // them all.
    const std::pair<QAction*, std::pair<const char*, int>> companions[] = {
        {mn_güç, {"Form10", 5}}, {mn_akım, {"Form10", 3}},  {mn_uzunluk, {"Form12", 0}},
        {mn_alan, {"Form12", 1}}, {mn_cokkesıt, {"Form25", 12}}, {mn_GUCC, {"Form30", -1}},
    };
    for (const auto& [item, target] : companions)
        ui::ConnectCompanionOpener(item, QString::fromLatin1(target.first), target.second);
    connect(mn_iletkenkesit, &QAction::triggered, this, &Form32::mn_iletkenkesit_Click);
    connect(mn_cos, &QAction::triggered, this, &Form32::mn_cos_Click);
    connect(mn_HPtoKW, &QAction::triggered, this, &Form32::mn_HPtoKW_Click);

    Frame2 = frame("Frame2", QStringLiteral("Hat Seçeneği"), 120, 60, 4215, 1215);
    Option3 = option("Option3", QStringLiteral("Bakır İletken"), 180, 300, 3900, 255, Frame2);
    Option4 = option("Option4", QStringLiteral("Alüminyum İletken"), 180, 600, 3900, 255, Frame2);
    Option7 = option("Option7", QStringLiteral("AER (ALPEK) Kablo"), 180, 900, 3900, 255, Frame2);
    Frame3 = frame("Frame3", QStringLiteral("Gerilim Seçeneği"), 120, 1380, 4215, 1515);
    Option5 = option("Option5", QStringLiteral("1 Faz AC Gerilim (220 V)"), 180, 300, 3900, 255, Frame3);
    Option6 = option("Option6", QStringLiteral("3 Faz AC Gerilim (380 V)"), 180, 600, 3900, 255, Frame3);
    Option1 = option("Option1", QStringLiteral("Gerilimi Ben Gireceğim (Monofaze)"), 180, 900, 3900, 255, Frame3);
    Option10 = option("Option10", QStringLiteral("Gerilimi Ben Gireceğim (Trifaze)"), 180, 1200, 3900, 255, Frame3);
    // Only the option that turns on calls Option_Click, so the one turned off by the same click
    // does not run it a second time.
    for (QRadioButton* o : {Option3, Option4, Option7, Option5, Option6, Option1, Option10})
        connect(o, &QRadioButton::toggled, this, [this, o](bool on) {
            if (on)
                Option_Click(o);
        });

    Label2 = label("Label2", QStringLiteral("Hat Uzunluğunu Giriniz"), 4560, 120, 3615, 255);
    Text1 = textBox("Text1", 4560, 390, 2775, 345);
    // Length input is limited to five characters.
    Text1->setMaxLength(5);
    Label10 = label("Label10", QStringLiteral("m"), 7395, 450, 500, 255);
    Label4 = label("Label4", QStringLiteral("İletkenin Kesitini Seçiniz"), 4560, 840, 4935, 255);
    // The six section lists stand at one place; Timer1 shows the case's list.
    Combo2 = combo("Combo2", 4560, 1110, 2775, 315);
    Combo6 = combo("Combo6", 4560, 1110, 2775, 315);
    Combo3 = combo("Combo3", 4560, 1110, 2775, 315);
    Combo7 = combo("Combo7", 4560, 1110, 2775, 315);
    Combo4 = combo("Combo4", 4560, 1110, 2775, 315);
    Combo5 = combo("Combo5", 4560, 1110, 2775, 315);
    // sectionLists_ holds the lists in case order, so OverheadSectionItems(c) fills list c and
    // OverheadCaseIndex picks the list of a case.
    sectionLists_ = {Combo2, Combo6, Combo3, Combo7, Combo4, Combo5};
    for (int c = 0; c < kOverheadCaseCount; ++c)
        ui::fillList(sectionLists_[size_t(c)], OverheadSectionItems(c));
    Label11 = label("Label11", QStringLiteral("mm²"), 7395, 1140, 600, 255);
    Label5 = label("Label5", QStringLiteral("Gücü Giriniz"), 4560, 1560, 3615, 255);
    Text4 = textBox("Text4", 4560, 1830, 2775, 345);
    Label8 = label("Label8", QStringLiteral(" W"), 7395, 1890, 500, 255);
    Label15 = label("Label15", QStringLiteral("Gerilimi Giriniz"), 4560, 2280, 3615, 255);
    Text7 = textBox("Text7", 4560, 2550, 2775, 345);
    Label14 = label("Label14", QStringLiteral("V"), 7395, 2610, 500, 255);

    Label3 = label("Label3", QStringLiteral("Cosinüs Seçiniz"), 8340, 120, 2000, 255);
    Combo1 = combo("Combo1", 8340, 390, 1335, 315);
    Command6 = button("Command6", QStringLiteral("Not"), 9780, 360, 855, 375);
    Image2 = add<ui::PaintedPicture>("Image2", 8340, 960, 1800, 1440);
    Image2->setPainter(powerTriangle);
    Image3 = add<ui::PaintedPicture>("Image3", 10320, 960, 1800, 1440);
    Image3->setPainter(lagPhasors);

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 3060, 12060, 495);

    Label13 = label("Label13", QStringLiteral("Gerilim Düşümü"), 120, 3720, 3000, 255);
    Text3 = textBox("Text3", 120, 3990, 2655, 345);
    Label7 = label("Label7", QStringLiteral("Yüzde (%) Olarak Gerilim Düşümü"), 120, 4440, 3615, 255);
    Text6 = resultBox("Text6", 120, 4710, 2655, 345);
    // Label12 carries the drop verdict beside the percentage box.
    Label12 = label("Label12", QString(), 2880, 4740, 9300, 285);
    Label1 = label("Label1", QStringLiteral("Tesisin/Cihazın Havai Hat Üzerinden Çektiği Akım"), 120, 5160, 6000, 255);
    // Text2 shows the load current that is judged against the section's capacity.
    Text2 = textBox("Text2", 120, 5430, 2655, 345);
    Label6 = label("Label6", QString(), 2880, 5460, 9300, 285);
    Label9 = label("Label9", QString(), 120, 5880, 12060, 285);
    for (QLabel* verdict : {Label12, Label9})
        verdict->setFont(ui::arialFont(8.25, true));

    Command3 = button("Command3", QStringLiteral("Temizle"), 120, 6300, 3900, 495);
    Command4 = button("Command4", QStringLiteral("Rapor Ver"), 4200, 6300, 3900, 495);
    // Command2 and Command5 share one place; setTwoModeButtons pairs them.
    Command2 = mainMenuReturn("Command2", 8280, 6300, 3900, 495, QString());
    Command5 = sectionClose("Command5", 8280, 6300, 3900, 495);

    // Only length and power get the numeric filter; the voltage box is locked for preset supplies.
    ui::NumericKeyFilter(Text1);
    ui::NumericKeyFilter(Text4);
    connect(Command1, &QPushButton::clicked, this, &Form32::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form32::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form32::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form32::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form32::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form32::Command6_Click);
    setDefaultButton(Command1);
    // Esc presses "Temizle", clearing the inputs and results.
    setCancelButton(Command3);
    setTwoModeButtons(Command2, Command5);

    // Everything the report prints: options, lists, input and result boxes.
    report_ = new ui::ReportGuard(Command4, {Option3, Option4, Option7, Option5, Option6, Option1, Option10,
                                             Text1, Text4, Text7, Combo1, Combo2, Combo6, Combo3, Combo7,
                                             Combo4, Combo5, Text6, Text3, Text2});
    results_ = new ui::Results(this, {.shown = {Text6, Text3, Text2, Label12, Label6, Label9}, .report = report_});
    // Both timers poll for the window's whole life; nothing here stops them.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    Timer2 = new ui::PollingTimer(this, QStringLiteral("Timer2"), [this] { Timer2_Timer(); });
}

void Form32::Form_Load() {
    report_->disarm();
    for (QComboBox* list : sectionLists_)
        list->setCurrentIndex(0);
    // Checking Option4 and Option6 fires toggled, which runs Option_Click. Each call presses
    // "Temizle", and Option6 writes the locked 380 V.
    Option4->setChecked(true);
    Option6->setChecked(true);
    // The cosine list is filled after the options, so Option_Click's clearing does not touch it.
    ui::fillList(Combo1, korvalis::CosPhiList());
    Combo1->setCurrentIndex(korvalis::kCosPhiDefaultIndex);
}

// Option7, or no conductor checked at all, yields Alpek; Timer1 waits until a conductor is
// checked.
OverheadConductor Form32::conductor() const {
    if (Option3->isChecked())
        return OverheadConductor::Copper;
    if (Option4->isChecked())
        return OverheadConductor::Aluminium;
    return OverheadConductor::Alpek;
}

OverheadPhase Form32::phase() const {
    // Option1 or Option5 gives single phase; any other state is three phase.
    return Option1->isChecked() || Option5->isChecked() ? OverheadPhase::Single : OverheadPhase::Three;
}

void Form32::Option_Click(QRadioButton* option) {
    // Any option change first presses "Temizle". The lists return to row 0, length and power are
    // emptied, and the results clear before the new case applies.
    ui::press(Command3);
    struct Supply {
        QRadioButton* option;
        const char* voltage;
        bool editable;
    };
    // 220 and 380 are written for both the preset and the user-typed supply options; only the
    // typed ones unlock the box.
    const Supply supplies[] = {{Option5, "220", false}, {Option6, "380", false}, {Option1, "220", true},
                               {Option10, "380", true}};
    for (const Supply& s : supplies)
        if (option == s.option) {
            ui::setIfChanged(Text7, QString::fromLatin1(s.voltage));
            ui::setEnabledIfChanged(Text7, s.editable);
            return;
        }
    // A conductor: only the all-aluminium list holds names instead of sections.
    ui::setVisibleIfChanged(Label11, option != Option4);
}

void Form32::Timer1_Timer() {
    static const QString kTitles[] = {
        QStringLiteral("Bakır İletkenin Kesitini Seçiniz"),
        QStringLiteral("Alüminyum İletkenin Kesitini Seçiniz"),
        QStringLiteral("Alpek Kablonun Kesitini Seçiniz"),
    };
    const bool anyConductor = Option3->isChecked() || Option4->isChecked() || Option7->isChecked();
    const bool anySupply = Option1->isChecked() || Option5->isChecked() || Option6->isChecked() || Option10->isChecked();
    // Nothing changes until both a conductor and a supply option are checked.
    if (!anyConductor || !anySupply)
        return;
    const OverheadConductor c = conductor();
    // kTitles is indexed by int(c), in the order copper, aluminium, Alpek.
    ui::setIfChanged(Label4, kTitles[int(c)]);
    // Only the list of the present case stays visible; the other five are hidden.
    const QComboBox* shown = sectionLists_[size_t(OverheadCaseIndex(c, phase()))];
    for (QComboBox* list : sectionLists_)
        ui::setVisibleIfChanged(list, list == shown);
}

void Form32::Timer2_Timer() {
    // A list with nothing chosen keeps the coefficients of its last row.
    for (int c = 0; c < kOverheadCaseCount; ++c)
        if (const std::optional<int> row = ui::Chosen(sectionLists_[size_t(c)]))
            LookupOverheadRow(c, *row, Coefficients[size_t(c)]);
}

void Form32::Command1_Click() {
    // Only length and power are required; the voltage box is read without that check.
    const bool done = ui::Calculate({Text1, Text4}, kWarning, [this] {
        // The voltage as the report writes it, taken so here once for the
        // drop, the current and the report: a typed 220.00000000000003 is the
        // table's 220 V in every result and line.
        U = korvalis::RoundToWrittenDigits(ui::TypedNum(Text7));
        // The tangent comes from the chosen cosine; cos φ 0.8 gives tan φ 0.75.
        const double t = korvalis::TangentFromCosine(ui::Num(Combo1));
        const OverheadConductor c = conductor();
        const OverheadPhase ph = phase();
        const int k = OverheadCaseIndex(c, ph);
        const OverheadCoefficients& coef = Coefficients[size_t(k)];
        // OverheadPercentDrop computes the percentage from the case's k and m. The two AtVoltage
        // functions then convert it to a percentage and volts at U.
        const double atBase = OverheadPercentDrop(c, ui::Num(Text1), ui::Num(Text4), t, coef.k, coef.m);
        ui::setIfChanged(Text6, ui::Txt(OverheadPercentAtVoltage(ph, U, atBase)));
        ui::setIfChanged(Text2, ui::Txt(OverheadCurrent(ph, ui::Num(Text4), ui::Num(Combo1), U)));
        ui::setIfChanged(Text3, ui::Txt(OverheadVoltsAtVoltage(ph, U, atBase)));
        ui::setIfChanged(Label6, ui::q(OverheadCapacitySentence(c, ui::s(sectionLists_[size_t(k)]->currentText()), coef.iz)));
        // The current is stored per case and judged against that case's capacity iz.
        CaseCurrent[size_t(k)] = OverheadCurrent(ph, ui::Num(Text4), ui::Num(Combo1), U);
        const korvalis::Verdict current = korvalis::Judge(CaseCurrent[size_t(k)], coef.iz);
        ui::showVerdict(Label9, Text2, current, ui::q(CurrentCapacityVerdict(current)));
        // The drop is judged on the displayed Text6 value against 5 %.
        const korvalis::Verdict drop = korvalis::Judge(ui::Num(Text6), 5);
        // Label12 is made visible before its verdict is written.
        ui::setVisibleIfChanged(Label12, true);
        ui::showVerdict(Label12, Text6, drop, ui::q(OverheadDropVerdict(drop)));
    }, results_);
    // The report is armed only when the calculation ran.
    if (done)
        report_->arm();
}

void Form32::Command3_Click() {
    // Text7 keeps its voltage, because the supply option that wrote it stays checked.
    for (QComboBox* list : sectionLists_)
        list->setCurrentIndex(0);
    ui::setIfChanged(Text1, QString());
    ui::setIfChanged(Text4, QString());
    results_->clear();
}

void Form32::Command4_Click() {
    // The report uses U from the last "Hesapla". k and m are the coefficients Timer2 holds for the
    // present case at report time.
    ui::SaveTextReport(QStringLiteral("Havai Hatlarda Gerilim Düşümü Hesabı"), [this] {
        OverheadReportInput in;
        in.conductor = conductor();
        in.phase = phase();
        const int k = OverheadCaseIndex(in.conductor, in.phase);
        in.voltage = U;
        in.length = ui::s(Text1->text());
        in.power = ui::s(Text4->text());
        in.section = ui::s(sectionLists_[size_t(k)]->currentText());
        in.cosPhi = ui::s(Combo1->currentText());
        in.percentDrop = ui::s(Text6->text());
        in.voltsDrop = ui::s(Text3->text());
        in.current = ui::s(Text2->text());
        in.dropVerdict = ui::s(Label12->text());
        in.capacity = ui::s(Label6->text());
        in.currentVerdict = ui::s(Label9->text());
        in.k = Coefficients[size_t(k)].k;
        in.m = Coefficients[size_t(k)].m;
        return OverheadLineReport(in);
    });
}

void Form32::Command6_Click() { ui::ShowNote(QStringLiteral("Omik Yüklenmede Cosinüs Değeri 1 Alınır...")); }

// The main-menu return is given the companion forms this window's menus open.
void Form32::Command2_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25"),
                                QStringLiteral("Form30")});
}

void Form32::Command5_Click() { ui::CloseCompanion(this); }

void Form32::mn_iletkenkesit_Click() {
    // The diameter-to-section calculator uses korvalis::kPiShort as its row constant.
    ui::MenuCalcRow row = ui::KesitRow(korvalis::kPiShort);
    ui::DiameterToSection(row);
}

void Form32::mn_cos_Click() { ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), Combo1->currentText()); }

void Form32::mn_HPtoKW_Click() {
    // The converted watts go straight into Text4, which is always the power box here.
    ui::HorsepowerToWatt(kWarning, [this](const QString& watts) { ui::setIfChanged(Text4, watts); });
}
