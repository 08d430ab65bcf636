/*
 * Builds the quantity converter window: one tab per prefixed quantity, each with an input box, a
 * frame of unit options, a chosen-unit label and one result box per unit. buildPage lays out a tab
 * and hands its widgets to a ui::ConversionPage whose converter calls PrefixResultTexts for that
 * tab's quantity. The constructor then copies the returned widget pointers into the named members.
 * Conversion runs from Timer1, which ticks every page. On the power tab, a frame of three power
 * kinds rewrites the captions of the four unit options.
 */
#include "converters/Form10.h"

#include "converters/prefix_conversion.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form10);

namespace {

// Layout of a tab, in twips from the tab control's top-left corner.
constexpr int kLeft = 360;
constexpr int kFrameWidth = 3600;
// Option rows start 300 into their frame and are 360 apart. The result boxes and the chosen label
// use the same offsets on the page, so each result lines up with its option.
constexpr int kRow = 360;          // option rows
constexpr int kFirstRow = 300;     // first option inside its frame
constexpr int kResultLeft = 4200;  // result column, on the option rows
constexpr int kResultWidth = 3300;
constexpr int kChosenLeft = 7800;  // "Seçilen Birim"
// The power tab starts 540 lower, which clears the power-kind frame that runs from 840 to 1395
// (840 + 555).
constexpr int kTopPlain = 900;     // tabs without the power-kind frame
constexpr int kTopPower = 1440;

// Input tooltips indexed by tab number, one for each quantity.
const char* const kInputTips[korvalis::kPrefixQuantityCount] = {
    "Elektrik Akımına Gösterilen Zorluktur. 106,3 cm Uzunluğundaki 1mm2 Kesitinde 0 C Derecedeki Civanın Direnci "
    "1 Ohmdur...",
    "Potansiyeli 1 Volt Olan İletkenin Yükü 1 Kulon ise , Bu İletkenin Kapasitesi 1 Farad olur...",
    "Saniyede 1 Amperlik Değişiklik 1 Voltluk EMK Endüklüyorsa , Bobinin Endüktansı 1 Henridir...",
    "Bir İletkenin HerHangi Bir Yerinde Alınan Kesitinden 1 Saniyede Geçen Elektrik Yüküne Denir...",
    "İki Nokta Arasındaki Potansiyel Farkına Gerilim Denir.Gerilim ,Elektrik Akımını Meydana Getiren Kuvvet olarak "
    "tanımlanır...",
    "Birim Zamanda Yapılan işe Güç denir.MKS(Kg-Kütle)Sisteminde Güç'ün Birimi J/s'dir. J/s Değerine Kısaca Watt "
    "Denir...",
};

} // namespace

