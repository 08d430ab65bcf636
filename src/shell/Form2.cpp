#include "shell/Form2.h"

#include "codes/Form6.h"
#include "codes/widgets/colour_band.h"
#include "shell/widgets/menu_presets.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"

#include <QPainter>
#include <QPainterPath>

KORVALIS_REGISTER_FORM(Form2);

namespace {

using korvalis::BandColour;

const QColor kLead(150, 150, 150);

// A surface-mount resistor seen from above: a black body between two tinned
// ends, its code printed in white.
void paintChipResistor(QPainter& p, const QRect& r) {
    const QRectF body = QRectF(r).adjusted(1, 3, -1, -3);
    const double cap = body.width() / 6;
    p.setPen(QPen(QColor(120, 120, 125), 1));
    p.setBrush(QColor(205, 205, 210));
    p.drawRoundedRect(body, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 28));
    p.drawRect(body.adjusted(cap, 0, -cap, 0));
    p.setPen(Qt::white);
    QFont f = ui::arialFont(7, true);
    p.setFont(f);
    p.drawText(body, Qt::AlignCenter, QStringLiteral("103"));
}

// A through-hole resistor lying on its leads, with the five bands of
// 190 Ω ±%1: brown, white, black, black and brown.
void paintBandedResistor(QPainter& p, const QRect& r) {
    const double mid = r.height() / 2.0;
    p.setPen(QPen(kLead, 2));
    p.drawLine(QPointF(r.left(), mid), QPointF(r.right(), mid));
    const QRectF body(r.width() * 0.2, 1, r.width() * 0.6, r.height() - 2);
    QLinearGradient shade(0, body.top(), 0, body.bottom());
    shade.setColorAt(0, QColor(236, 214, 166));
    shade.setColorAt(1, QColor(186, 156, 106));
    p.setPen(QPen(QColor(120, 96, 60), 1));
    p.setBrush(shade);
    p.drawRoundedRect(body, body.height() / 2.5, body.height() / 2.5);
    const BandColour bands[] = {BandColour::Brown, BandColour::White, BandColour::Black, BandColour::Black,
                                BandColour::Brown};
    const double step = body.width() / 8;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(ui::displayColour(bands[i]));
        const double x = body.left() + step * (i < 4 ? 1.2 + i : 6.4);
        p.drawRect(QRectF(x, body.top() + 1, step * 0.55, body.height() - 2));
    }
}

// Two straight leads from the bottom of a body down to the picture's foot.
void paintLeads(QPainter& p, const QRect& r, double from, double spread) {
    p.setPen(QPen(kLead, 2));
    const double c = r.width() / 2.0;
    p.drawLine(QPointF(c - spread, from), QPointF(c - spread, r.bottom()));
    p.drawLine(QPointF(c + spread, from), QPointF(c + spread, r.bottom()));
}

// A ceramic disc capacitor printed "104".
void paintDiscCapacitor(QPainter& p, const QRect& r) {
    const QRectF disc(1, 1, r.width() - 2, r.width() - 2);
    paintLeads(p, r, disc.center().y(), r.width() / 6.0);
    QRadialGradient shade(disc.center() - QPointF(disc.width() / 5, disc.height() / 5), disc.width() * 0.7);
    shade.setColorAt(0, QColor(236, 150, 70));
    shade.setColorAt(1, QColor(176, 86, 28));
    p.setPen(QPen(QColor(120, 60, 20), 1));
    p.setBrush(shade);
    p.drawEllipse(disc);
    p.setPen(Qt::black);
    p.setFont(ui::arialFont(7, true));
    p.drawText(disc, Qt::AlignCenter, QStringLiteral("104"));
}

// A bead (tantalum) capacitor whose value is marked by colour dots.
void paintBeadCapacitor(QPainter& p, const QRect& r) {
    const double w = r.width() * 0.62;
    const QRectF bead((r.width() - w) / 2, 1, w, r.height() * 0.62);
    paintLeads(p, r, bead.bottom() - 4, w / 5);
    QPainterPath drop;
    drop.moveTo(bead.center().x(), bead.bottom());
    drop.cubicTo(bead.left() - w * 0.1, bead.bottom() - bead.height() * 0.35, bead.left(), bead.top(),
                 bead.center().x(), bead.top());
    drop.cubicTo(bead.right(), bead.top(), bead.right() + w * 0.1, bead.bottom() - bead.height() * 0.35,
                 bead.center().x(), bead.bottom());
    p.setPen(QPen(QColor(40, 70, 120), 1));
    p.setBrush(QColor(70, 110, 180));
    p.drawPath(drop);
    const BandColour dots[] = {BandColour::Yellow, BandColour::Violet, BandColour::Red};
    const double d = w / 4.5;
    p.setPen(QPen(Qt::black, 0.5));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(ui::displayColour(dots[i]));
        p.drawEllipse(QRectF(bead.center().x() - d / 2, bead.top() + d * (0.5 + 1.2 * i), d, d));
    }
}

} // namespace

