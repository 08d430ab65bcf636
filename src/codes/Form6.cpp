#include "codes/Form6.h"

#include "codes/resistor_colour_code.h"
#include "ui/colors.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"

#include <QMouseEvent>

KORVALIS_REGISTER_FORM(Form6);

using korvalis::BandColour;

namespace {
// Tolerance options in order %1, %2, %5, %10 and the band colour each gives.
constexpr BandColour kToleranceColours[] = {BandColour::Brown, BandColour::Red, BandColour::Gold, BandColour::Silver};
// Temperature options top to bottom: 100, 50, 15, 25, 10, 5, 1 ppm/K.
constexpr BandColour kTemperatureColours[] = {BandColour::Brown, BandColour::Red,    BandColour::Orange,
                                              BandColour::Yellow, BandColour::Blue, BandColour::Violet,
                                              BandColour::White};
const char* const kTemperatureTexts[] = {"±100×10^-6/K (100 ppm)", "±50×10^-6/K (50 ppm)", "±15×10^-6/K (15 ppm)",
                                         "±25×10^-6/K (25 ppm)",   "±10×10^-6/K (10 ppm)", "±5×10^-6/K (5 ppm)",
                                         "±1×10^-6/K (1 ppm)"};
// Pixels a coefficient starts into its picture, which stands close to its
// option: so far the text keeps the gap a caption keeps from its circle.
constexpr int kCoefficientIndent = 4;
// The caption until a band count is chosen.
const char* const kCaption = "Direnç Renk Kodunu Bulma";
} // namespace

