#include "power/Form4.h"

#include "power/transformer_design.h"
#include "ui/calculation.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>
#include <string>

KORVALIS_REGISTER_FORM(Form4);

namespace trafo = korvalis::trafo;

namespace {

constexpr int kClientWidth = 12120;
constexpr int kPatternTop = 6840;
constexpr int kSmallBox = 1440;  // the bobbin boxes

// Caption and unit of each box, from the hand-off table.
const trafo::HandoffRow& rowOf(int box) {
    static const std::map<int, trafo::HandoffRow> rows = [] {
        std::map<int, trafo::HandoffRow> m;
        for (const trafo::HandoffRow& r : trafo::HandoffRows())
            m[std::stoi(std::string(r.box).substr(4))] = r;
        return m;
    }();
    return rows.at(box);
}

QFont pictureFont(int px, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A dimension line with arrow heads at both ends and its text beside it.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& text = QString(), QPointF textAt = QPointF()) {
    p.drawLine(a, b);
    const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
    for (const auto& [tip, dir] : {std::pair{a, ang}, std::pair{b, ang + M_PI}})
        for (double side : {0.45, -0.45})
            p.drawLine(tip, tip + QPointF(6 * std::cos(dir + side), 6 * std::sin(dir + side)));
    if (!text.isEmpty())
        p.drawText(textAt, text);
}

// The E-shaped core stack: middle-leg width a, stack depth b.
void paintCoreStack(QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::white);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const double w = r.width() * 0.5, h = r.height() * 0.5, depth = r.width() * 0.2;
    const QPointF o(r.left() + r.width() * 0.14, r.top() + r.height() * 0.26);
    const QPointF d(depth, -depth * 0.6);  // the stack's depth, drawn oblique
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 205, 215));
    // Front face of the E, its top and right faces for the stack.
    QPolygonF top({o, o + d, o + d + QPointF(w, 0), o + QPointF(w, 0)});
    QPolygonF side({o + QPointF(w, 0), o + QPointF(w, 0) + d, o + QPointF(w, h) + d, o + QPointF(w, h)});
    p.drawPolygon(top);
    p.setBrush(QColor(170, 175, 190));
    p.drawPolygon(side);
    p.setBrush(QColor(220, 224, 232));
    const double leg = w / 4;  // outer legs a/2, middle leg a, windows a / 2 wide here
    QPolygonF e;
    e << o << o + QPointF(w, 0) << o + QPointF(w, h) << o + QPointF(w - leg, h) << o + QPointF(w - leg, h * 0.22)
      << o + QPointF(w / 2 + leg / 2 + 2, h * 0.22) << o + QPointF(w / 2 + leg / 2 + 2, h)
      << o + QPointF(w / 2 - leg / 2 - 2, h) << o + QPointF(w / 2 - leg / 2 - 2, h * 0.22)
      << o + QPointF(leg, h * 0.22) << o + QPointF(leg, h) << o + QPointF(0, h);
    p.drawPolygon(e);
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.setFont(pictureFont(12, true));
    const double midL = o.x() + w / 2 - leg / 2 - 2, midR = o.x() + w / 2 + leg / 2 + 2;
    dimension(p, QPointF(midL, o.y() + h + 10), QPointF(midR, o.y() + h + 10), QStringLiteral("a"),
              QPointF((midL + midR) / 2 - 3, o.y() + h + 24));
    const QPointF b0 = o + QPointF(w + 8, h + 4), b1 = b0 + d;
    dimension(p, b0, b1, QStringLiteral("b"), (b0 + b1) / 2 + QPointF(6, 8));
}

