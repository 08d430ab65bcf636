/*
 * Works out the kilograms of aluminium conductor for an overhead line, on two tabs. On the
 * low-voltage tab, five radio options set the wire count, and that count decides how many rows of
 * conductor list, caption and mass box are shown. Its HESAPLA works out each wire's mass from the
 * span length and span count, then the total per conductor type. On the medium-voltage tab, three
 * wires of one type from the AcsrWeightPerMetre table give a single mass, and the result caption
 * names that conductor. The arrays rows_, wireOptions_ and totals_ hold the same widgets as the
 * named members and drive the loops. Two ui::Results groups let each tab's calculation or TEMİZLE
 * empty that tab's outputs together.
 */
#include "network/Form29.h"

#include "network/conductor_weights.h"
#include "ui/calculation.h"
#include "ui/default_buttons.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/registry.h"

#include <QFrame>

KORVALIS_REGISTER_FORM(Form29);

namespace weights = korvalis::conductor_weights;

namespace {

// The prompt both HESAPLA handlers hand to ui::Calculate along with their input boxes.
const QString kMessage = QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ...");
// The medium-voltage result's caption until a calculation names the conductor.
const QString kResultCaption = QStringLiteral("SONUÇ :");

// Keeps only the names, in table order, so a combo position matches the row of the same table that
// weights::ConductorAt later reads.
std::vector<std::string> namesOf(const std::vector<weights::ConductorWeight>& rows) {
    std::vector<std::string> names;
    for (const auto& r : rows)
        names.push_back(r.name);
    return names;
}

} // namespace

