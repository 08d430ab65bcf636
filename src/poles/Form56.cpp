/*
 * Computes the top force a pole must carry when one to six conductor lines meet at it, for a
 * concrete and a steel pole, and draws the lines as coloured rays on a ring diagram. Radio buttons
 * pick the line type, ice zone, line count and whether breaking applies, and each line has a
 * conductor list. Timer1 to Timer3 turn the chosen conductors into per-line pulls and break
 * factors in LinePull and LineBreakFactor. Command1 reads those arrays with the angles, shows both
 * forces, selects the next standard force in Combo12 and Combo13, and records the line type and
 * zone in computed_. While computed_ holds, Timer4 and Timer5 write pole names that Command4 and
 * Command5 pass to Form58; a change of type or zone, or withdrawn results, resets computed_, stops
 * those timers and disables both buttons.
 */
#include "poles/Form56.h"

#include "common/number_format.h"
#include "conductors/pull_tables.h"
#include "poles/Form58.h"
#include "poles/pole_loads.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/trig_boxes.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionComboBox>

KORVALIS_REGISTER_FORM(Form56);

namespace poles = korvalis::poles;
namespace conductors = korvalis::conductors;

namespace {

// The colour of each line's ray, which its conductor list shows as a mark.
const QColor kLineColours[6] = {QColor(0, 0, 0),   QColor(127, 63, 0), QColor(255, 0, 0),
                                QColor(0, 0, 255), QColor(0, 255, 0),  QColor(205, 173, 0)};

// Picture1 is made 3000 by 3000 twips, so rays and rings drawn from this point start at its
// middle.
constexpr float kCentre = 1500;  // half the drawing's outer size, twips

// The line's colour on its list's drop-down button, where it takes no
// room from the conductor's name: the diagram's green and dark yellow
// cannot be read as text on white, so the name stays in the list's dark
// text colour. The arrow is drawn in black or white, whichever reads on it.
class LineColourButton : public QWidget {
public:
    // As a child of the list it moves and hides with the list. Mouse events pass through to the
    // list's own arrow. The event filter on the list keeps the button over the arrow. Its name is
    // the list's plus a suffix, e.g. "Combo6_colour".
    LineColourButton(QComboBox* list, const QColor& colour) : QWidget(list), colour_(colour) {
        setObjectName(list->objectName() + QStringLiteral("_colour"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        list->installEventFilter(this);
        place();
    }

protected:
    // Only watches for size or style changes. It returns the base result, so the list still gets
    // every event.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::StyleChange)
            place();
        return QWidget::eventFilter(watched, e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(colour_);
        // The half-pixel inset puts the 1-pixel pen on pixel centres, so the border is not cut at
        // the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p.setPen(Qt::NoPen);
        // qGray weights red 11, green 16 and blue 5 out of 32. The dark yellow (205,173,0) gives
        // 157, so it gets a black arrow. Blue (0,0,255) gives 39, so it gets a white one.
        p.setBrush(qGray(colour_.rgb()) > 110 ? Qt::black : Qt::white);
        const QPointF c = QRectF(rect()).center();
        // A downward triangle 7 pixels wide and 4.5 high around the button's centre.
        p.drawPolygon(QPolygonF({c + QPointF(-3.5, -2), c + QPointF(3.5, -2), c + QPointF(0, 2.5)}));
    }

private:
    // The style's arrow rectangle is taken for the list's current state and shrunk by 1 pixel on
    // the left and 3 on the other sides, so the list's frame stays visible. The cast holds because
    // the constructor always makes the list the parent.
    void place() {
        auto* list = static_cast<QComboBox*>(parentWidget());
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, list);
        setGeometry(arrow.adjusted(1, 3, -3, -3));
    }

    QColor colour_;
};

}  // namespace

// Positions and sizes are in twips.
Form56::Form56() : ui::Form(QStringLiteral("Form56"), QStringLiteral("Direk Hesaplama"), 7680, 10200) {
    setFont(ui::arialFont(8.25));
    a = addMenu("a", QStringLiteral("Ek Hesaplamalar"));
    mn_trigonometri = addItem(a, "mn_trigonometri", QStringLiteral("Açı Değerinden Trigonometrik Dönüşümler"));

    Frame2 = frame("Frame2", QStringLiteral("Hat Türünü Seçiniz"), 120, 120, 3615, 615);
    Option7 = option("Option7", QStringLiteral("Alçak Gerilim Hattı"), 120, 240, 1695, 285, Frame2);
    Option8 = option("Option8", QStringLiteral("Müşterek Hat"), 2040, 240, 1300, 285, Frame2);
    Frame3 = frame("Frame3", QStringLiteral("Buz Yükü Bölgesini Seçiniz"), 3840, 120, 3735, 615);
    Option9 = option("Option9", QStringLiteral("1"), 120, 240, 450, 285, Frame3);
    Option10 = option("Option10", QStringLiteral("2"), 1200, 240, 450, 285, Frame3);
    Option11 = option("Option11", QStringLiteral("3"), 2160, 240, 450, 285, Frame3);
    Option12 = option("Option12", QStringLiteral("4"), 3120, 240, 450, 285, Frame3);
    Frame1 = frame("Frame1", QStringLiteral("Direğe Bağlı Hat Sayısı"), 120, 840, 7455, 735);
    QRadioButton** counts[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    const int countLefts[] = {120, 1560, 2880, 4200, 5520, 6720};
    for (int n = 0; n < 6; ++n) {
        const QByteArray name = "Option" + QByteArray::number(n + 1);
        *counts[n] = option(name.constData(), QString::number(n + 1), countLefts[n], 360, 450, 210, Frame1);
        // Only the button turned on reacts, so a change of count runs LineCount_Click once, not
        // also for the one turned off.
        connect(*counts[n], &QRadioButton::toggled, this, [this, n](bool on) { if (on) LineCount_Click(n + 1); });
    }
    Frame4 = frame("Frame4", QStringLiteral("Kopma Uygulalansın mı"), 120, 1680, 7455, 615);
    Option13 = option("Option13", QStringLiteral("Kopma Uygulama"), 120, 240, 3135, 255, Frame4);
    Option14 = option("Option14", QStringLiteral("Kopma Uygula"), 3480, 240, 3855, 255, Frame4);

    // Line rows: line 1 has only its conductor; lines 2-6 their angle too.
    const QFont listFont = ui::arialFont(12, true);
    ui::Label** angleLabels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    QComboBox** angles[] = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5};
    ui::Label** conductorLabels[] = {&Label6, &Label7, &Label8, &Label9, &Label10, &Label11};
    QComboBox** conductorCombos[] = {&Combo6, &Combo7, &Combo8, &Combo9, &Combo10, &Combo11};
    const int rowTops[] = {2400, 2880, 3360, 3840, 4320, 4800};
    const int labelTops[] = {2400, 2880, 3345, 3825, 4320, 4800};
    for (int k = 0; k < 6; ++k) {
        if (k > 0) {
            const QByteArray label = "Label" + QByteArray::number(k);
            const QByteArray list = "Combo" + QByteArray::number(k);
            *angleLabels[k - 1] = this->label(label.constData(),
                                              QStringLiteral("1 ve %1 Nolu Hat Arası Açıyı Seçiniz").arg(k + 1), 120,
                                              labelTops[k], 1485, 420);
            *angles[k - 1] = combo(list.constData(), 1680, rowTops[k], 1815, 405);
            (*angles[k - 1])->setFont(listFont);
        }
        const QByteArray label = "Label" + QByteArray::number(k + 6);
        const QByteArray list = "Combo" + QByteArray::number(k + 6);
        // Into the gaps beside it, so that the caption stands whole on two lines.
        *conductorLabels[k] = this->label(label.constData(), QStringLiteral("Direğe Bağlı İletken Cinsini Seçiniz"),
                                          3525, labelTops[k], 1500, 420);
        *conductorCombos[k] = combo(list.constData(), 5040, rowTops[k], 2535, 405);
        (*conductorCombos[k])->setFont(listFont);
        // Owned by the conductor list as its parent, so no pointer is kept.
        new LineColourButton(*conductorCombos[k], kLineColours[k]);
    }

    Command1 = button("Command1", QStringLiteral("HESAPLA"), 120, 5400, 7455, 615);
    Label12 = label("Label12", QStringLiteral("Beton Direk Hesaplanan Tepe Kuvveti"), 120, 6120, 2055, 495);
    Label16 = label("Label16", QStringLiteral("Demir Direk Hesaplanan Tepe Kuvveti"), 2280, 6120, 2055, 495);
    Text1 = resultBox("Text1", 120, 6600, 2055, 405);
    Text4 = resultBox("Text4", 2280, 6600, 2055, 405);
    // Tall enough for their two lines.
    Label13 = label("Label13", QStringLiteral("Beton Direk Seçilen Tepe Kuvveti"), 120, 7200, 1935, 435);
    Label17 = label("Label17", QStringLiteral("Demir Direk Seçilen Tepe Kuvveti"), 2280, 7200, 1935, 435);
    Combo12 = combo("Combo12", 120, 7680, 2055, 405);
    Combo13 = combo("Combo13", 2280, 7680, 2055, 405);
    for (QComboBox* list : {Combo12, Combo13}) {
        list->setFont(listFont);
        ui::fillList(list, poles::StandardTopForceTexts());
        // These lists stay unselected until a calculation chooses a standard force.
        list->setCurrentIndex(-1);
    }
    // As wide as the boxes under them, so the captions stand on one line.
    Label14 = label("Label14", QStringLiteral("Seçilen Beton Direk"), 120, 8280, 2055, 255);
    Label15 = label("Label15", QStringLiteral("Seçilen Demir Direk"), 2280, 8280, 2055, 255);
    Text2 = resultBox("Text2", 120, 8520, 2055, 375);
    Text3 = resultBox("Text3", 2280, 8520, 2055, 375);
    Command4 = button("Command4", QStringLiteral("Direk Hakkında Bilgi Ver"), 120, 9000, 2055, 375);
    Command5 = button("Command5", QStringLiteral("Direk Hakkında Bilgi Ver"), 2280, 9000, 2055, 375);
    Picture1 = add<ui::PictureBox>("Picture1", 4560, 6360, 3000, 3000);
    Picture1->setFont(ui::arialFont(8.25));
    Command6 = button("Command6", QStringLiteral("Not"), 120, 9480, 1695, 615);
    Command2 = button("Command2", QStringLiteral("Temizle"), 1920, 9480, 2775, 615);
    Command3 = mainMenuReturn("Command3", 4800, 9480, 2775, 615, QString());

    connect(Option7, &QRadioButton::toggled, this, [this](bool on) { if (on) Option7_Click(); });
    connect(Option8, &QRadioButton::toggled, this, [this](bool on) { if (on) Option8_Click(); });
    for (QRadioButton* o : {Option7, Option8, Option9, Option10, Option11, Option12})
        connect(o, &QRadioButton::toggled, this, [this](bool on) { if (on) forgetPoleNames(); });
    connect(Command1, &QPushButton::clicked, this, &Form56::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form56::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form56::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form56::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form56::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form56::Command6_Click);
    connect(mn_trigonometri, &QAction::triggered, this, [] { ui::AngleToTrig(ui::AngleDialog::Plain); });
    // The information buttons open the tables only after a calculation.
    ui::RecordTarget(QStringLiteral("Form58"));
    setDefaultButton(Command1);
    setCancelButton(Command2);

    // Timers 1 to 3 keep the pulls in step with the conductor lists. Command1 also calls them
    // directly before calculating.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    Timer2 = new ui::PollingTimer(this, QStringLiteral("Timer2"), [this] { Timer2_Timer(); });
    Timer3 = new ui::PollingTimer(this, QStringLiteral("Timer3"), [this] { Timer3_Timer(); });
    // The designations follow the standard forces only after a calculation.
    Timer4 = new ui::PollingTimer(this, QStringLiteral("Timer4"), [this] { Timer4_Timer(); }, true, 0);
    Timer5 = new ui::PollingTimer(this, QStringLiteral("Timer5"), [this] { Timer5_Timer(); }, true, 0);
    // What "HESAPLA" shows: the two forces and the diagram, and what follows
    // them (the standard forces, the pole names, the information buttons).
    results_ = new ui::Results(this, {.shown = {Text1, Text4, Picture1}, .more = [this] { withdrawPoles(); }});
}

// Checking a button that was unchecked fires its toggled handler. So Option1 hides rows 2 to 6,
// and Option7 fills the conductor lists for low voltage.
void Form56::Form_Load() {
    Option1->setChecked(true);
    Option7->setChecked(true);
    Option10->setChecked(true);
    Option13->setChecked(true);
    std::vector<std::string> degrees;
    for (int d = 1; d <= 360; ++d)
        degrees.push_back(korvalis::NumberToText(d));
    for (QComboBox* list : angleLists())
        ui::fillList(list, degrees);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo12, Combo13, Label13, Label14, Label15, Label17, Text2, Text3})
        w->setVisible(false);
    const int defaults[] = {90, 180, 270, 300, 330};
    for (int k = 0; k < 5; ++k)
        angleLists()[size_t(k)]->setCurrentIndex(defaults[k] - 1);
    const char* tips[] = {"Birinci İletkeni Seçiniz", "İkinci İletkeni Seçiniz",  "Üçüncü İletkeni Seçiniz",
                          "Dördüncü İletkeni Seçiniz", "Beşinci İletkeni Seçiniz", "Altıncı İletkeni Seçiniz"};
    for (int k = 0; k < 6; ++k)
        conductorLists()[size_t(k)]->setToolTip(QString::fromUtf8(tips[k]));
    Command4->setEnabled(false);
    Command5->setEnabled(false);
}

