#include "installation/Form44.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/value_lists.h"
#include "installation/demand_tables.h"
#include "installation/load_schedule.h"
#include "power/Form34.h"
#include "power/Form35.h"
#include "installation/widgets/extent_list.h"
#include "installation/widgets/small_pictures.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "ui/trig_boxes.h"

KORVALIS_REGISTER_FORM(Form44);

namespace demand = korvalis::demand;
namespace schedule = korvalis::schedule;
using demand::FacilityLoad;

namespace {
const QString kWarning = QStringLiteral("DEĞERLERİ GİRİNİZ...");
constexpr int kElevatorPercentIndex = 45;  // 55 %
} // namespace

Form44::Form44()
    : ui::Form(QStringLiteral("Form44"), QStringLiteral("Kurulu Güç ve Talep Güç Hesaplama Bölümü"), 9840, 8040) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_guc = addItem(a, "mn_guc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    b = addMenu("b", QStringLiteral("Ek Hesaplamalar"));
    mn_Daire = addItem(b, "mn_Daire", QStringLiteral("Daire Kurulu Gücü Hesaplama Bölümü"));
    mn_cos = addItem(b, "mn_cos", QStringLiteral("Seçilen Cosinüs Değeri İle İlgili Bilgiler"));

    Frame1 = frame("Frame1", QStringLiteral("Hesaplama Yapacağınız Türü Seçiniz"), 120, 60, 3240, 1095);
    Option1 = option("Option1", QStringLiteral("Konut"), 240, 300, 2880, 285, Frame1);
    Option2 = option("Option2", QStringLiteral("Tesis"), 240, 660, 2880, 285, Frame1);
    Frame2 = frame("Frame2", QStringLiteral("Ekleme Yapacağınız Yük Cinsini Seçiniz"), 3480, 60, 6240, 1095);
    Option3 = option("Option3", QStringLiteral("Daire"), 240, 480, 1800, 285, Frame2);
    Option4 = option("Option4", QStringLiteral("Diğer"), 2160, 480, 1800, 285, Frame2);
    Option5 = option("Option5", QStringLiteral("Asansör"), 4080, 480, 1800, 285, Frame2);
    Frame3 = frame("Frame3", QStringLiteral("Ekleme Yapacağınız Yük Cinsini Seçiniz"), 3480, 60, 6240, 1095);
    Option6 = option("Option6", QStringLiteral("Aydınlatma"), 240, 300, 2640, 285, Frame3);
    Option7 = option("Option7", QStringLiteral("Priz"), 3120, 300, 2880, 285, Frame3);
    Option8 = option("Option8", QStringLiteral("Asansör"), 240, 660, 2640, 285, Frame3);
    Option9 = option("Option9", QStringLiteral("Motor ve Diğer Alıcılar"), 3120, 660, 2880, 285, Frame3);

    Label2 = label("Label2", QString(), 120, 1320, 2280, 255);
    Combo1 = combo("Combo1", 120, 1590, 3240, 315);
    Combo4 = combo("Combo4", 120, 1590, 3240, 315);
    Label9 = label("Label9", QStringLiteral("Konut/Tesis Cosinüs Değerini Seçiniz"), 3480, 1320, 3600, 255);
    Combo3 = combo("Combo3", 3480, 1590, 1320, 315);

    Label5 = label("Label5", QString(), 120, 2040, 4560, 255);
    Combo2 = combo("Combo2", 120, 2310, 4560, 315);
    Text3 = textBox("Text3", 120, 2310, 4560, 315);
    Label4 = label("Label4", QString(), 4920, 2040, 4800, 255);
    Text2 = textBox("Text2", 4920, 2310, 4800, 315);

    Label1 = label("Label1", QStringLiteral("Kurulu Gücü Giriniz"), 120, 2760, 2400, 255);
    Text1 = textBox("Text1", 120, 3030, 3240, 315);
    Label7 = label("Label7", QStringLiteral(" W"), 3420, 3060, 360, 255);
    Image2 = installation::SmallTable(this, "Image2", 4920, 2985);
    Command2 = button("Command2", QStringLiteral("Eşzamanlılık Faktörleri"), 5520, 2910, 4200, 495);
    Frame4 = frame("Frame4", QStringLiteral("Çift Diversite Uygulansın Mı ?"), 4920, 2700, 4800, 735);
    Option10 = option("Option10", QStringLiteral("Çift Diversite Uygulama"), 120, 330, 2280, 285, Frame4);
    Option11 = option("Option11", QStringLiteral("Çift Diversite Uygula"), 2520, 330, 2160, 285, Frame4);

    Image1 = installation::SmallLamp(this, "Image1", 120, 3600);
    Command1 = button("Command1", QStringLiteral("Gücü Listeye Ekle"), 720, 3570, 9000, 435);
    List1 = add<installation::ExtentListBox>("List1", 120, 4110, 9600, 2100);

    Label3 = label("Label3", QStringLiteral("Toplam Kurulu Güç"), 120, 6360, 1920, 255);
    Text4 = textBox("Text4", 2160, 6330, 2280, 315);
    Label10 = label("Label10", QStringLiteral(" W"), 4500, 6360, 360, 255);
    Label6 = label("Label6", QStringLiteral("Toplam Talep Gücü"), 120, 6750, 1920, 255);
    Text5 = textBox("Text5", 2160, 6720, 2280, 315);
    Label11 = label("Label11", QStringLiteral(" W"), 4500, 6750, 360, 255);
    Label8 = label("Label8", QStringLiteral("Talep Faktörü"), 120, 7140, 1920, 255);
    Text6 = textBox("Text6", 2160, 7110, 2280, 315);

    Label12 = label("Label12", QStringLiteral("Konut/Tesis Görünür Gücü"), 4920, 6360, 2280, 255);
    Text7 = textBox("Text7", 7200, 6330, 2040, 315);
    Label13 = label("Label13", QStringLiteral("VA"), 9300, 6360, 420, 255);
    Image3 = installation::BlueArrow(this, "Image3", 4920, 6810);
    Command6 = button("Command6", QStringLiteral("Bu Değere Göre Jeneratör Bölümünü Aç"), 5520, 6750, 2760, 495);
    Image4 = installation::BlueArrow(this, "Image4", 8340, 6810);
    Command7 = button("Command7", QStringLiteral("NOT"), 8880, 6750, 840, 495);

    Command8 = button("Command8", QStringLiteral("Rapor Ver"), 120, 7500, 3120, 435);
    Command5 = button("Command5", QStringLiteral("Hesabı Sil"), 3360, 7500, 3120, 435);
    Command4 = mainMenuReturn("Command4", 6600, 7500, 3120, 435, QString());

    ui::NumericKeyFilter(Text1);
    report_ = new ui::ReportGuard(Command8, {Combo3});
    // The totals the report prints can be typed over; a typed total is no
    // result of the schedule, so it withdraws the report until the next entry.
    report_->watchResults({Text4, Text5, Text6, Text7});
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });

    auto onSelect = [this](QRadioButton* o, void (Form44::*handler)()) {
        connect(o, &QRadioButton::toggled, this, [this, handler](bool on) { if (on) (this->*handler)(); });
    };
    onSelect(Option1, &Form44::Option1_Click);
    onSelect(Option2, &Form44::Option2_Click);
    onSelect(Option4, &Form44::Option4_Click);
    onSelect(Option6, &Form44::Option6_Click);
    onSelect(Option7, &Form44::Option7_Click);
    onSelect(Option8, &Form44::Option8_Click);
    onSelect(Option9, &Form44::Option9_Click);
    connect(Command1, &QPushButton::clicked, this, &Form44::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form44::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form44::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form44::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form44::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form44::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form44::Command8_Click);
    connect(mn_guc, &QAction::triggered, this, &Form44::mn_guc_Click);
    connect(mn_Daire, &QAction::triggered, this, &Form44::mn_Daire_Click);
    connect(mn_cos, &QAction::triggered, this, &Form44::mn_cos_Click);
}