Form29::Form29()
    : ui::Form(QStringLiteral("Form29"), QStringLiteral("Alüminyum İletkenlerin Kilogram Karşılıklarını Bulma Bölümü"),
               6420, 9390) {
    setFont(ui::arialFont(8.25));
    SSTab1 = tabs("SSTab1", 120, 120, 6135, 9135);
    QWidget* lv = SSTab1->addPage(QStringLiteral("AG Hat"));
    QWidget* mv = SSTab1->addPage(QStringLiteral("OG Hat"));

    // Tab 0: the low-voltage line.
    Frame1 = frame("Frame1", QStringLiteral("Hat Sayısını (İletken Sayısını) Seçiniz"), 240, 480, 5655, 855, lv);
    const char* wireNames[] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
    const char* wireCaptions[] = {"1Tel", "2 Tel", "3 Tel", "4 Tel", "5 Tel"};
    const int wireLefts[] = {120, 1320, 2400, 3480, 4560};
    // Each option captures its own wire count, i + 1. Rows are reshown only on the toggle to
    // checked, so the unchecking of the option left behind does nothing.
    for (int i = 0; i < 5; ++i) {
        wireOptions_[size_t(i)] = option(wireNames[i], QString::fromLatin1(wireCaptions[i]), wireLefts[i], 240, 975,
                                         495, Frame1);
        connect(wireOptions_[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                showWireRows(i + 1);
        });
    }
    // These names alias the array entries, so a change made through either reaches the same
    // widget.
    Option1 = wireOptions_[0], Option2 = wireOptions_[1], Option3 = wireOptions_[2];
    Option4 = wireOptions_[3], Option5 = wireOptions_[4];

    label("Label1", QStringLiteral("Direkler Arası Mesafeyi Giriniz"), 240, 1500, 2280, 255, lv);
    Text1 = textBox("Text1", 2520, 1485, 1575, 315, lv);
    label("Label3", QStringLiteral("m"), 4200, 1560, 195, 255, lv);
    label("Label2", QStringLiteral("Kaç Adet Ara Olduğunu Giriniz"), 240, 1950, 2325, 255, lv);
    Text2 = textBox("Text2", 2520, 1920, 1575, 315, lv);

    // Every low-voltage list holds the same names, so a chosen index k means the same conductor in
    // any row and also selects totals_[k].
    const std::vector<std::string> aac = namesOf(weights::AacWeightPerMetre());
    const int rowTops[] = {2400, 2760, 3120, 3480, 3840};
    const int captionTops[] = {2430, 2790, 3160, 3520, 3870};
    for (int w = 0; w < 5; ++w) {
        // Widget names follow the row: for w = 2 the row is Combo3, Label6 and Text5.
        const QByteArray list = "Combo" + QByteArray::number(w + 1);
        const QByteArray caption = "Label" + QByteArray::number(w + 4);
        const QByteArray mass = "Text" + QByteArray::number(w + 3);
        WireRow& row = rows_[size_t(w)];
        row.list = combo(list.constData(), 240, rowTops[w], 2055, 330, lv);
        ui::fillList(row.list, aac);
        // A little wider than its place so the caption stands on one line.
        row.caption = label(caption.constData(), QStringLiteral("%1. Tel'in Kg Karşılığı").arg(w + 1), 2340,
                            captionTops[w], 1500, 255, lv);
        row.mass = resultBox(mass.constData(), 3840, rowTops[w], 2055, 315, lv);
    }
    Combo1 = rows_[0].list, Combo2 = rows_[1].list, Combo3 = rows_[2].list, Combo4 = rows_[3].list;
    Combo5 = rows_[4].list;
    Text3 = rows_[0].mass, Text4 = rows_[1].mass, Text5 = rows_[2].mass, Text6 = rows_[3].mass, Text7 = rows_[4].mass;

    Command1 = button("Command1", QStringLiteral("HESAPLA"), 240, 4320, 5655, 495, lv);
    Line1 = add<QFrame>("Line1", 240, 5040, 5640, 30, lv);
    Line1->setFrameShape(QFrame::HLine);
    label("Label9", QStringLiteral("SONUÇLAR :"), 240, 5160, 1095, 255, lv);
    const char* totalLabels[] = {"Label10", "Label11", "Label12", "Label17", "Label18", "Label19", "Label20", "Label21"};
    const char* totalBoxes[] = {"Text8", "Text9", "Text10", "Text14", "Text15", "Text16", "Text17", "Text18"};
    const int labelTops[] = {5470, 5800, 6160, 6520, 6900, 7250, 7600, 7960};
    const int boxTops[] = {5445, 5760, 6120, 6480, 6840, 7200, 7560, 7920};
    // One total box per conductor type, captioned from row t's totalCaption, so totals_ runs in
    // list order.
    for (size_t t = 0; t < totals_.size(); ++t) {
        label(totalLabels[t], ui::q(weights::AacWeightPerMetre()[t].totalCaption), 240, labelTops[t], 1695, 255, lv);
        totals_[t] = resultBox(totalBoxes[t], 1920, boxTops[t], 3975, 315, lv);
    }
    Text8 = totals_[0], Text9 = totals_[1], Text10 = totals_[2], Text14 = totals_[3];
    Text15 = totals_[4], Text16 = totals_[5], Text17 = totals_[6], Text18 = totals_[7];
    Command2 = button("Command2", QStringLiteral("TEMİZLE"), 240, 8400, 3015, 495, lv);
    Command5 = button("Command5", mainMenuCaption(), 3360, 8400, 2535, 495, lv);
    setLeavingButton(Command5);

    // Tab 1: the medium-voltage line, always three wires of one type.
    Frame2 = frame("Frame2", QStringLiteral("Hat Sayısını (İletken Sayısını) Seçiniz"), 120, 600, 5655, 855, mv);
    Option6 = option("Option6", QStringLiteral("1 Tel"), 240, 240, 1575, 495, Frame2);
    Option7 = option("Option7", QStringLiteral("2 Tel"), 2040, 240, 1575, 495, Frame2);
    Option8 = option("Option8", QStringLiteral("3 Tel"), 3840, 240, 1695, 495, Frame2);
    // The medium-voltage line always has three wires, so the other two counts stay visible but
    // cannot be chosen.
    Option6->setEnabled(false);
    Option7->setEnabled(false);
    Option8->setChecked(true);
    label("Label13", QStringLiteral("Direkler Arası Mesafeyi Giriniz"), 120, 1680, 2280, 255, mv);
    Text11 = textBox("Text11", 2400, 1600, 1935, 315, mv);
    label("Label14", QStringLiteral("m"), 4440, 1620, 195, 255, mv);
    label("Label15", QStringLiteral("Kaç Adet Ara Olduğunu Giriniz"), 120, 2115, 2295, 255, mv);
    Text12 = textBox("Text12", 2400, 2040, 1935, 315, mv);
    Combo6 = combo("Combo6", 120, 2520, 4215, 330, mv);
    ui::fillList(Combo6, namesOf(weights::AcsrWeightPerMetre()));
    Command3 = button("Command3", QStringLiteral("HESAPLA"), 120, 3000, 5655, 615, mv);
    Line2 = add<QFrame>("Line2", 120, 3960, 5640, 30, mv);
    Line2->setFrameShape(QFrame::HLine);
    Label16 = label("Label16", kResultCaption, 120, 4200, 4095, 255, mv);
    Text13 = resultBox("Text13", 120, 4440, 5535, 315, mv);
    Command4 = button("Command4", QStringLiteral("TEMİZLE"), 120, 8400, 3135, 495, mv);
    Command6 = button("Command6", mainMenuCaption(), 3360, 8400, 2655, 495, mv);

    for (ui::CommandButton* b : {Command1, Command3})
        b->setFont(ui::arialFont(9.75, true));
    // Defaults of 40 m per span and one span, the same values the TEMİZLE handlers restore.
    for (QLineEdit* box : {Text1, Text11})
        box->setText(QStringLiteral("40"));
    for (QLineEdit* box : {Text2, Text12})
        box->setText(QStringLiteral("1"));
    for (QLineEdit* box : {Text1, Text2, Text11, Text12})
        ui::NumericKeyFilter(box);

    // A failed calculation of a tab empties all of its results, those of the
    // wires not counted now included; the medium-voltage caption names the
    // conductor of the result shown.
    QList<QWidget*> lvResults = {Text3, Text4, Text5, Text6, Text7};
    for (QLineEdit* total : totals_)
        lvResults << total;
    // The low-voltage group takes all five mass boxes and all eight totals, hidden rows included.
    lvResults_ = new ui::Results(this, {.shown = lvResults});
    mvResults_ = new ui::Results(this, {.shown = {Text13, Label16}});

    connect(Command1, &QPushButton::clicked, this, &Form29::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form29::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form29::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form29::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form29::Command5_Click);
    // Both tabs' main-menu buttons share one handler.
    connect(Command6, &QPushButton::clicked, this, &Form29::Command5_Click);
    ui::DefaultButtonPerTab(this, SSTab1, {{0, Command1, Command2}, {1, Command3, Command4}});
    // The starting default and cancel buttons are tab 0's pair, the tab Form_Load opens on.
    setDefaultButton(Command1);
    setCancelButton(Command2);
}