Form10::Form10()
    : ui::Form(QStringLiteral("Form10"), QStringLiteral("Elektrik Ve Elektronikte Kullanılan Kavramlar Arası Dönüşüm"),
               10965, 5250) {
    SSTab1 = tabs("SSTab1", 120, 120, 10695, 4215);
    SSTab1->wrapCaptions();
    // Pages are added in PrefixQuantityAt order. Page t, kInputTips[t] and buildPage(t, ...)
    // therefore all refer to the same quantity.
    for (int t = 0; t < korvalis::kPrefixQuantityCount; ++t)
        SSTab1->addPage(QString::fromUtf8(korvalis::PrefixQuantityAt(t).tabCaption));

    // The power kinds stand across the top of the power tab.
    QWidget* powerTab = SSTab1->page(korvalis::kPowerQuantity);
    // The frame is a child of the power tab only, so its options are exclusive among themselves
    // and do not clear the unit options in the tab's other frame.
    QGroupBox* kinds = frame("Frame7", QStringLiteral("Güç Çeşitleri"), kLeft, 840, 9960, 555, powerTab);
    Option22 = option("Option22", QString(), 240, 240, 2400, 285, kinds);
    Option23 = option("Option23", QString(), 3480, 240, 2400, 285, kinds);
    Option24 = option("Option24", QString(), 6720, 240, 3000, 285, kinds);
    const QList<QRadioButton*> kindOptions = {Option22, Option23, Option24};
    for (int k = 0; k < kindOptions.size(); ++k) {
        kindOptions[k]->setText(QString::fromUtf8(korvalis::PowerKinds()[k].caption));
        // toggled fires for the option being cleared as well as the one being set. Acting only on
        // true runs PowerKind_Click once per change, with the kind's index captured by value.
        connect(kindOptions[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                PowerKind_Click(k);
        });
    }

    // The option and result name lists must be equally long and no longer than the quantity's unit
    // list, because buildPage indexes all three by the same row.
    const Page p0 = buildPage(0, "Text1", "0", {"Option3", "Option2", "Option1", "Option25", "Option26"}, "Label2",
                              {"Text2", "Text3", "Text4", "Text28", "Text29"}, kTopPlain);
    const Page p1 = buildPage(1, "Text5", "1", {"Option4", "Option5", "Option6", "Option7"}, "Label3",
                              {"Text6", "Text7", "Text8", "Text9"}, kTopPlain);
    const Page p2 = buildPage(2, "Text10", "1", {"Option8", "Option9", "Option10"}, "Label4",
                              {"Text11", "Text12", "Text13"}, kTopPlain);
    const Page p3 = buildPage(3, "Text14", "1", {"Option11", "Option12", "Option13", "Option14"}, "Label5",
                              {"Text15", "Text16", "Text17", "Text18"}, kTopPlain);
    const Page p4 = buildPage(4, "Text19", "1", {"Option15", "Option16", "Option17"}, "Label6",
                              {"Text20", "Text21", "Text22"}, kTopPlain);
    const Page p5 = buildPage(5, "Text23", "1", {"Option18", "Option19", "Option20", "Option21"}, "Label7",
                              {"Text24", "Text25", "Text26", "Text27"}, kTopPower);

    // The Option numbers do not follow the rows. On the resistance tab, Option3 is row 0 and
    // Option1 is row 2.
    Text1 = p0.input; Text5 = p1.input; Text10 = p2.input; Text14 = p3.input; Text19 = p4.input; Text23 = p5.input;
    Option3 = p0.units[0]; Option2 = p0.units[1]; Option1 = p0.units[2]; Option25 = p0.units[3]; Option26 = p0.units[4];
    Option4 = p1.units[0]; Option5 = p1.units[1]; Option6 = p1.units[2]; Option7 = p1.units[3];
    Option8 = p2.units[0]; Option9 = p2.units[1]; Option10 = p2.units[2];
    Option11 = p3.units[0]; Option12 = p3.units[1]; Option13 = p3.units[2]; Option14 = p3.units[3];
    Option15 = p4.units[0]; Option16 = p4.units[1]; Option17 = p4.units[2];
    Option18 = p5.units[0]; Option19 = p5.units[1]; Option20 = p5.units[2]; Option21 = p5.units[3];
    Label2 = p0.chosen; Label3 = p1.chosen; Label4 = p2.chosen; Label5 = p3.chosen; Label6 = p4.chosen;
    Label7 = p5.chosen;
    Text2 = p0.results[0]; Text3 = p0.results[1]; Text4 = p0.results[2]; Text28 = p0.results[3];
    Text29 = p0.results[4];
    Text6 = p1.results[0]; Text7 = p1.results[1]; Text8 = p1.results[2]; Text9 = p1.results[3];
    Text11 = p2.results[0]; Text12 = p2.results[1]; Text13 = p2.results[2];
    Text15 = p3.results[0]; Text16 = p3.results[1]; Text17 = p3.results[2]; Text18 = p3.results[3];
    Text20 = p4.results[0]; Text21 = p4.results[1]; Text22 = p4.results[2];
    Text24 = p5.results[0]; Text25 = p5.results[1]; Text26 = p5.results[2]; Text27 = p5.results[3];

    // Wider than the layout to the left, so that its caption stands in one
    // line clear of its edges.
    Command3 = button("Command3", QStringLiteral("Birimler Arası Çeviri Bölümünü Aç"), 5760, 4560, 3015, 495);
    // Command1 and Command2 are given the same rectangle, and both go to setTwoModeButtons
    // together with Command3.
    Command1 = mainMenuReturn("Command1", 8880, 4560, 1815, 495);
    Command2 = sectionClose("Command2", 8880, 4560, 1815, 495);
    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form10::Command2_Click);
    // Command3 opens the unit converter by its registered name, Form12.
    ui::ConnectCrossLink(this, Command3, QStringLiteral("Form12"));
    setTwoModeButtons(Command1, Command2, Command3);

    // This single timer drives all six tabs.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
}

Form10::~Form10() = default;

// Lays out tab `tab`, appends its ConversionPage to pages_ and returns the widget pointers so the
// constructor can store them.
Form10::Page Form10::buildPage(int tab, const char* input, const char* design, std::vector<const char*> options,
                               const char* chosenLabel, std::vector<const char*> results, int top) {
    const korvalis::PrefixQuantity& quantity = korvalis::PrefixQuantityAt(tab);
    QWidget* p = SSTab1->page(tab);
    // The tab number keeps the helper labels' object names apart, from LabelDeger0 up to
    // LabelDeger5.
    const QString n = QString::number(tab);
    Page page;
    label(qPrintable(QStringLiteral("LabelDeger") + n), QStringLiteral("Değeri Giriniz"), kLeft, top, 2400, 255, p);
    page.input = textBox(input, kLeft, top + 255, 2400, 315, p);
    page.input->setText(QString::fromLatin1(design));
    page.input->setToolTip(QString::fromUtf8(kInputTips[tab]));
    ui::NumericKeyFilter(page.input);

    // The frame height is kFirstRow + rows × kRow + 60: 2160 for five units, 1800 for four and
    // 1440 for three.
    const int frameTop = top + 720;
    const int rows = int(options.size());
    QGroupBox* units = frame(qPrintable(QStringLiteral("Frame") + QString::number(tab + 1)),
                             QStringLiteral("Girdiğiniz Değerin Birimini Seçiniz"), kLeft, frameTop, kFrameWidth,
                             kFirstRow + rows * kRow + 60, p);
    label(qPrintable(QStringLiteral("LabelSonuc") + n), QStringLiteral("Sonuçlar"), kResultLeft, frameTop + 30, 2000,
          255, p);
    label(qPrintable(QStringLiteral("LabelBirim") + n), QStringLiteral("Seçilen Birim"), kChosenLeft, frameTop + 30,
          2700, 255, p);
    // The label is placed 15 above the first option row. That centres its 315 height on the
    // 285-high option, and the result boxes use the same -15.
    page.chosen = label(chosenLabel, QString(), kChosenLeft, frameTop + kFirstRow - 15, 2700, 315, p);
    page.chosen->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    page.chosen->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int r = 0; r < rows; ++r) {
        // The options are children of the frame, so their top is relative to it. The result boxes
        // are on the page, so they add frameTop to the same row offset.
        page.units << option(options[r], QString::fromUtf8(quantity.units[r].caption), 180, kFirstRow + r * kRow,
                             kFrameWidth - 300, 285, units);
        page.results << resultBox(results[r], kResultLeft, frameTop + kFirstRow + r * kRow - 15, kResultWidth, 315, p);
    }
    // The converter lambda captures tab by value and looks the quantity up again on every call.
    // The chosen-caption function is built from the same unit options as the page.
    pages_.push_back(std::make_unique<ui::ConversionPage>(
        page.input, page.units, QList<QLabel*>{page.chosen}, page.results,
        ui::ConversionPage::ChosenCaption(page.units),
        [tab](int chosen, const std::string& text) {
            return korvalis::PrefixResultTexts(korvalis::PrefixQuantityAt(tab), chosen, text);
        }));
    return page;
}

// Checking Option22 emits toggled(true) when it was not yet checked. That runs PowerKind_Click(0),
// which replaces the power unit captions that buildPage took from the quantity.
void Form10::Form_Load() {
    SSTab1->setCurrentIndex(0);
    // The defaults are row 2 on the resistance and power tabs and row 1 on the others. Each option
    // is in a different frame, so checking one does not clear another.
    for (QRadioButton* o : {Option1, Option5, Option9, Option12, Option16, Option20, Option22})
        o->setChecked(true);
    Command3->setToolTip(QStringLiteral("Uzunluk,Alan,Hacim,Ağırlık,Enerji Çevirimleri"));
    const QList<QRadioButton*> kindOptions = {Option22, Option23, Option24};
    for (int k = 0; k < kindOptions.size(); ++k)
        kindOptions[k]->setToolTip(QString::fromUtf8(korvalis::PowerKinds()[k].toolTip));
}

// Only the captions of the four power units change; the checked option and the input are left
// alone. unitCaptions is read at indexes 0 to 3.
void Form10::PowerKind_Click(int kind) {
    const korvalis::PowerKind& k = korvalis::PowerKinds()[kind];
    const QList<QRadioButton*> units = {Option18, Option19, Option20, Option21};
    for (int i = 0; i < units.size(); ++i)
        ui::setIfChanged(units[i], QString::fromUtf8(k.unitCaptions[i]));
}

// Every page is ticked, not only the one on the visible tab.
void Form10::Timer1_Timer() {
    for (auto& page : pages_)
        page->tick();
}

void Form10::Command1_Click() { ui::ReturnToMainMenu(this); }

void Form10::Command2_Click() { ui::CloseCompanion(this); }