// Gives 1 to 6, or 0 when no count is checked; Command1 then calculates nothing.
int Form56::lineCount() const {
    const QRadioButton* options[] = {Option1, Option2, Option3, Option4, Option5, Option6};
    for (int n = 0; n < 6; ++n)
        if (options[n]->isChecked())
            return n + 1;
    return 0;
}

// Gives 1 to 4, or 0 when no zone is checked.
int Form56::iceZone() const {
    const QRadioButton* zones[] = {Option9, Option10, Option11, Option12};
    for (int z = 0; z < 4; ++z)
        if (zones[z]->isChecked())
            return z + 1;
    return 0;
}

// Shows the rows of lines 2..n; one line cannot break a conductor of another.
void Form56::LineCount_Click(int lines) {
    ui::Label* angleLabels[] = {Label1, Label2, Label3, Label4, Label5};
    ui::Label* conductorLabels[] = {Label7, Label8, Label9, Label10, Label11};
    for (int k = 2; k <= 6; ++k) {
        const bool shown = k <= lines;
        angleLabels[k - 2]->setVisible(shown);
        angleLists()[size_t(k - 2)]->setVisible(shown);
        conductorLabels[k - 2]->setVisible(shown);
        conductorLists()[size_t(k - 1)]->setVisible(shown);
    }
    // With one line breaking cannot apply, so "no break" is forced and the choice hidden. With
    // more lines, breaking is checked whenever the count changes.
    if (lines == 1) {
        Option13->setChecked(true);
        Frame4->setVisible(false);
    } else {
        Frame4->setVisible(true);
        Option14->setChecked(true);
    }
}