// Checking Option5 goes through its toggled connection to showWireRows(5), so all five rows start
// shown. Each wire list starts on its first conductor and Combo6 on its second, as the clear
// handlers restore.
void Form29::Form_Load() {
    SSTab1->setCurrentIndex(0);
    Option5->setChecked(true);
    Option8->setChecked(true);
    const QString span = QStringLiteral("2 Direk Arası Mesafeyi Metre Olarak Giriniz");
    const QString spans = QStringLiteral("Kaç Adet Direk Arası Olduğunu Giriniz");
    const QString sameKind = QStringLiteral("OG Hatlarda Bütün Teller Aynı Cins Çekilir");
    const std::pair<QWidget*, QString> tips[] = {
        {Text1, span}, {Text2, spans}, {Text11, span}, {Text12, spans},
        {Command2, QStringLiteral("Hesabı Sil")}, {Command5, sectionTip()},
        {Command4, QStringLiteral("Hesabı Sil")}, {Command6, sectionTip()},
        {Frame2, sameKind}, {Option8, sameKind},
    };
    for (const auto& [w, tip] : tips)
        w->setToolTip(tip);
    for (const WireRow& row : rows_)
        row.list->setCurrentIndex(0);
    Combo6->setCurrentIndex(1);
}

// Row w is shown only when w < wires. For wires = 3, rows 0 to 2 show and rows 3 and 4 hide; wires
// = 0 hides every row.
void Form29::showWireRows(int wires) {
    for (int w = 0; w < 5; ++w) {
        const WireRow& row = rows_[size_t(w)];
        for (QWidget* c : std::initializer_list<QWidget*>{row.list, row.caption, row.mass})
            c->setVisible(w < wires);
    }
}