void Form44::Form_Load() {
    for (const demand::FlatCountClass& c : demand::FlatCountClassTable())
        Combo1->addItem(QString::fromUtf8(c.item));
    Option1->setChecked(true);
    Option3->setChecked(true);
    Option6->setChecked(true);
    Option11->setChecked(true);
    Combo1->setCurrentIndex(0);
    ui::fillList(Combo2, korvalis::PercentList());
    Combo2->setCurrentIndex(0);
    ui::fillList(Combo3, korvalis::CosPhiList());
    Combo3->setCurrentIndex(korvalis::kCosPhiDefaultIndex);
    report_->disarm();
    Command6->setEnabled(false);
    Combo1->setEnabled(true);
    Option3->setEnabled(true);
    flatsAdded = lightingCount = socketCount = 0;
    elevatorCount = 0;
    const QString tip = QStringLiteral("Bir Konut/Tesis'deki Bütün Alıcıların Aynı Zamanda Devreye Girme Olasılığı");
    Combo2->setToolTip(tip);
    Label5->setToolTip(tip);
    fillKinds(static_cast<int>(FacilityLoad::Lighting));
    Timer1_Timer();
}

// Building type: each empties the schedule.
void Form44::Option1_Click() {
    Frame2->setVisible(true);
    Frame3->setVisible(false);
    Combo1->setVisible(true);
    Label2->setText(QStringLiteral("Konut Sayısını Seçiniz"));
    Combo4->setVisible(false);
    ui::press(Command5);
    mn_Daire->setEnabled(true);
    buildingType = QStringLiteral("Konut");
}