Form6::Form6() : ui::Form("Form6", QString::fromUtf8(kCaption), 5655, 6615) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronikte Kullanılan Kavramlar Arası Dönüşümü Aç"));
    mn_direnç = addItem(a, "mn_direnç", QStringLiteral("Direnç As ve Üs Katları Arası Dönüşümü Aç"));

    Frame2 = frame("Frame2", QStringLiteral("Band Seçeneği"), 120, 120, 2175, 1335);
    Option7 = option("Option7", QStringLiteral("4 Band Direnç"), 120, 300, 1935, 255, Frame2);
    Option6 = option("Option6", QStringLiteral("5 Band Direnç"), 120, 660, 1935, 255, Frame2);
    Option8 = option("Option8", QStringLiteral("6 Band Direnç"), 120, 1020, 1935, 255, Frame2);

    Frame1 = frame("Frame1", QStringLiteral("Toleransı Seçiniz"), 120, 1560, 2175, 1455);
    Option1 = option("Option1", QStringLiteral("%1"), 120, 360, 855, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("%2"), 1200, 360, 855, 255, Frame1);
    Option3 = option("Option3", QStringLiteral("%5"), 120, 720, 855, 255, Frame1);
    Option4 = option("Option4", QStringLiteral("%10"), 1200, 720, 855, 255, Frame1);
    Option5 = option("Option5", QStringLiteral("%20"), 120, 1080, 855, 255, Frame1);

    Frame3 = frame("Frame3", QStringLiteral("Sıcaklık Katsayısı"), 2400, 120, 3135, 2895);
    const char* optionNames[] = {"Option9", "Option10", "Option11", "Option12", "Option13", "Option14", "Option15"};
    const char* pictureNames[] = {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8"};
    QRadioButton* options[7];
    ui::PaintedPicture* pictures[7];
    for (int i = 0; i < 7; ++i) {
        const int top = 300 + 360 * i;
        options[i] = option(optionNames[i], QString(), 120, top, 255, 255, Frame3);
        pictures[i] = add<ui::PaintedPicture>(pictureNames[i], 360, top, 2685, 255, Frame3);
        ui::showPowerText(pictures[i], QString::fromUtf8(kTemperatureTexts[i]), kCoefficientIndent);
        // A picture that selects its option when clicked.
        pictures[i]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        pictures[i]->installEventFilter(this);
    }
    Option9 = options[0]; Option10 = options[1]; Option11 = options[2]; Option12 = options[3];
    Option13 = options[4]; Option14 = options[5]; Option15 = options[6];
    Image2 = pictures[0]; Image3 = pictures[1]; Image4 = pictures[2]; Image5 = pictures[3];
    Image6 = pictures[4]; Image7 = pictures[5]; Image8 = pictures[6];

    Label1 = label("Label1", QStringLiteral("Direnç Değerini Giriniz"), 120, 3195, 2295, 255);
    Text1 = textBox("Text1", 2520, 3120, 2655, 405);
    ui::DigitKeyFilter(Text1);
    Image9 = add<QLabel>("Image9", 5280, 3195, 300, 285);
    Image9->setText(QStringLiteral("Ω"));
    Image9->setFont(ui::arialFont(10, true));

    Image1 = add<ui::ResistorPicture>("Image1", 585, 3795, 4575, 2040);
    Shape1 = add<ui::ColourBand>("Shape1", 2160, 3915, 135, 975);
    Shape2 = add<ui::ColourBand>("Shape2", 2400, 3915, 135, 975);
    Shape3 = add<ui::ColourBand>("Shape3", 2640, 3915, 135, 975);
    Shape4 = add<ui::ColourBand>("Shape4", 2880, 3915, 135, 975);
    Shape5 = add<ui::ColourBand>("Shape5", 3120, 3915, 135, 975);
    Shape6 = add<ui::ColourBand>("Shape6", 3360, 3915, 135, 975);

    Command3 = button("Command3", QStringLiteral("Temizle"), 120, 6000, 2655, 495);
    Command2 = mainMenuReturn("Command2", 2880, 6000, 2655, 495);
    setCancelButton(Command3);

    connect(Text1, &QLineEdit::textChanged, this, &Form6::Text1_Change);
    const QList<QRadioButton*> tolerance = {Option1, Option2, Option3, Option4};
    for (int i = 0; i < tolerance.size(); ++i)
        connect(tolerance[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ui::fillBand(Shape5, kToleranceColours[i]);
        });
    connect(Option5, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::setVisibleIfChanged(Shape5, false);
    });
    for (int i = 0; i < 7; ++i)
        connect(options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ui::fillBand(Shape6, kTemperatureColours[i]);
        });
    connect(Option7, &QRadioButton::toggled, this, [this](bool on) { if (on) Option7_Click(); });
    connect(Option6, &QRadioButton::toggled, this, [this](bool on) { if (on) Option6_Click(); });
    connect(Option8, &QRadioButton::toggled, this, [this](bool on) { if (on) Option8_Click(); });
    connect(Command3, &QPushButton::clicked, this, &Form6::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);
    ui::ConnectCompanionOpener(mn_direnç, QStringLiteral("Form10"), 0);
}

QList<QRadioButton*> Form6::temperatureOptions() const {
    return {Option9, Option10, Option11, Option12, Option13, Option14, Option15};
}

QList<ui::PaintedPicture*> Form6::temperaturePictures() const {
    return {Image2, Image3, Image4, Image5, Image6, Image7, Image8};
}

void Form6::Form_Load() {
    hideAllBands();
    Option5->setToolTip(QStringLiteral("3 Band Direnç İçin %20 Seçiniz"));
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Text1->setToolTip(QStringLiteral("Direncin Değerini Ohm Cinsinden Giriniz..."));
    Option9->setChecked(true);
    Option3->setChecked(true);
    Option7->setChecked(true);
    // The four bands a fresh window starts with were not chosen by the user:
    // the window keeps its own caption and takes the longest value until
    // the first key or the first choice of a band count.
    setWindowTitle(QString::fromUtf8(kCaption));
    Text1->setMaxLength(korvalis::FinderMaxLength(5));
    Image9->setToolTip(QStringLiteral("Ohm"));
}