// Every list gets the same conductors and the type's default position, so a change of type
// replaces all six choices.
void Form56::fillConductorLists(bool common) {
    const conductors::LineType type = common ? conductors::LineType::Common : conductors::LineType::LowVoltage;
    const int position = common ? conductors::kCommonLineDefaultPosition : conductors::kLowVoltageDefaultPosition;
    for (QComboBox* list : conductorLists()) {
        ui::fillList(list, conductors::ConductorList(type));
        list->setCurrentIndex(position);
    }
}

void Form56::Option7_Click() { fillConductorLists(false); }
void Form56::Option8_Click() { fillConductorLists(true); }

// Both arrays are indexed by line number 1 to 6. A lookup with no pull keeps the line's earlier
// pull, while the break factor is always replaced.
void Form56::applyPulls(bool common, int firstLine, int lastLine) {
    const conductors::LineType type = common ? conductors::LineType::Common : conductors::LineType::LowVoltage;
    const int zone = iceZone();
    for (int k = firstLine; k <= lastLine; ++k) {
        // A line with no conductor selected keeps its values.
        const auto position = ui::Chosen(conductorLists()[size_t(k - 1)]);
        if (!position)
            continue;
        const conductors::LineValues values = conductors::LinePullLookup(type, *position, zone);
        if (values.pull)
            LinePull[size_t(k)] = *values.pull;
        LineBreakFactor[size_t(k)] = values.breakFactor;
    }
}