Form2::Form2() : ui::Form(QStringLiteral("Form2"), QString(), 9720, 2565) {
    setFont(ui::arialFont(8.25));
    auto picture = [this](const char* name, int l, int t, int w, int h, ui::PaintedPicture::Painter painter) {
        auto* img = add<ui::PaintedPicture>(name, l, t, w, h);
        img->setPainter(std::move(painter));
        return img;
    };
    Image7 = picture("Image7", 840, 840, 780, 420, paintChipResistor);
    Image1 = picture("Image1", 2910, 840, 1515, 360, paintBandedResistor);
    Image3 = picture("Image3", 2880, 840, 1515, 360, paintBandedResistor);
    Image2 = picture("Image2", 5310, 840, 1515, 360, paintBandedResistor);
    Image6 = picture("Image6", 7680, 840, 1515, 360, paintBandedResistor);
    Image5 = picture("Image5", 3360, 120, 660, 1200, paintDiscCapacitor);
    Image4 = picture("Image4", 5520, 120, 1110, 1215, paintBeadCapacitor);
    Label1 = label("Label1", QStringLiteral("190 Ohm ±%1"), 5280, 945, 1695, 255);

    Command13 = button("Command13", QStringLiteral("SMD Direnç Kodu Okuma"), 120, 1320, 2295, 495);
    Command1 = button("Command1", QStringLiteral("4 Band Renk Kodu Hesapla"), 2520, 1320, 2295, 495);
    Command2 = button("Command2", QStringLiteral("5 band Renk Kodu Hesapla"), 4920, 1320, 2295, 495);
    Command10 = button("Command10", QStringLiteral("6 Band Renk Kodu Hesapla"), 7320, 1320, 2295, 495);
    Command4 = button("Command4", QStringLiteral("4 Band Direnç Renk Kodunu Vermek İstiyorum"), 2520, 1320, 2295, 495);
    Command6 = button("Command6", QStringLiteral("4 Band Direnç Renk Kodunu Bulmak İstiyorum"), 4920, 1320, 2295, 495);
    Command5 = button("Command5", QStringLiteral("5 Band Direnç Renk Kodunu Vermek İstiyorum"), 2520, 1320, 2295, 495);
    Command7 = button("Command7", QStringLiteral("5 Band Direnç Renk Kodunu Bulmak İsityorum"), 5040, 1320, 2295, 495);
    Command11 = button("Command11", QStringLiteral("6 Band Direnç Renk Kodunu Vermek İstiyorum"), 2520, 1320, 2295, 495);
    Command12 = button("Command12", QStringLiteral("6 Band Direnç Renk Kodunu Bulmak İstiyorum"), 4920, 1320, 2295, 495);
    // Wider than its neighbours, about the same middle under its picture: its
    // caption needs the room for two lines.
    Command9 = button("Command9", QStringLiteral("Rakam ve Harf Kodu Bulunan Kondansatörleri Okuma"), 2400, 1320, 2535,
                      495);
    Command8 = button("Command8", QStringLiteral("Renk Kodu Bulunan Kondansatörleri Okuma "), 5040, 1320, 2295, 495);
    Command3 = mainMenuReturn("Command3", 120, 1920, 9495, 495);

    // Until the main menu sets a configuration, the window is the resistor-code
    // menu; the items of the other configurations share its places.
    ui::ApplyConfiguration(this, {},
                           {"Command4", "Command5", "Command6", "Command7", "Command8", "Command9", "Command11",
                            "Command12", "Image3", "Image4", "Image5", "Label1"},
                           QString());

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command10, &QPushButton::clicked, this, &Form2::Command10_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    ui::ConnectSectionOpeners(this, {
        {Command13, "Form55"}, {Command4, "Form5"}, {Command5, "Form7"}, {Command11, "Form26"},
        {Command9, "Form17"}, {Command8, "Form18"},
    });
    ui::ConnectSectionOpener(this, Command6, QStringLiteral("Form6"), [](ui::Form*) { Form6::Preset(4); });
    ui::ConnectSectionOpener(this, Command7, QStringLiteral("Form6"), [](ui::Form*) { Form6::Preset(5); });
    ui::ConnectSectionOpener(this, Command12, QStringLiteral("Form6"), [](ui::Form*) { Form6::Preset(6); });
}

void Form2::Command1_Click() {
    ui::ApplyConfiguration(this, {"Image3", "Label1", "Command4", "Command6"},
                           {"Command5", "Command7", "Command10", "Command13", "Image7", "Image1", "Image2", "Image6",
                            "Command1", "Command2"},
                           QStringLiteral("4 Band Direnç Seçenek Menüsü"));
}

void Form2::Command2_Click() {
    ui::ApplyConfiguration(this, {"Image3", "Label1", "Command5", "Command7"},
                           {"Command4", "Command6", "Image1", "Image2", "Command1", "Command2", "Command10", "Image6",
                            "Command13", "Image7"},
                           QStringLiteral("5 Band Direnç Seçenek Menüsü"));
}

void Form2::Command10_Click() {
    ui::ApplyConfiguration(this, {"Image3", "Label1", "Command11", "Command12"},
                           {"Command5", "Command7", "Command4", "Command6", "Image1", "Image2", "Command1", "Command2",
                            "Command10", "Image6", "Command13", "Image7"},
                           QStringLiteral("6 Band Direnç Seçenek Menüsü"));
}

void Form2::Command3_Click() { ui::ReturnToMainMenu(this); }