// The 1-based position of the checked wire option, or 0 when none is checked.
int Form29::wireCount() const {
    for (size_t i = 0; i < wireOptions_.size(); ++i)
        if (wireOptions_[i]->isChecked())
            return int(i) + 1;
    return 0;
}

// Wire by wire; a wire whose list has nothing chosen is skipped.
void Form29::Command1_Click() {
    ui::Calculate({Text1, Text2}, kMessage, [this] {
        const int wires = wireCount();
        if (wires == 0)
            return;
        // A skipped wire keeps type -1 and mass 0 in these vectors.
        std::vector<int> types(size_t(wires), -1);
        std::vector<double> masses(size_t(wires), 0.0);
        for (size_t w = 0; w < size_t(wires); ++w) {
            const std::optional<int> k = ui::Chosen(rows_[w].list);
            if (!k)
                continue;
            const weights::ConductorWeight& conductor = weights::ConductorAt(weights::AacWeightPerMetre(), *k);
            const double span = ui::Num(Text1);
            const double spans = ui::Num(Text2);
            // The mass comes from the span length, the conductor's kilograms per metre and the
            // number of spans.
            masses[w] = weights::WireMass(span, conductor.kgPerMetre, spans);
            types[w] = *k;
            const QString text = ui::Txt(masses[w]);
            ui::setIfChanged(rows_[w].mass, text);
            // With one wire, the total of its type equals its mass. For k = 2, totals_[2] gets the
            // same text and every other total gets "0".
            if (wires == 1)
                for (size_t t = 0; t < totals_.size(); ++t)
                    ui::setIfChanged(totals_[t], int(t) == *k ? text : QStringLiteral("0"));
        }
        // With two or more wires, the per-type sums come from weights::TotalsPerType, and only the
        // types its callback reports are written.
        if (wires >= 2)
            weights::TotalsPerType(types, masses, [this](int t, double total) {
                ui::setIfChanged(totals_[size_t(t)], ui::Txt(total));
            });
    }, lvResults_);
}

// The wire-count option stays as it is. The inputs go back to their defaults, each list to its
// first conductor, and the tab's results are emptied.
void Form29::Command2_Click() {
    Text1->setText(QStringLiteral("40"));
    Text2->setText(QStringLiteral("1"));
    for (const WireRow& row : rows_)
        row.list->setCurrentIndex(0);
    lvResults_->clear();
}

// With no conductor chosen nothing is calculated.
void Form29::Command3_Click() {
    ui::Calculate({Text11, Text12}, kMessage, [this] {
        const std::optional<int> k = ui::Chosen(Combo6);
        if (!k)
            return;
        const weights::ConductorWeight& conductor = weights::ConductorAt(weights::AcsrWeightPerMetre(), *k);
        const double span = ui::Num(Text11);
        const double spans = ui::Num(Text12);
        // ThreeWireMass takes the span count before the weight per metre, the reverse of
        // WireMass's argument order.
        const double mass = weights::ThreeWireMass(span, spans, conductor.kgPerMetre);
        ui::setIfChanged(Text13, ui::Txt(mass));
        // The caption now names the conductor of this result in place of kResultCaption.
        ui::setIfChanged(Label16, ui::q(conductor.totalCaption));
    }, mvResults_);
}

void Form29::Command4_Click() {
    Text11->setText(QStringLiteral("40"));
    Text12->setText(QStringLiteral("1"));
    // Index 1 matches the conductor Form_Load selects.
    Combo6->setCurrentIndex(1);
    mvResults_->clear();
}

// Both tabs leave through here to the main menu.
void Form29::Command5_Click() { ui::ReturnToMainMenu(this); }