void Form56::Timer1_Timer() {
    if (Option7->isChecked())
        applyPulls(false, 1, 6);
}

void Form56::Timer2_Timer() {
    if (Option8->isChecked())
        applyPulls(true, 1, 3);
}

void Form56::Timer3_Timer() {
    if (Option8->isChecked())
        applyPulls(true, 4, 6);
}

void Form56::drawRays(int lines) {
    const poles::Segment ref = poles::ReferenceRay(kCentre, kCentre);
    Picture1->line(int(ref.x1), int(ref.y1), int(ref.x2), int(ref.y2), kLineColours[0], 2);
    for (int k = 2; k <= lines; ++k) {
        const double angle = ui::Num(angleLists()[size_t(k - 2)]->currentText());
        const poles::Segment ray = poles::LineRay(angle, kCentre, kCentre);
        Picture1->line(qRound(ray.x1), qRound(ray.y1), qRound(ray.x2), qRound(ray.y2), kLineColours[k - 1], 2);
    }
}

// One black circle per marker radius around the centre, then the reference ray's label at angle 0.
void Form56::drawRings() {
    for (int r : poles::PoleMarkerRadii())
        Picture1->circle(int(kCentre), int(kCentre), r, Qt::black, false, 2);
    printAngleLabel(0, ui::q(poles::PrintedNumber(0)));
}