// The E and I lamination with its dimensions.
void paintLamination(QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::white);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const double unit = std::min(r.width() / 7.0, r.height() / 6.2);  // a / 2
    const double W = 6 * unit, H = 5 * unit;  // width: a/2 + a/2... = 3a; height 2.5a
    const QPointF o(r.left() + (r.width() - W) / 2, r.top() + unit * 0.7);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(220, 224, 232));
    // E: outer legs a/2, windows a/2 wide... drawn as one outline with two windows.
    QPainterPath e;
    e.addRect(QRectF(o, QSizeF(W, H - unit)));
    e.addRect(QRectF(o + QPointF(unit, unit), QSizeF(unit * 1.5, H - 2 * unit)));
    e.addRect(QRectF(o + QPointF(W - 2.5 * unit, unit), QSizeF(unit * 1.5, H - 2 * unit)));
    p.drawPath(e);
    // I under it.
    p.drawRect(QRectF(o + QPointF(0, H - unit + 3), QSizeF(W, unit)));
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.setFont(pictureFont(11, true));
    const double yTop = o.y() - 6;
    // The middle leg's width: its name beside the arrows, clear of the picture's top edge.
    dimension(p, QPointF(o.x() + unit * 2.5, yTop), QPointF(o.x() + unit * 3.5, yTop), QStringLiteral("a"),
              QPointF(o.x() + unit * 3.5 + 4, yTop + p.fontMetrics().ascent() / 2.0 - 1));
    dimension(p, QPointF(o.x(), o.y() + unit * 0.5), QPointF(o.x() + unit, o.y() + unit * 0.5), QStringLiteral("a/2"),
              QPointF(o.x() + 2, o.y() + unit * 0.5 + 12));
    dimension(p, QPointF(o.x() + W - unit, o.y() + unit * 0.5), QPointF(o.x() + W, o.y() + unit * 0.5),
              QStringLiteral("a/2"), QPointF(o.x() + W - unit + 2, o.y() + unit * 0.5 + 12));
    const double yokeX = o.x() + unit * 1.75;
    // Its name clear of the arrow heads, which reach 3 pixels to the side.
    dimension(p, QPointF(yokeX, o.y()), QPointF(yokeX, o.y() + unit), QStringLiteral("a/2"),
              QPointF(yokeX + 5, o.y() + unit * 0.7));
    const double wx = o.x() + unit * 1.3;
    dimension(p, QPointF(wx, o.y() + unit), QPointF(wx, o.y() + H - unit), QStringLiteral("H"),
              QPointF(wx + 4, o.y() + H / 2));
    // The window's width near its foot; its name, longer than the window is
    // wide, stands upright inside it.
    const double wy = o.y() + H - unit * 1.4;
    dimension(p, QPointF(o.x() + W - 2.5 * unit, wy), QPointF(o.x() + W - unit, wy));
    const QString window = QStringLiteral("Pencere");
    p.save();
    p.translate(o.x() + W - 1.75 * unit + p.fontMetrics().ascent() / 2.0 - 1, (o.y() + unit + wy) / 2);
    p.rotate(-90);
    p.drawText(QPointF(-p.fontMetrics().horizontalAdvance(window) / 2.0, 0), window);
    p.restore();
    const double by = o.y() + H + unit * 0.35;
    dimension(p, QPointF(o.x(), by), QPointF(o.x() + W, by), QStringLiteral("Sac'ın Genişliği"),
              QPointF(o.x() + W / 2 - 40, by + 13));
}

// Where the bobbin pattern's parts lie, in twips from the pattern's corner.
struct PatternGeometry {
    // The flange starts far enough right that the margin boxes on its left,
    // with their unit, stay clear of its dimension arrows.
    QRect flange{2100, 240, 2640, 1560};
    QRect hole{2880, 720, 1080, 600};
    QRect tube{6480, 240, 3240, 1560};  // four sides and an overlap strip
};

