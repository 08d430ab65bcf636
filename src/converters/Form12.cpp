/*
 * Builds the unit converter window: five unit-table tabs and two magnetic tabs, each driven by a
 * ui::ConversionPage stored at pages_[tab]. buildTableTab lays out a table tab from a TableTab
 * description and a korvalis::UnitGrid. buildMagneticTab lays out a tab with one input, one result
 * and two options that also change the label captions. The builders do not hand back their
 * widgets, so the constructor then fetches the members by object name, and those names must match
 * the ones passed in. Six timers tick the pages, and a menu item computes the distance between two
 * typed coordinates.
 */
#include "converters/Form12.h"

#include "converters/unit_conversion.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QApplication>
#include <array>

KORVALIS_REGISTER_FORM(Form12);

namespace {

// This is the row pitch of both the unit options and the result boxes.
constexpr int kRow = 360;
constexpr int kLeft = 240;
// The labels stand at this top, with the input and chosen-unit boxes 255 below it.
constexpr int kInputTop = 1080;  // labels above the input and the chosen unit
constexpr int kResultWidth = 2700;

// There are seven captions, one per tab in build order. Tabs 0 to 4 take UnitGridAt(tab); tabs 5
// and 6 are the magnetic pages.
const char* const kTabCaptions[] = {"Uzunluk Ölçüleri Çevirsi", "Alan Ölçüleri Çevirisi", "Hacim Ölçüleri Çevirisi",
                                    "Ağırlık Ölçüleri Çevirisi", "Enerji Birimleri Çevirisi",
                                    "Manyetik Akı Yoğunluğu", "Manyetik Akı"};

// For example, name("Option", 38) gives "Option38".
QString name(const char* prefix, int number) { return QString::fromLatin1(prefix) + QString::number(number); }

} // namespace

Form12::Form12() : ui::Form(QStringLiteral("Form12"), QStringLiteral("Birim'ler Arası Çeviri"), 10575, 7695) {
    QMenu* a = addMenu("a", QStringLiteral("Ek Hesaplamalar"));
    mn_KoordinatMesafe = addItem(a, "mn_KoordinatMesafe", QStringLiteral("İki Koordinat Arası Mesafe Hesaplama"));
    connect(mn_KoordinatMesafe, &QAction::triggered, this, &Form12::mn_KoordinatMesafe_Click);

    SSTab1 = tabs("SSTab1", 120, 120, 10335, 6855);
    SSTab1->wrapCaptions();
    for (const char* caption : kTabCaptions)
        SSTab1->addPage(QString::fromUtf8(caption));

    const char* const kUnitFrame = "Girdiğiniz Değerin Birimini Seçiniz";
    // The unit frames are as wide as their captions with the frame's edge on
    // either side; the results stand to the right of them.
    constexpr int kFrameWidth = 3000, kResultLeft = 3360;
    // Each table tab is described by a TableTab aggregate. Only the energy tab passes a list of
    // option numbers, so its eight options are not numbered consecutively.
    buildTableTab(0, {1980, 2220, kResultLeft, kFrameWidth, "Frame1", kUnitFrame, "Text1", "0", "Label2", "Label1",
                      "Label3", "Label4", 1, 2, {}});
    buildTableTab(1, {2340, 2700, kResultLeft, kFrameWidth, "Frame2", "Girdiğiniz Birimin Değerini Seçiniz", "Text14",
                      "1", "Label8", "Label5", "Label7", "Label6", 13, 15, {}});
    buildTableTab(2, {1980, 2220, 3960, 3600, "Frame3", kUnitFrame, "Text25", "1", "Label10", "Label9", "Label11",
                      "Label12", 23, 26, {}});
    buildTableTab(3, {1980, 2220, kResultLeft, kFrameWidth, "Frame4", kUnitFrame, "Text36", "1", "Label15", "Label16",
                      "Label14", "Label13", 33, 37, {}});
    buildTableTab(4, {1980, 2220, kResultLeft, kFrameWidth, "Frame5", kUnitFrame, "Text44", "1", "Label22", "Label19",
                      "Label21", "Label20", 38, 45, {38, 39, 40, 41, 42, 75, 76, 77}});
    // Tab 5 shows the flux density and tab 6 the flux, because buildMagneticTab picks the page by
    // the tab number.
    buildMagneticTab(5, "Frame15", "Text56", "Text55", "Label26", "Label25", "Option80", "Option81");
    buildMagneticTab(6, "Frame6", "Text54", "Text53", "Label24", "Label23", "Option78", "Option79");

    // Each lambda looks up a widget created by the builders, by its object name and type.
    auto box = [this](const char* n) { return control<QLineEdit>(QString::fromLatin1(n)); };
    auto lbl = [this](const char* n) { return control<ui::Label>(QString::fromLatin1(n)); };
    auto opt = [this](const char* n) { return control<QRadioButton>(QString::fromLatin1(n)); };
    Text1 = box("Text1"); Text14 = box("Text14"); Text25 = box("Text25"); Text36 = box("Text36");
    Text44 = box("Text44"); Text56 = box("Text56"); Text54 = box("Text54"); Text55 = box("Text55");
    Text53 = box("Text53");
    Label2 = lbl("Label2"); Label8 = lbl("Label8"); Label10 = lbl("Label10"); Label15 = lbl("Label15");
    Label22 = lbl("Label22"); Label26 = lbl("Label26"); Label25 = lbl("Label25"); Label24 = lbl("Label24");
    Label23 = lbl("Label23");
    Option80 = opt("Option80"); Option81 = opt("Option81"); Option78 = opt("Option78"); Option79 = opt("Option79");

    // Wide enough for its caption in two lines, ending where the layout ends it.
    Command3 = button("Command3",
                      QStringLiteral("Elektrik ve Elektronikte Kullanılan Kavramlar Arası Dönüşüm Bölümünü Aç"), 4200,
                      7080, 4215, 495);
    Command1 = mainMenuReturn("Command1", 8520, 7080, 1935, 495);
    Command2 = sectionClose("Command2", 8475, 7080, 1935, 495);
    connect(Command1, &QPushButton::clicked, this, &Form12::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form12::Command2_Click);
    ui::ConnectCrossLink(this, Command3, QStringLiteral("Form10"));
    setTwoModeButtons(Command1, Command2, Command3);

    // Timer1 to Timer5 serve the table tabs one each; Timer8 serves both magnetic tabs.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    Timer2 = new ui::PollingTimer(this, QStringLiteral("Timer2"), [this] { Timer2_Timer(); });
    Timer3 = new ui::PollingTimer(this, QStringLiteral("Timer3"), [this] { Timer3_Timer(); });
    Timer4 = new ui::PollingTimer(this, QStringLiteral("Timer4"), [this] { Timer4_Timer(); });
    Timer5 = new ui::PollingTimer(this, QStringLiteral("Timer5"), [this] { Timer5_Timer(); });
    Timer8 = new ui::PollingTimer(this, QStringLiteral("Timer8"), [this] { Timer8_Timer(); });
}

Form12::~Form12() = default;

// Lays out one table tab and stores its options, results and ConversionPage. tab must be 0 to 4,
// because it indexes the five member lists below.
void Form12::buildTableTab(int tab, const TableTab& t) {
    const korvalis::UnitGrid& grid = korvalis::UnitGridAt(tab);
    QWidget* p = SSTab1->page(tab);
    label(t.valueLabel, QStringLiteral("Değeri Giriniz"), kLeft, kInputTop, 2535, 255, p);
    QLineEdit* input = textBox(t.input, kLeft, kInputTop + 255, 2535, 315, p);
    input->setText(QString::fromLatin1(t.design));
    ui::NumericKeyFilter(input);
    label(t.chosenCaptionLabel, QStringLiteral("Seçilen Birim"), t.resultLeft, kInputTop, 3600, 255, p);
    ui::Label* chosen = label(t.chosen, QString(), t.resultLeft, kInputTop + 255, 3600, 315, p);
    chosen->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    chosen->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label(t.resultsLabel, QStringLiteral("Sonuçlar"), t.resultLeft, t.rowTop - 270, 2000, 255, p);

    // The grid's row count drives the layout: each row gets one option captioned from the grid and
    // one result box.
    const int rows = grid.size();
    // The height is the gap from the frame's top to the first row plus rows × kRow + 60. For
    // example, a first row 240 into the frame with six rows gives 240 + 2160 + 60 = 2460.
    QGroupBox* units = frame(t.frame, QString::fromUtf8(t.frameCaption), kLeft, t.frameTop, t.frameWidth,
                             t.rowTop - t.frameTop + rows * kRow + 60, p);
    QList<QRadioButton*> options;
    QList<QLineEdit*> results;
    for (int r = 0; r < rows; ++r) {
        // Without a number list, row r is Option(firstOption + r). With a list, it must hold at
        // least as many numbers as the grid has rows. Result names are always consecutive from
        // firstResult.
        const int number = t.optionNumbers.empty() ? t.firstOption + r : t.optionNumbers[r];
        // The option's top is relative to the frame and the result box's to the page, so both land
        // on the same row. The box sits 15 higher to centre its 315 height on the 285 option.
        options << option(qPrintable(name("Option", number)), QString::fromUtf8(grid.captions[r]), 150,
                          t.rowTop - t.frameTop + r * kRow, t.frameWidth - 240, 285, units);
        results << resultBox(qPrintable(name("Text", t.firstResult + r)), t.resultLeft, t.rowTop + r * kRow - 15,
                             kResultWidth, 315, p);
    }
    // These arrays are indexed by tab, so tab 0 fills LengthOptions and LengthResults and tab 4
    // fills EnergyOptions and EnergyResults.
    QList<QRadioButton*>* optionLists[] = {&LengthOptions, &AreaOptions, &VolumeOptions, &MassOptions, &EnergyOptions};
    QList<QLineEdit*>* resultLists[] = {&LengthResults, &AreaResults, &VolumeResults, &MassResults, &EnergyResults};
    *optionLists[tab] = options;
    *resultLists[tab] = results;
    // The converter keeps a reference to the grid that UnitGridAt returned, so that grid must
    // outlive the page.
    pages_[tab] = std::make_unique<ui::ConversionPage>(
        input, options, QList<QLabel*>{chosen}, results, ui::ConversionPage::ChosenCaption(options),
        [&grid](int from, const std::string& text) { return korvalis::UnitResultTexts(grid, from, text); });
}

// Builds a magnetic tab from the MagneticPage chosen by tab number; any tab other than 5 gets the
// flux page.
void Form12::buildMagneticTab(int tab, const char* frameName, const char* inputName, const char* resultName,
                              const char* inputLabelName, const char* resultLabelName, const char* firstOption,
                              const char* secondOption) {
    const korvalis::MagneticPage& m =
        tab == 5 ? korvalis::MagneticFluxDensityPage() : korvalis::MagneticFluxPage();
    QWidget* p = SSTab1->page(tab);
    // Both labels start empty; the caption function given to the page fills them from the checked
    // option.
    ui::Label* inputLabel = label(inputLabelName, QString(), kLeft, kInputTop, 4800, 480, p);
    ui::Label* resultLabel = label(resultLabelName, QString(), 5280, kInputTop, 4800, 480, p);
    QLineEdit* input = textBox(inputName, kLeft, kInputTop + 540, 4560, 315, p);
    input->setText(QStringLiteral("1"));
    ui::NumericKeyFilter(input);
    // The result box takes typing; the next tick that finds an input overwrites it.
    QLineEdit* result = textBox(resultName, 5280, kInputTop + 540, 4560, 315, p);
    QGroupBox* f = frame(frameName, QString::fromUtf8(m.frameCaption), kLeft, 2280, 9840, 1080, p);
    // The two options are 360 apart inside the 1080-high frame, one for each of the page's two
    // rows.
    QList<QRadioButton*> options = {option(firstOption, QString::fromUtf8(m.rows[0].option), 240, 330, 9000, 285, f),
                                    option(secondOption, QString::fromUtf8(m.rows[1].option), 240, 690, 9000, 285, f)};
    // The caption texts are copied into QStrings when the page is built. The converter reads
    // m.rows[chosen] through a reference, so chosen must be 0 or 1 and m must outlive the page.
    pages_[tab] = std::make_unique<ui::ConversionPage>(
        input, options, QList<QLabel*>{inputLabel, resultLabel}, QList<QLineEdit*>{result},
        [captions = std::array<QStringList, 2>{
             QStringList{QString::fromUtf8(m.rows[0].inputLabel), QString::fromUtf8(m.rows[0].resultLabel)},
             QStringList{QString::fromUtf8(m.rows[1].inputLabel), QString::fromUtf8(m.rows[1].resultLabel)}}](
            int chosen) { return captions[chosen]; },
        [&m](int chosen, const std::string& text) {
            return std::vector<std::string>{korvalis::MagneticResultText(m.rows[chosen], text)};
        });
}

// Each table tab starts on its first unit and each magnetic tab on its first option. Indexing [0]
// needs every table grid to have at least one row.
void Form12::Form_Load() {
    Text56->setToolTip(QStringLiteral("Birim Yüzeyden Dik Olarak Geçen Manyetik Kuvvet Çizgisi Sayısına denir..."));
    Text54->setToolTip(QStringLiteral("Bir Mıknatısın Kuvvet Çizgileri Sayısına denir..."));
    Command3->setToolTip(QStringLiteral("Direnç,Kondansatör,Bobin,Akım,Gerilim,Güç Dönüşümleri"));
    SSTab1->setCurrentIndex(0);
    for (QRadioButton* o : {LengthOptions[0], AreaOptions[0], VolumeOptions[0], MassOptions[0], EnergyOptions[0],
                            Option80, Option78})
        o->setChecked(true);
}

// For example, an owner frame centred at (800, 600) and a 700 × 500 form put the form's top-left
// at (450, 350).
void Form12::placeOnFirstShow() {
    // The converter opens centred on the window it was opened from.
    QWidget* owner = QApplication::activeWindow();
    // With no active window, or when this form is itself the active one, the base placement is
    // used.
    if (!owner || owner == this) {
        ui::Form::placeOnFirstShow();
        return;
    }
    const QRect r = owner->frameGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
}

// Each table timer ticks only its own tab's page.
void Form12::Timer1_Timer() { pages_[0]->tick(); }
void Form12::Timer2_Timer() { pages_[1]->tick(); }
void Form12::Timer3_Timer() { pages_[2]->tick(); }
void Form12::Timer4_Timer() { pages_[3]->tick(); }
void Form12::Timer5_Timer() { pages_[4]->tick(); }

// A single timer drives both magnetic tabs.
void Form12::Timer8_Timer() {
    pages_[6]->tick();  // magnetic flux first, then its density
    pages_[5]->tick();
}

void Form12::Command1_Click() { ui::ReturnToMainMenu(this); }

void Form12::Command2_Click() { ui::CloseCompanion(this); }


// The four coordinates are read as texts first and converted only inside TryOrWarn.
void Form12::mn_KoordinatMesafe_Click() {
    // All four prompts are shown even when one is left empty.
    const QString x1 = ui::PromptText(QStringLiteral("Birinci Koodinatın X Giriniz..."));
    const QString y1 = ui::PromptText(QStringLiteral("Birinci Koodinatın Y Giriniz..."));
    const QString x2 = ui::PromptText(QStringLiteral("İkinci Koodinatın X Giriniz..."));
    const QString y2 = ui::PromptText(QStringLiteral("İkinci Koodinatın Y Giriniz..."));
    double distance = 0;
    // The result is shown only when TryOrWarn returns true. Otherwise distance stays 0 and nothing
    // is shown.
    if (ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ"), [&] {
            distance = korvalis::CoordinateDistance(ui::s(x1), ui::s(y1), ui::s(x2), ui::s(y2));
        }))
        ui::ShowResult(QStringLiteral("İki Koordinat Arası Mesafe ") + ui::Txt(distance) + QStringLiteral(" m'dir."));
}