// A label stands beyond the end of its ray, measured in the drawing's own font.
void Form56::printAngleLabel(double angle, const QString& text) {
    // The text's size and the box's size are measured in pixels and turned into twips, the units
    // AngleLabelCorner and the drawing's current position use.
    const QFontMetrics metrics(Picture1->font());
    const poles::Point corner = poles::AngleLabelCorner(
        angle, ui::toTwips(metrics.horizontalAdvance(text)), ui::toTwips(metrics.height()),
        ui::toTwips(Picture1->width()), ui::toTwips(Picture1->height()), kCentre, kCentre);
    Picture1->setCurrentX(corner.x);
    Picture1->setCurrentY(corner.y);
    Picture1->print(text);
}

void Form56::printAngleLabels(int lines) {
    for (int k = 2; k <= lines; ++k) {
        // The label shows the list's text as it stands, and the angle is read from that same text.
        const QString text = angleLists()[size_t(k - 2)]->currentText();
        printAngleLabel(ui::Num(text), text);
    }
}

// Each force selects the next greater standard force; a force that no
// standard pole carries leaves its list with no selection, so no pole name
// stays from an earlier calculation.
void Form56::chooseStandardForces() {
    for (QWidget* w : std::initializer_list<QWidget*>{Combo12, Combo13, Label13, Label14, Label15, Label17, Text2, Text3})
        w->setVisible(true);
    Combo12->setCurrentIndex(poles::StandardTopForceIndex(TopForce));
    Combo13->setCurrentIndex(poles::StandardTopForceIndex(SteelTopForce));
}

// Both designations are written at once, so the information buttons never
// open the tables on another pole's data.
void Form56::startDesignations() {
    // A 10 ms interval starts the polling. The direct calls write both names at once instead of a
    // tick later.
    Timer4->setInterval(10);
    Timer5->setInterval(10);
    Timer4_Timer();
    Timer5_Timer();
}