bool Form6::eventFilter(QObject* watched, QEvent* event) {
    // A click on a coefficient picture selects its option.
    if (event->type() == QEvent::MouseButtonRelease) {
        const int i = temperaturePictures().indexOf(qobject_cast<ui::PaintedPicture*>(watched));
        if (i >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ui::press(temperatureOptions()[i]);
    }
    return ui::Form::eventFilter(watched, event);
}

void Form6::hideAllBands() {
    for (auto* s : {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6})
        ui::setVisibleIfChanged(s, false);
}

void Form6::nameBandCount(int bandCount) {
    if (Text1->maxLength() != korvalis::FinderMaxLength(bandCount))
        Text1->setMaxLength(korvalis::FinderMaxLength(bandCount));
    const QString caption = bandCount == 4   ? QStringLiteral("4 Band Direnç Renk Kodunu Bulma")
                            : bandCount == 5 ? QStringLiteral("5 Band Direnç Renk Kodunu Bulma")
                                             : QStringLiteral("6 Band Direnç Renk Kodunu Bulma");
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void Form6::paintValueBands(int bandCount) {
    nameBandCount(bandCount);
    const auto found = korvalis::FindBands(ui::s(Text1->text()), bandCount);
    // Pasted text that is not a value in ohms paints no band: the box turns
    // red and the picture shows no bands until the text is digits again.
    const bool unreadable = found.status == korvalis::FinderStatus::Unreadable;
    ui::setBackColor(Text1, unreadable ? ui::vbColor(255) : ui::systemWindowColor());
    if (unreadable) {
        hideAllBands();
        return;
    }
    if (found.status != korvalis::FinderStatus::Bands) {
        // Too short for the significant bands: no bands of a value no longer
        // typed stand on the picture. Tolerance and temperature stay.
        for (auto* s : {Shape1, Shape2, Shape3, Shape4})
            ui::setVisibleIfChanged(s, false);
        return;
    }

    const QList<ui::ColourBand*> shapes = {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6};
    const int shown = bandCount == 6 ? 6 : 5;
    for (int i = 0; i < 6; ++i)
        ui::setVisibleIfChanged(shapes[i], i < shown && !(bandCount == 4 && i == 3));
    for (int i = 0; i < int(found.digits.size()); ++i)
        ui::fillBand(shapes[i], found.digits[i]);
    ui::fillBand(bandCount == 4 ? Shape3 : Shape4, found.multiplier);
    if (bandCount == 4 && Option5->isChecked())
        ui::setVisibleIfChanged(Shape5, false);
}

void Form6::Text1_Change() {
    // Only the selected band count acts.
    if (Option6->isChecked())
        paintValueBands(5);
    else if (Option7->isChecked())
        paintValueBands(4);
    else if (Option8->isChecked())
        paintValueBands(6);
}

void Form6::bandCountSelected(int bandCount) {
    Option5->setEnabled(bandCount == 4);
    if (bandCount != 4)
        Option3->setChecked(true);
    Text1->setText(QString());
    // Also when the box was empty already and its change handler did not run.
    nameBandCount(bandCount);
    hideAllBands();
    Frame3->setVisible(bandCount == 6);
}

void Form6::Option7_Click() { bandCountSelected(4); }
void Form6::Option6_Click() { bandCountSelected(5); }
void Form6::Option8_Click() { bandCountSelected(6); }

void Form6::Command3_Click() {
    Text1->setText(QString());
    hideAllBands();
}

void Form6::Preset(int bands) {
    auto* f = ui::form<Form6>();
    ui::press(bands == 4 ? f->Option7 : bands == 5 ? f->Option6 : f->Option8);
    ui::press(f->Option3);
    if (bands == 6)
        ui::press(f->Option9);
    // A fresh window stands in four bands already, so selecting them ran
    // nothing; the menu has chosen the band count all the same, and the
    // caption names it as it does for five and six.
    f->nameBandCount(bands);
}

void Form6::Command2_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }

