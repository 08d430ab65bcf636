/*
 * Builds and drives the pole information tables, shown either as the concrete frame or the steel
 * frame, which lie over each other in the same place. The constructor lays every control out in
 * twips, and the steel types get computed pixel columns so that their captions fit. Two polling
 * timers look the selected options up in the pole catalogues on each tick and write into the
 * result boxes only what changed. In the steel frame, the network/transformer options swap the
 * captions and layout. PresetConcrete and PresetSteel open the window beside its opener through
 * openBeside and check the options for a given pole, so the next tick shows its data.
 */
#include "poles/Form58.h"

#include "common/number_format.h"
#include "poles/pole_catalogues.h"
#include "poles/widgets/foundation_drawings.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QStyle>
#include <algorithm>
#include <iterator>
#include <numeric>

KORVALIS_REGISTER_FORM(Form58);

namespace poles = korvalis::poles;

namespace {

// Where the dimension boxes of the foundation drawings stand in the steel
// frame: the width box and the depth box move with the drawing.
struct DimensionPlace {
    // Left edges in twips, converted to pixels by moveLeft.
    int boxLeft, labelLeft;
};
// The stepped drawing's width box and its unit both stand 530 twips left of the block drawing's,
// keeping the same 490-twip gap between box and unit.
constexpr DimensionPlace kWidthBlock{5840, 6330}, kWidthStepped{5310, 5800};
// The total depth of the two-block drawing stands 3 px inside the frame's
// right line.
constexpr DimensionPlace kDepthBlock{7250, 7250}, kDepthStepped{7350, 7350};

// Timer2 calls this on every tick, so it moves a widget only when its x differs; y is kept as laid
// out.
void moveLeft(QWidget* w, int leftTwips) {
    const int x = ui::tw(leftTwips);
    if (w->x() != x)
        w->move(x, w->y());
}

}  // namespace

// The window is 8040 by 4815 twips.
Form58::Form58() : ui::Form(QStringLiteral("Form58"), QString(), 8040, 4815) {
    setFont(ui::arialFont(8.25));
    // What the layout put on the window's and the frames' edges stands a
    // little inside them.
    Frame1 = frame("Frame1", QString(), 120, 60, 7815, 3975);
    // Frame2 has Frame1's exact rectangle; openBeside shows only one of the two.
    Frame2 = frame("Frame2", QString(), 120, 60, 7815, 3975);
    Frame2->setVisible(false);  // every opener chooses the mode; until then the concrete one

    // Concrete poles.
    Frame3 = frame("Frame3", QStringLiteral("Direk Boyunu Seçiniz"), 60, 120, 5655, 975, Frame1);
    // Seventeen lengths in two rows: the first nine in row 0 and the other eight in row 1. For
    // example, i=10 gives row 1, column 1, so left 120+615=735 and top 630.
    for (int i = 0; i < 17; ++i) {
        const QByteArray name = "Option" + QByteArray::number(i + 1);
        const int row = i < 9 ? 0 : 1, column = i < 9 ? i : i - 9;
        // "9.3" is a length: it reads with the decimal symbol in force.
        const QString length = ui::InForce(ui::q(poles::ConcreteLengthCaptions()[size_t(i)]));
        // The array index is what selectedLength returns and what Timer1 passes to the concrete
        // catalogue.
        LengthOptions[size_t(i)] =
            option(name.constData(), length, 120 + column * 615, 300 + row * 330, 600, 255, Frame3);
    }
    Label1 = label("Label1", QStringLiteral("Tepe Kuvvetini Seçiniz"), 5820, 300, 1935, 255, Frame1);
    Combo1 = combo("Combo1", 5820, 600, 1935, 315, Frame1);
    // PresetConcrete reads these item texts back as numbers and scans them in list order.
    ui::fillList(Combo1, poles::ConcreteForceTexts());
    const char* concreteRows[][4] = {
        {"Label2", "Direk Tepe Çapı", "Label3", "mm"},
        {"Label4", "Direk Taban Çapı", "Label5", "mm"},
        {"Label6", "Direk Ağırlığı", "Label7", "Kg"},
        {"Label8", "Direk Temel Genişliği", "Label9", "m"},
        {"Label10", "Direk Temel Derinliği", "Label11", "m"},
        {"Label12", "4P İkiz Direk Temel Genişliği", "Label13", "m"},
        {"Label14", "7P İkiz Direk Temel Genişliği", "Label15", "m"},
    };
    // Seven rows, 375 twips apart from 1200. Caption and unit sit 45 twips lower to line up with
    // the 315-high box. ConcreteBoxes keeps the order of ConcreteValues.
    for (int i = 0; i < 7; ++i) {
        const int top = 1200 + i * 375;
        label(concreteRows[i][0], QString::fromUtf8(concreteRows[i][1]), 120, top + 45, 2535, 255, Frame1);
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        ConcreteBoxes[size_t(i)] = resultBox(box.constData(), 2760, top, 1455, 315, Frame1);
        label(concreteRows[i][2], QString::fromUtf8(concreteRows[i][3]), 4320, top + 45, 495, 255, Frame1);
    }
    Command4 = button("Command4", QStringLiteral("Not"), 6660, 3420, 1095, 495, Frame1);

    // Steel poles.
    Frame6 = frame("Frame6", QStringLiteral("Direk Tipini Seçiniz"), 60, 120, 3195, 615, Frame2);
    Option22 = option("Option22", QStringLiteral("Şebeke Direği"), 120, 240, 1455, 255, Frame6);
    Option23 = option("Option23", QStringLiteral("Trafo Direği"), 1680, 240, 1455, 255, Frame6);
    Frame4 = frame("Frame4", QStringLiteral("Buz Yükü Bölgesini Seçiniz"), 3300, 120, 2700, 615, Frame2);
    // Pointers to the members, so the loop can create Option18 to Option21 with captions 1 to 4.
    QRadioButton** zones[] = {&Option18, &Option19, &Option20, &Option21};
    for (int z = 0; z < 4; ++z) {
        const QByteArray name = "Option" + QByteArray::number(18 + z);
        *zones[z] = option(name.constData(), QString::number(z + 1), 120 + z * 660, 240, 495, 255, Frame4);
    }
    // Two twips below the frames above, so their edges keep clear of its caption.
    Frame5 = frame("Frame5", QStringLiteral("Direk Cinsini Seçiniz"), 45, 750, 7725, 975, Frame2);
    // Twelve types to a row: a smaller font keeps each caption whole and
    // leaves the row its room at the frame's edges.
    const QFont typeFont = ui::arialFont(7);
    // Each second-row type stands under the first-row type it is the inch-marked form of.
    const int secondRowUnder[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Maps a type index to its column: the first twelve types own columns 0 to 11. Index 12 goes
    // to column 1 and index 13 to column 3, so columns 0 and 2 hold only first-row types.
    auto columnOf = [&](int i) { return i < 12 ? i : secondRowUnder[i - 12]; };
    // Each column as wide as its longest caption with the option's circle,
    // the room left over shared out between the columns: the captions differ
    // in length, and even columns ran the long ones into the next circle. The
    // frame takes nearly the whole width, so that a caption has at least as
    // much room before the next circle as after its own, and the first circle
    // and the last caption keep the 120 twips from the frame's edges that the
    // options of the other frames keep.
    const int mark = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    const QFontMetrics typeMetrics(typeFont);
    // In pixels: each column's widest caption plus the circle and its spacing.
    int columnWidth[12] = {};
    // Reads 22 rows of SteelPoleCatalogue, matching the 22 OptionD entries.
    for (int i = 0; i < 22; ++i) {
        const int width = mark + typeMetrics.horizontalAdvance(ui::q(poles::SteelPoleCatalogue()[size_t(i)].name));
        columnWidth[columnOf(i)] = std::max(columnWidth[columnOf(i)], width);
    }
    // The 120-twip margin is kept at both ends of the 7725-twip frame.
    const int margin = ui::tw(120), room = ui::tw(7725) - 2 * margin;
    // Clamped at zero, so captions wider than the room simply pack the columns side by side.
    const int spare = std::max(0, room - std::accumulate(std::begin(columnWidth), std::end(columnWidth), 0));
    int columnLeft[12];
    // Column c gets spare*c/11 extra, so column 0 starts at the margin and column 11 gets the
    // whole spare. With 110 spare pixels, column 1 moves 10 px and column 11 moves 110 px, so the
    // last caption ends at the right margin.
    for (int c = 0, x = margin; c < 12; x += columnWidth[c], ++c)
        columnLeft[c] = x + spare * c / 11;
    for (int i = 0; i < 22; ++i) {
        const QByteArray name = "OptionD(" + QByteArray::number(i) + ")";
        // Created with zero left and width. Only its y and height from the twips layout are kept,
        // and the next lines set the column geometry.
        OptionD[size_t(i)] = option(name.constData(), ui::q(poles::SteelPoleCatalogue()[size_t(i)].name), 0,
                                    i < 12 ? 270 : 600, 0, 255, Frame5);
        OptionD[size_t(i)]->setFont(typeFont);
        const QRect place = OptionD[size_t(i)]->geometry();
        OptionD[size_t(i)]->setGeometry(columnLeft[columnOf(i)], place.y(), columnWidth[columnOf(i)], place.height());
    }
    // Frame7 starts at Frame5's top; Option22_Click and Option23_Click show only one of them.
    Frame7 = frame("Frame7", QStringLiteral("Direk Cinsini Seçiniz"), 60, 750, 4695, 1335, Frame2);
    // Eight kinds in two columns 2280 twips apart. For example, i=5 gives column 1, row 2, at top
    // 270+510=780.
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "Option" + QByteArray::number(24 + i);
        KindOptions[size_t(i)] = option(name.constData(), ui::q(poles::TransformerPoleCatalogue()[size_t(i)].caption),
                                        120 + (i % 2) * 2280, 270 + (i / 2) * 255, 2235, 255, Frame7);
    }
    struct Row {
        const char *label, *caption, *box, *unit, *unitCaption;
    };
    // The units of rows 3 and 4 start empty; the click handlers set them along with their
    // captions.
    const Row steelRows[] = {
        {"Label17", "Direk Tepe Kuvveti", "Text8", "Label16", "Kg"},
        {"Label23", "Direk Ağırlığı", "Text9", "Label22", "Kg"},
        {"Label25", "Direk Boyu", "Text10", "Label24", "m"},
        {"Label21", "Direk Tepe Kuvveti", "Text11", "Label20", ""},
        {"Label19", "Monte Edilecek Trafo Gücü", "Text12", "Label18", ""},
    };
    ui::Label* captions[5];
    ui::Label* units[5];
    QLineEdit* boxes[5];
    for (int i = 0; i < 5; ++i) {
        const int top = 2160 + i * 360;
        captions[i] = label(steelRows[i].label, QString::fromUtf8(steelRows[i].caption), 120, top + 45, 2055, 255, Frame2);
        boxes[i] = resultBox(steelRows[i].box, 2280, top, 1455, 315, Frame2);
        units[i] = label(steelRows[i].unit, QString::fromUtf8(steelRows[i].unitCaption), 3840, top + 45, 495, 255, Frame2);
    }
    // Only the captions and units the mode handlers change or hide are kept; rows 1 and 2 keep
    // their fixed text.
    Label17 = captions[0], Label21 = captions[3], Label19 = captions[4];
    Label16 = units[0], Label20 = units[3], Label18 = units[4];
    Text8 = boxes[0], Text9 = boxes[1], Text10 = boxes[2], Text11 = boxes[3], Text12 = boxes[4];

    // Both drawings share one rectangle; Timer2 shows at most one of them.
    Image1 = add<ui::PaintedPicture>("Image1", 4500, 150, 3120, 3735, Frame2);
    Image1->setPainter(pole_drawings::PaintBlockFoundation);
    Image2 = add<ui::PaintedPicture>("Image2", 4500, 150, 3120, 3735, Frame2);
    Image2->setPainter(pole_drawings::PaintSteppedFoundation);
    struct Dimension {
        const char *box, *text, *label;
        int boxLeft, boxTop, labelLeft, labelTop;
    };
    // The bottom width box stands under its brace and ends where the frame's
    // other controls end ("Not" and the last result row), as far above the
    // frame's bottom line; the top width box stands 3 px under the frame's
    // top line, on its brace; two units stand under their boxes, clear of the
    // drawing's lines.
    const Dimension dimensions[] = {
        {"Text13", "", "Label26", kWidthBlock.boxLeft, 3555, kWidthBlock.labelLeft, 3600},
        {"Text14", "210", "Label27", kDepthBlock.boxLeft, 1800, kDepthBlock.labelLeft, 2160},
        {"Text15", "", "Label28", 5320, 150, 5800, 195},
        {"Text16", "160", "Label29", 6600, 1520, 6640, 1905},
        {"Text17", "50", "Label30", 6960, 2740, 7440, 2790},
        {"Text18", "35", "Label31", 4600, 2920, 4640, 3300},
    };
    QLineEdit* dimensionBoxes[6];
    ui::Label* dimensionLabels[6];
    // Text14, Text16, Text17 and Text18 keep these fixed texts, because Timer2 only moves or shows
    // them. Text13 and Text15 start empty and Timer2 fills them from the transformer kind.
    for (int i = 0; i < 6; ++i) {
        const Dimension& d = dimensions[i];
        dimensionBoxes[i] = resultBox(d.box, d.boxLeft, d.boxTop, 400, 360, Frame2);
        dimensionBoxes[i]->setText(QString::fromLatin1(d.text));
        dimensionLabels[i] = label(d.label, QStringLiteral("cm"), d.labelLeft, d.labelTop, 270, 255, Frame2);
    }
    Text13 = dimensionBoxes[0], Text14 = dimensionBoxes[1], Text15 = dimensionBoxes[2];
    Text16 = dimensionBoxes[3], Text17 = dimensionBoxes[4], Text18 = dimensionBoxes[5];
    Label26 = dimensionLabels[0], Label27 = dimensionLabels[1], Label28 = dimensionLabels[2];
    Label29 = dimensionLabels[3], Label30 = dimensionLabels[4], Label31 = dimensionLabels[5];
    Command3 = button("Command3", QStringLiteral("Not"), 6660, 3420, 1095, 495, Frame2);

    // Command1 and Command2 occupy the same place at the bottom of the window.
    Command1 = mainMenuReturn("Command1", 120, 4140, 7815, 555, QString());
    Command2 = sectionClose("Command2", 120, 4140, 7815, 555);
    setTwoModeButtons(Command1, Command2);

    // toggled also fires for the option being unchecked, so only the newly checked option runs its
    // layout handler.
    connect(Option22, &QRadioButton::toggled, this, [this](bool on) { if (on) Option22_Click(); });
    connect(Option23, &QRadioButton::toggled, this, [this](bool on) { if (on) Option23_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form58::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form58::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form58::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form58::Command4_Click);

    // The results are refreshed on the timers' ticks, not on option clicks.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    Timer2 = new ui::PollingTimer(this, QStringLiteral("Timer2"), [this] { Timer2_Timer(); });
}

void Form58::Form_Load() {
    // Defaults: the first length, the second ice zone, the network layout, the first transformer
    // kind, the steel type at index 2 and the first force. Checking Option22 runs Option22_Click
    // through its toggled connection.
    LengthOptions[0]->setChecked(true);
    Option19->setChecked(true);
    Option22->setChecked(true);
    KindOptions[0]->setChecked(true);
    OptionD[2]->setChecked(true);
    Combo1->setCurrentIndex(0);
}

void Form58::Command1_Click() {
    // The window is hidden before control goes back to the main menu.
    hide();
    ui::ReturnToMainMenu(this);
}

void Form58::Command2_Click() { ui::CloseCompanion(this); }

void Form58::Command3_Click() {
    ui::ShowNote(QStringLiteral("Veriler Bu Konuda İller Bankasının Hazırladığı Kitapçık'tan Alınmıştır..."));
}

void Form58::Command4_Click() {
    ui::ShowNote(QStringLiteral("Veriler Bu Konuda Üretim Yapan Firmadan Alınmıştır. Direk Tepe, Taban Çapları ve "
                                "Ağırlıkları Üreticiye Göre Değişebilir..."));
}

void Form58::Option22_Click() {
    Frame4->setVisible(true);
    Frame5->setVisible(true);
    Frame7->setVisible(false);
    Text8->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Text13, Text14, Text15, Text16, Text17, Text18})
        w->setVisible(false);
    Label16->setVisible(true);
    Label17->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label26, Label27, Label28, Label29, Label30, Label31})
        w->setVisible(false);
    Label18->setText(QStringLiteral("cm"));
    Label19->setText(QStringLiteral("Direk Temel Derinliği"));
    Label20->setText(QStringLiteral("cm"));
    Label21->setText(QStringLiteral("Direk Temel Genişliği"));
}

void Form58::Option23_Click() {
    Frame4->setVisible(false);
    Frame5->setVisible(false);
    Frame7->setVisible(true);
    Text8->setVisible(false);
    Label16->setVisible(false);
    Label17->setVisible(false);
    Label18->setText(QStringLiteral("kVA"));
    Label19->setText(QStringLiteral("Monte Edilecek Trafo Gücü"));
    Label20->setText(QStringLiteral("Kg"));
    Label21->setText(QStringLiteral("Direk Tepe Kuvveti"));
}

// The options share Frame3, so at most one is checked; -1 when none is.
int Form58::selectedLength() const {
    for (size_t i = 0; i < LengthOptions.size(); ++i)
        if (LengthOptions[i]->isChecked())
            return int(i);
    return -1;
}

// The result indexes the per-zone weight and length arrays of a steel catalogue row.
int Form58::selectedZone() const {
    const QRadioButton* zones[] = {Option18, Option19, Option20, Option21};
    for (int z = 0; z < 4; ++z)
        if (zones[z]->isChecked())
            return z;
    return -1;
}

int Form58::selectedKind() const {
    for (size_t i = 0; i < KindOptions.size(); ++i)
        if (KindOptions[i]->isChecked())
            return int(i);
    return -1;
}

// The depth depends on the length alone, so it is set even before a force is chosen. Values not
// looked up keep the last tick's numbers, and the boxes keep showing them.
void Form58::Timer1_Timer() {
    const int length = selectedLength();
    if (length >= 0) {
        ConcreteValues[4] = poles::ConcreteFoundationDepth(length);
        // The other six values need both the length and a force from Combo1.
        if (const auto force = ui::Chosen(Combo1)) {
            const poles::ConcretePole p = poles::ConcretePoleAt(length, *force);
            ConcreteValues[0] = p.topDiameter;
            ConcreteValues[1] = p.baseDiameter;
            ConcreteValues[2] = p.weight;
            ConcreteValues[3] = p.foundationWidth;
            ConcreteValues[5] = p.twinWidth4P;
            ConcreteValues[6] = p.twinWidth7P;
        }
    }
    for (size_t i = 0; i < ConcreteBoxes.size(); ++i)
        ui::setIfChanged(ConcreteBoxes[i], ui::Txt(ConcreteValues[i]));
}

void Form58::Timer2_Timer() {
    const int zone = selectedZone();
    // In the transformer-pole mode the kind's row below fills the shared
    // boxes; writing the steel row first would change them twice a tick.
    const bool transformer = Option23->isChecked();
    for (size_t i = 0; i < OptionD.size(); ++i) {
        if (!OptionD[i]->isChecked())
            continue;
        const poles::SteelPole& row = poles::SteelPoleCatalogue()[i];
        // With no zone checked, weight and length keep their earlier values.
        if (zone >= 0) {
            SteelPoleWeight = row.weight[zone];
            SteelPoleLength = row.length[zone];
        }
        // Text8 is written even in transformer mode, where Option23_Click has hidden it.
        ui::setIfChanged(Text8, ui::Txt(row.topForce));
        // In transformer mode with no kind checked, the steel row still fills the shared boxes.
        if (transformer && selectedKind() >= 0)
            continue;
        ui::setIfChanged(Text9, ui::Txt(SteelPoleWeight));
        ui::setIfChanged(Text10, ui::Txt(SteelPoleLength));
        ui::setIfChanged(Text11, QString::fromUtf8(row.foundationWidth));
        ui::setIfChanged(Text12, ui::Txt(row.foundationDepth));
    }
    // The network layout hides both drawings again on every tick.
    if (Option22->isChecked()) {
        ui::setVisibleIfChanged(Image1, false);
        ui::setVisibleIfChanged(Image2, false);
    }
    if (!Option23->isChecked())
        return;
    for (size_t i = 0; i < KindOptions.size(); ++i) {
        if (!KindOptions[i]->isChecked())
            continue;
        const poles::TransformerPole& kind = poles::TransformerPoleCatalogue()[i];
        ui::setVisibleIfChanged(Image1, !kind.stepped);
        ui::setVisibleIfChanged(Image2, kind.stepped);
        // The width and depth boxes follow whichever drawing is shown.
        const DimensionPlace width = kind.stepped ? kWidthStepped : kWidthBlock;
        const DimensionPlace depth = kind.stepped ? kDepthStepped : kDepthBlock;
        ui::setVisibleIfChanged(Text13, true);
        moveLeft(Text13, width.boxLeft);
        ui::setIfChanged(Text13, ui::Txt(kind.bottomWidth));
        ui::setVisibleIfChanged(Label26, true);
        moveLeft(Label26, width.labelLeft);
        ui::setVisibleIfChanged(Text14, true);
        moveLeft(Text14, depth.boxLeft);
        ui::setVisibleIfChanged(Label27, true);
        moveLeft(Label27, depth.labelLeft);
        // Only the stepped drawing has a top width; for the block drawing, Text15 is hidden below.
        if (kind.stepped) {
            ui::setVisibleIfChanged(Text15, true);
            ui::setIfChanged(Text15, ui::Txt(kind.topWidth));
        }
        for (QWidget* w : std::initializer_list<QWidget*>{Label28, Text16, Label29, Text17, Label30, Text18, Label31})
            ui::setVisibleIfChanged(w, kind.stepped);
        if (!kind.stepped)
            ui::setVisibleIfChanged(Text15, false);
        // Text11 and Text12 now hold the top force and transformer power, matching the captions
        // Option23_Click set.
        ui::setIfChanged(Text9, ui::Txt(kind.weight));
        ui::setIfChanged(Text10, ui::Txt(kind.length));
        ui::setIfChanged(Text11, ui::Txt(kind.topForce));
        ui::setIfChanged(Text12, ui::Txt(kind.power));
    }
}

// The frame shown decides which timer's boxes the user sees.
void Form58::openBeside(bool concrete) {
    ui::OpenAsCompanion(QStringLiteral("Form58"));
    ui::setCompanionLook(this);
    setWindowTitle(concrete ? QStringLiteral("Beton Direk Bilgi Cetveli") : QStringLiteral("Demir Direk Bilgi Cetveli"));
    Frame1->setVisible(concrete);
    Frame2->setVisible(!concrete);
}

void Form58::PresetConcrete(bool lowVoltageLine, bool commonLine, const QString& designation) {
    openBeside(true);
    // The designation ends in the force in hundreds: "9,3/2" ... "9,3/30", "11/2" ... "11/30".
    auto pick = [&](int length, int oneDigit) {
        LengthOptions[size_t(length)]->setChecked(true);
        const int size = int(designation.size());
        // For the low-voltage case, "9,3/2" has size 5, so right(1) gives "2", and "9,3/30" gives
        // "30". Any other size leaves DesignationForce at the previous preset's value.
        if (size == oneDigit || size == oneDigit + 1)
            ui::TrySilently([&] { DesignationForce = ui::Num(designation.right(size - oneDigit + 1)); });
        // Picks the first item whose next item exceeds x. With items 200, 300, 500 and x=300, i=1
        // is chosen, giving 300. If no later item exceeds x, Combo1 is left as it was.
        const double x = DesignationForce * 100;
        for (int i = 0; i + 1 < Combo1->count(); ++i) {
            if (ui::Num(Combo1->itemText(i + 1)) > x) {
                Combo1->setCurrentIndex(i);
                break;
            }
        }
    };
    if (lowVoltageLine)
        pick(0, 5);
    // When both flags are set, this pick runs second and its choices stand.
    if (commonLine)
        pick(2, 4);
}

void Form58::PresetSteel(int iceZone, const QString& steelPole) {
    openBeside(false);
    // Checking Option22 runs the network-pole layout through its toggled connection.
    Option22->setChecked(true);
    QRadioButton* zones[] = {Option18, Option19, Option20, Option21};
    // A zone outside 1 to 4 leaves the zone selection unchanged.
    if (iceZone >= 1 && iceZone <= 4)
        zones[iceZone - 1]->setChecked(true);
    // The type is matched by exact caption text; with no match, the previous type stays checked.
    for (QRadioButton* type : OptionD)
        if (type->text() == steelPole)
            type->setChecked(true);
}