void Form56::Command1_Click() {
    // The pulls of the conductors shown now, not of the last tick.
    Timer1_Timer();
    Timer2_Timer();
    Timer3_Timer();
    ui::Calculate({}, QStringLiteral("AÇI VE HAT TERTİBİNİ SEÇİNİZ..."), [this] {
        const int n = lineCount();
        if (n == 0)
            return;
        const bool broken = Option14->isChecked();
        // With neither break choice checked nothing is drawn or computed.
        if (!Option13->isChecked() && !broken)
            return;
        Picture1->clear();
        drawRays(n);
        poles::PoleLines lines;
        for (int k = 1; k <= n; ++k) {
            lines.pulls.push_back(LinePull[size_t(k)]);
            lines.breakFactors.push_back(LineBreakFactor[size_t(k)]);
            if (k > 1)
                lines.angles.push_back(ui::Num(angleLists()[size_t(k - 2)]->currentText()));
        }
        const poles::TopForces forces = broken ? poles::BreakTopForce(lines) : poles::IntactTopForce(lines);
        TopForce = forces.concrete;
        SteelTopForce = forces.steel;
        ui::setIfChanged(Text1, ui::Txt(TopForce));
        ui::setIfChanged(Text4, ui::Txt(SteelTopForce));
        // Set before the standard forces are chosen and the names started, because designation
        // does nothing without it.
        computed_ = Computed{Option8->isChecked() ? conductors::LineType::Common : conductors::LineType::LowVoltage,
                             iceZone()};
        chooseStandardForces();
        if (broken) {
            startDesignations();
            drawRings();
        } else {
            drawRings();
            startDesignations();
        }
        printAngleLabels(n);
    }, results_);
}

// The standard forces and pole names go out of sight as they stand, their
// timers stop and no table opens on them; the next calculation writes them anew.
void Form56::withdrawPoles() {
    // Run by results_ as its follow-up step, so the names never outlive the forces they were
    // chosen for.
    computed_.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{Combo12, Combo13, Label13, Label14, Label15, Label17, Text2, Text3})
        w->setVisible(false);
    Timer4->setInterval(0);
    Timer5->setInterval(0);
    Command4->setEnabled(false);
    Command5->setEnabled(false);
}

void Form56::Command2_Click() {
    // Like Form_Load, these fire their handlers only when they were not already checked.
    Option1->setChecked(true);
    Option7->setChecked(true);
    Option10->setChecked(true);
    results_->clear();
}

// The pole information tables stay open.
void Form56::Command3_Click() {
    hide();
    ui::ReturnToMainMenu(this);
}

void Form56::Command4_Click() {
    if (!computed_)
        return;
    const bool common = computed_->type == conductors::LineType::Common;
    // The first two arguments tell Form58 low voltage or common, from the calculation's type, not
    // the buttons checked now.
    ui::form<Form58>()->PresetConcrete(!common, common, Text2->text());
}

void Form56::Command5_Click() {
    if (computed_)
        ui::form<Form58>()->PresetSteel(computed_->iceZone, Text3->text());
}

void Form56::Command6_Click() {
    ui::ShowNote(QStringLiteral("Bu programda hesaplanan Değerler Bilgi Amaçlıdır.\n"
                                "Teknik Bilgi ve Desteklerinden Dolayı\n"
                                "Elektrik Mühendisi Sayın Örnek Uydurmaoğlu Bey'e Teşekkürlerimi Sunarım..."));
}

// With no row selected the force is empty. When no name comes back, the box keeps its earlier
// text. The information button is enabled exactly when the box has text.
void Form56::designation(QComboBox* list, QLineEdit* box, QPushButton* info, bool concrete) {
    if (!computed_)
        return;
    std::optional<double> force;
    if (const auto row = ui::Chosen(list))
        force = poles::StandardTopForceAt(*row);
    const auto type = computed_->type;
    const auto name = concrete ? poles::ConcreteDesignation(type, force) : poles::SteelDesignation(type, force);
    if (name)
        ui::setIfChanged(box, ui::q(*name));
    ui::setEnabledIfChanged(info, !box->text().isEmpty());
}

// Another line type or ice zone than the calculation's: no pole is named and
// no table opens on a pole until the next "HESAPLA".
void Form56::forgetPoleNames() {
    // Without a calculation there are no names to drop, so the boxes are left as they are.
    if (!computed_)
        return;
    computed_.reset();
    Timer4->setInterval(0);
    Timer5->setInterval(0);
    for (QLineEdit* box : {Text2, Text3})
        ui::setIfChanged(box, QString());
    Command4->setEnabled(false);
    Command5->setEnabled(false);
}

// Timer4 names the concrete pole from Combo12 and Timer5 the steel pole from Combo13.
void Form56::Timer4_Timer() { designation(Combo12, Text2, Command4, true); }
void Form56::Timer5_Timer() { designation(Combo13, Text3, Command5, false); }