void Form44::Option2_Click() {
    Frame2->setVisible(false);
    Frame3->setVisible(true);
    Combo1->setVisible(false);
    Label2->setText(QStringLiteral("Tesis Cinsini Seçiniz"));
    Combo4->setVisible(true);
    ui::press(Command5);
    mn_Daire->setEnabled(false);
    buildingType = QStringLiteral("Tesis");
}

void Form44::Option4_Click() { Combo2->setCurrentIndex(0); }

// The kind list belongs to the facility load kind chosen.
void Form44::fillKinds(int load) {
    const auto kind = static_cast<FacilityLoad>(load);
    ui::fillList(Combo4, demand::FacilityKindList(kind));
    Combo4->setCurrentIndex(demand::FacilityDefaultKind(kind));
}

void Form44::Option6_Click() { fillKinds(static_cast<int>(FacilityLoad::Lighting)); }
void Form44::Option7_Click() { fillKinds(static_cast<int>(FacilityLoad::Sockets)); }
void Form44::Option8_Click() { fillKinds(static_cast<int>(FacilityLoad::Elevators)); }
void Form44::Option9_Click() { fillKinds(static_cast<int>(FacilityLoad::Motors)); }

// Keeps the rule inputs of the chosen load kind visible, the describing text
// current and the flat limit and percentage at hand. Writes only changes.
void Form44::Timer1_Timer() {
    auto show = [](QWidget* w, bool on) { ui::setVisibleIfChanged(w, on); };
    if (Option1->isChecked()) {
        const bool flat = Option3->isChecked(), elevator = Option5->isChecked();
        if (flat) {
            ui::setIfChanged(Label4, QStringLiteral("Dairenin İsmini Giriniz"));
            ui::setIfChanged(Label5, QStringLiteral("Eşzamanlılık Katsayısı"));
        } else {
            ui::setIfChanged(Label4, elevator ? QStringLiteral("Asansörün İsmini Giriniz")
                                              : QStringLiteral("Gücün İsmini Giriniz"));
            ui::setIfChanged(Label5, QStringLiteral("Eşzamanlılık Katsayısını Seçiniz"));
        }
        if (flat || Option4->isChecked() || elevator) {
            show(Text3, flat);
            show(Combo2, !flat);
            show(Image2, !flat);
            show(Command2, !flat);
            if (mn_Daire->isEnabled() != flat)
                mn_Daire->setEnabled(flat);
            show(Frame4, flat && Combo1->currentIndex() != 0);
        }
        if (Option4->isChecked())
            ui::setEnabledIfChanged(Combo2, true);
        if (elevator) {
            ui::setEnabledIfChanged(Combo2, false);
            if (Combo2->currentIndex() != kElevatorPercentIndex)
                Combo2->setCurrentIndex(kElevatorPercentIndex);
        }
        if (const std::optional<int> flatClass = ui::Chosen(Combo1)) {
            ui::setIfChanged(Text3, ui::q(demand::FlatClassText(*flatClass)));
            flatLimit = demand::FlatLimit(*flatClass);
        }
    }
    if (Option2->isChecked()) {
        show(Frame4, false);
        struct Kind {
            QRadioButton* option;
            FacilityLoad load;
            const char* nameCaption;
        };
        const Kind kinds[] = {
            {Option6, FacilityLoad::Lighting, "Aydınlatma Tesisat İsmini Giriniz"},
            {Option7, FacilityLoad::Sockets, "Priz Tesisat İsmini Giriniz"},
            {Option8, FacilityLoad::Elevators, "Asansör Tesisat İsmini Giriniz"},
            {Option9, FacilityLoad::Motors, "Motor ve Diğer Alıcıların İsmini Giriniz"},
        };
        for (const Kind& k : kinds) {
            if (!k.option->isChecked())
                continue;
            ui::setIfChanged(Label4, QString::fromUtf8(k.nameCaption));
            show(Text3, true);
            if (const std::optional<int> kind = ui::Chosen(Combo4))
                ui::setIfChanged(Text3, ui::q(demand::FacilityText(k.load, *kind)));
            show(Combo2, false);
            show(Image2, true);
            show(Command2, true);
            if (k.load != FacilityLoad::Elevators && mn_Daire->isEnabled())
                mn_Daire->setEnabled(false);
        }
    }
    percentFactor = korvalis::PercentValue(ui::s(Combo2->currentText()));
}