void paintBobbinPattern(QPainter& p, const QRect& r) {
    const PatternGeometry g;
    auto px = [&](const QRect& t) { return QRectF(r.left() + ui::tw(t.left()), r.top() + ui::tw(t.top()),
                                                  ui::tw(t.width()), ui::tw(t.height())); };
    p.fillRect(r, QColor(252, 250, 240));
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // Flange: a sheet with a rectangular hole.
    const QRectF f = px(g.flange), h = px(g.hole);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(235, 215, 170));
    QPainterPath sheet;
    sheet.addRect(f);
    sheet.addRect(h);
    p.drawPath(sheet);
    p.setPen(QPen(QColor(0, 0, 160), 1));
    const double lx = f.left() - 10;
    dimension(p, QPointF(lx, f.top()), QPointF(lx, h.top()));
    dimension(p, QPointF(lx, h.bottom()), QPointF(lx, f.bottom()));
    const double by = f.bottom() + 8;
    dimension(p, QPointF(f.left(), by), QPointF(h.left(), by));
    dimension(p, QPointF(h.left(), by), QPointF(h.right(), by));
    dimension(p, QPointF(h.right(), by), QPointF(f.right(), by));
    const double rx = f.right() + 10;
    dimension(p, QPointF(rx, h.top()), QPointF(rx, h.bottom()));
    // Tube: four sides in a row (across the leg, along the stack, twice),
    // then the overlap strip, with folding tabs of 5 mm at both ends.
    const QRectF t = px(g.tube);
    const double tab = 8;
    const double sides[5] = {0.2, 0.25, 0.2, 0.25, 0};
    double x = t.left();
    p.setPen(QPen(Qt::black, 1.2));
    for (int k = 0; k < 5; ++k) {
        const double w = k < 4 ? t.width() * sides[k] : t.right() - x;
        p.setBrush(k < 4 ? QColor(235, 215, 170) : QColor(215, 195, 150));
        p.drawRect(QRectF(x, t.top() + tab, w, t.height() - 2 * tab));
        if (k < 4) {
            p.drawRect(QRectF(x + 3, t.top(), w - 6, tab));
            p.drawRect(QRectF(x + 3, t.bottom() - tab, w - 6, tab));
        }
        x += w;
    }
    p.setFont(pictureFont(10));
    p.setPen(QPen(QColor(0, 0, 160), 1));
    // The tabs are lower than the digit: it stands before each of them.
    for (const double tabTop : {t.top(), t.bottom() - tab})
        p.drawText(QRectF(t.left() - 23, tabTop - 6, 20, tab + 12), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("5"));
    p.setPen(QPen(QColor(0, 0, 160), 1));
    dimension(p, QPointF(t.right() + 10, t.top() + tab), QPointF(t.right() + 10, t.bottom() - tab));
    dimension(p, QPointF(t.left(), t.bottom() + 8), QPointF(t.left() + t.width() * 0.2, t.bottom() + 8));
    dimension(p, QPointF(t.left() + t.width() * 0.2, t.bottom() + 8),
              QPointF(t.left() + t.width() * 0.45, t.bottom() + 8));
    p.setPen(Qt::black);
    p.setFont(pictureFont(11, true));
    p.drawText(QPointF(f.left(), r.top() + 12), QStringLiteral("Makara Ağzı"));
    p.drawText(QPointF(t.left(), r.top() + 12), QStringLiteral("Makara Gövdesi (Açılmış)"));
}

} // namespace

Form4::Form4() : ui::Form(QStringLiteral("Form4"), QStringLiteral("TRANSFORMATÖR HESABI-SONUÇLAR"), kClientWidth, 9840) {
    QMenu* a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_gerilim = addItem(a, "mn_gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    mn_Akım = addItem(a, "mn_Akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    mn_güc = addItem(a, "mn_güc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç "));
    QMenu* b = addMenu("b", QStringLiteral("Birim'ler Arası Çeviriyi Aç"));
    mn_uzunluk = addItem(b, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(b, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));

    resultColumn({1, 2, 12, 14, 18, 19, 22}, 120, 2400);
    resultColumn({3, 4, 13, 15, 20, 21, 23}, 3360, 2400);
    resultColumn({10, 9, 11, 16, 17, 24, 5, 26, 32, 33}, 8880, 2520);
    auto* core = add<ui::PaintedPicture>("Image1", 6480, 120, 2280, 2040);
    core->setPainter(paintCoreStack);
    auto* lamination = add<ui::PaintedPicture>("Image2", 6480, 2280, 2280, 2400);
    lamination->setPainter(paintLamination);

    Command1 = sectionClose("Command1", 120, 5520, 3000, 495);

    Command2 = button("Command2", QStringLiteral("Temizle"), 3360, 5520, 3000, 495);
    bobbinPattern(kPatternTop);
    QList<QWidget*> boxes;
    for (int n = 1; n <= trafo::kHandoffRows; ++n)
        boxes << Text[n];
    designResults = new ui::Results(this, {.shown = boxes});

    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    ui::ConnectCompanionOpener(mn_Akım, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(mn_gerilim, QStringLiteral("Form10"), 4);
    ui::ConnectCompanionOpener(mn_güc, QStringLiteral("Form10"), 5);
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_alan, QStringLiteral("Form12"), 1);
    setDefaultButton(Command1);
    setCancelButton(Command2);
}

void Form4::Form_Load() {
    Command1->setToolTip(QStringLiteral("Sonuç'lar Bölümünü Kapatır"));
    Command2->setToolTip(QStringLiteral("Sonuç'lar Bölümünün Hesabını Siler"));
}

// A column of result boxes, each with its caption above and unit to its right.
void Form4::resultColumn(const std::initializer_list<int>& boxes, int left, int width) {
    int top = 120;
    for (int n : boxes) {
        const trafo::HandoffRow& r = rowOf(n);
        const QString caption = QString::fromUtf8(r.caption);
        // A caption too long for one line takes two.
        const int lines = QFontMetrics(font()).horizontalAdvance(caption) > ui::tw(width + 540) ? 2 : 1;
        const int captionHeight = lines == 2 ? 420 : 225;
        label(qPrintable(QStringLiteral("Label_") + QString::fromLatin1(r.box)), caption, left, top, width + 540,
              captionHeight);
        Text[n] = resultBox(r.box, left, top + captionHeight + 15, width, 315);
        if (r.unit)
            label(qPrintable(QStringLiteral("Unit_") + QString::fromLatin1(r.box)), QString::fromUtf8(r.unit),
                  left + width + 45, top + captionHeight + 45, 540, 255);
        top += captionHeight + 420;
    }
}

// The bobbin cutting pattern with its small boxes placed on the picture.
void Form4::bobbinPattern(int top) {
    label("Label_Makara", QStringLiteral("Makara Hesaplamaları"), 120, top - 300, 4000, 255)->setFont(
        ui::arialFont(9.75, true));
    auto* pattern = add<ui::PaintedPicture>("Image5", 120, top, kClientWidth - 240, 2880);
    pattern->setPainter(paintBobbinPattern);
    const PatternGeometry g;
    const int x0 = 120, y0 = top;
    auto box = [&](int n, int left, int t) { Text[n] = resultBox(qPrintable(QStringLiteral("Text%1").arg(n)), x0 + left, y0 + t, kSmallBox, 315); };
    auto mm = [&](int n, int left, int t) {
        label(qPrintable(QStringLiteral("Unit_Text%1").arg(n)), QString::fromUtf8(rowOf(n).unit), x0 + left, y0 + t + 30,
              480, 255);
    };
    const QRect& f = g.flange;
    const QRect& h = g.hole;
    const int upper = f.top() + (h.top() - f.top()) / 2 - 157, lower = h.bottom() + (f.bottom() - h.bottom()) / 2 - 157;
    box(28, 60, upper - 120);
    mm(28, 60 + kSmallBox, upper - 120);
    box(31, 60, lower + 120);
    mm(31, 60 + kSmallBox, lower + 120);
    const int under = f.bottom() + 240;
    box(8, f.left() - 360, under + 360);
    box(30, h.left() + h.width() / 2 - kSmallBox / 2, under);
    box(25, f.right() - kSmallBox + 360, under + 360);
    mm(25, f.right() + 360, under + 360);
    box(29, f.right() + 180, h.top() + h.height() / 2 - 157);
    const QRect& t = g.tube;
    box(27, t.right() + 180, t.top() + t.height() / 2 - 157);
    mm(27, t.right() + 180 + kSmallBox, t.top() + t.height() / 2 - 157);
    box(6, t.left() - 240, t.bottom() + 240);
    box(7, t.left() + kSmallBox, t.bottom() + 240);
    mm(7, t.left() + 2 * kSmallBox, t.bottom() + 240);
}

void Form4::Command1_Click() {
    ui::CloseCompanion(this);
    ui::CloseCompanionByName(QStringLiteral("Form10"));
    ui::CloseCompanionByName(QStringLiteral("Form12"));
}

void Form4::Command2_Click() { designResults->clear(); }