void Form44::stopAt(QRadioButton* used, QRadioButton* next) {
    used->setEnabled(false);
    next->setChecked(true);
}

// Works out the load in full, the totals included, without changing
// anything: a press that fails leaves the schedule as it was. Returns
// nothing when a counted kind is already used up (its option is then
// disabled and the next kind selected).
std::optional<Form44::Entry> Form44::prepareEntry() {
    const double p = ui::Num(Text1);
    const QString power = Text1->text(), name = Text2->text();
    const double cosPhi = ui::Num(Combo3);
    schedule::ItemKind kind{};
    QString factorText = Text3->text();
    demand::Demand d;
    std::function<void()> useUp = [] {};

    if (Option1->isChecked()) {
        if (Option3->isChecked()) {
            const bool doubleDiversity = !Option10->isChecked();
            if (flatsAdded >= flatLimit) {
                Option10->setEnabled(false);
                Option11->setEnabled(false);
                stopAt(Option3, Option4);
                return std::nullopt;
            }
            kind = doubleDiversity ? schedule::ItemKind::FlatDoubleDiversity : schedule::ItemKind::Flat;
            d.value = demand::FlatDemand(p, ui::ChosenRow(Combo1), doubleDiversity);
            useUp = [this] {
                Option10->setEnabled(false);
                Option11->setEnabled(false);
                if (++flatsAdded == flatLimit)
                    stopAt(Option3, Option4);
            };
        } else {
            kind = Option5->isChecked() ? schedule::ItemKind::DwellingElevator : schedule::ItemKind::DwellingOther;
            factorText = Combo2->currentText();
            d.value = korvalis::Mul(p, percentFactor);
        }
    } else {
        korvalis::Div(p, cosPhi);  // the load's apparent power
        struct Counted {
            QRadioButton* option;
            QRadioButton* next;
            FacilityLoad load;
            schedule::ItemKind kind;
            std::function<bool()> used;
            std::function<void()> count;
        };
        const Counted counted[] = {
            {Option6, Option7, FacilityLoad::Lighting, schedule::ItemKind::FacilityLighting,
             [this] { return lightingCount >= 1; }, [this] { lightingCount += 1; }},
            {Option7, Option8, FacilityLoad::Sockets, schedule::ItemKind::FacilitySockets,
             [this] { return socketCount >= 1; }, [this] { socketCount += 1; }},
            {Option8, Option9, FacilityLoad::Elevators, schedule::ItemKind::FacilityElevators,
             [this] { return elevatorCount >= 1; }, [this] { elevatorCount += 1; }},
        };
        kind = schedule::ItemKind::FacilityMotors;
        d = {true, p};
        for (const Counted& c : counted) {
            if (!c.option->isChecked())
                continue;
            if (c.used()) {
                stopAt(c.option, c.next);
                return std::nullopt;
            }
            kind = c.kind;
            d = demand::FacilityDemand(p, cosPhi, c.load, ui::ChosenRow(Combo4));
            useUp = [this, c] {
                c.count();
                stopAt(c.option, c.next);
            };
        }
    }

    const QString demandText = d.asTyped ? power : ui::Txt(d.value);
    const schedule::Totals t = schedule::AddLoad(totalInstalled, totalDemand, p, d.value, cosPhi);
    Entry e;
    e.item = ui::q(schedule::ItemText(kind, ui::s(name), ui::s(power), ui::s(factorText), ui::s(demandText)));
    e.installed = t.installed;
    e.demand = t.demand;
    e.installedText = ui::q(t.installedText);
    e.demandText = ui::q(t.demandText);
    e.factorText = ui::q(t.factorText);
    e.apparentText = ui::q(t.apparentText);
    e.useUp = useUp;
    return e;
}

void Form44::addEntry(const Entry& e) {
    e.useUp();
    totalInstalled = e.installed;
    totalDemand = e.demand;
    ui::setIfChanged(Text4, e.installedText);
    ui::setIfChanged(Text5, e.demandText);
    ui::setIfChanged(Text6, e.factorText);
    ui::setIfChanged(Text7, e.apparentText);
    Text1->setText(QString());
    Text2->setText(QString());
    Command6->setEnabled(true);
    Combo1->setEnabled(false);
    const int width = List1->fontMetrics().horizontalAdvance(e.item);
    if (width > maxItemWidth)
        maxItemWidth = width;
    List1->addItem(e.item);
    List1->setHorizontalExtent(maxItemWidth);
    report_->arm();
}

void Form44::Command1_Click() {
    ui::TrySilently([this] { Timer1_Timer(); });
    ui::Calculate({Text1, Text2}, kWarning, [this] {
        if (const std::optional<Entry> e = prepareEntry())
            addEntry(*e);
    });
}

void Form44::Command2_Click() {
    ShowViewerPanel(QStringLiteral("Image2"), 6675, 9240, QStringLiteral("Eşzamanlılık Katsayıları Tablosu"));
}

void Form44::Command4_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form34")},
                         {QStringLiteral("Form35"), QStringLiteral("Form45")});
}

void Form44::Command5_Click() {
    List1->clear();
    for (QLineEdit* box : {Text1, Text2, Text4, Text5, Text6, Text7})
        box->setText(QString());
    totalInstalled = totalDemand = 0;
    lightingCount = socketCount = 0;
    elevatorCount = 0;
    report_->disarm();
    Combo1->setEnabled(true);
    Option3->setEnabled(true);
    Command6->setEnabled(false);
    flatsAdded = 0;
    Option3->setChecked(true);
    Option6->setChecked(true);
    for (QRadioButton* o : {Option6, Option7, Option8, Option10, Option11})
        o->setEnabled(true);
}

// Hands the building's apparent power to the generator sizing window, in kVA.
void Form44::Command6_Click() {
    ui::TrySilently([this] {
        const double kva = korvalis::Div(ui::Num(Text7), 1000);
        if (auto* generator = qobject_cast<Form34*>(ui::OpenAsCompanion(QStringLiteral("Form34"), 0)))
            generator->HandOverDemand(kva);
    });
}

void Form44::Command7_Click() { ui::ShowNote(ui::q(schedule::ScheduleNote())); }

void Form44::Command8_Click() {
    ui::SaveTextReport(QStringLiteral("Kurulu Güç ve Talep Güç Hesaplama"), [this] {
        schedule::ScheduleReport r;
        r.buildingType = ui::s(buildingType);
        r.cosText = ui::s(Combo3->currentText());
        for (int i = 0; i < List1->count(); ++i)
            r.items.push_back(ui::s(List1->item(i)->text()));
        r.installed = ui::s(Text4->text());
        r.demand = ui::s(Text5->text());
        r.factor = ui::s(Text6->text());
        r.apparent = ui::s(Text7->text());
        return schedule::ScheduleReportLines(r);
    });
}

void Form44::mn_guc_Click() { ui::OpenAsCompanion(QStringLiteral("Form10"), 5); }

void Form44::mn_Daire_Click() { ui::form(QStringLiteral("Form45"))->showWindow(); }

void Form44::mn_cos_Click() {
    ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), Combo3->currentText(), QStringLiteral("SONUÇLAR"));
}
