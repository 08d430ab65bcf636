/*
 * Draws small pictures of cable installation methods and a soil-table sign. paintInstallation
 * finds the image number in kMethods, whose entries give the surroundings, the holder and the kind
 * of cable. It then paints in layers: a white frame, the surround, and either one cable with its
 * holder, or three cables in a row with their spacing a marked. All sizes scale from the
 * rectangle; the cable size d is 9 % of its shorter side.
 */
#include "cables/widgets/installation_drawings.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace cables_ui {

namespace {

enum class Surround { None, Wall, InsulatedWall, Concrete, Floor, CeilingVoid, Ground };
// DuctEach is drawn only in the three-cable picture, and holder() draws nothing for it.
enum class Holder {
    None, Conduit, Trunking, SuspendedTrunking, Moulding, MultiTrunking, Channel, ClosedChannel, VentilatedChannel,
    Clip, Tray, PerforatedTray, MeshTray, Bracket, Catenary, Tile, DuctEach
};
// Single and SeveralSingle draw three single cores, while Multi and SeveralMulti draw one sheathed
// cable. Either Several kind also switches to the three-cable picture.
enum class Cable { Single, Multi, SeveralMulti, SeveralSingle };

struct Method {
    int image;
    Surround surround;
    Holder holder;
    Cable cable;
};

// Image numbers 2 to 40 each appear once. A number not listed draws an empty frame.
const Method kMethods[] = {
    {2, Surround::InsulatedWall, Holder::Conduit, Cable::Single},
    {19, Surround::InsulatedWall, Holder::Conduit, Cable::Multi},
    {3, Surround::Wall, Holder::Conduit, Cable::Single},
    {20, Surround::Wall, Holder::Conduit, Cable::Multi},
    {4, Surround::Wall, Holder::Trunking, Cable::Single},
    {21, Surround::InsulatedWall, Holder::None, Cable::Multi},
    {5, Surround::None, Holder::SuspendedTrunking, Cable::Single},
    {22, Surround::None, Holder::SuspendedTrunking, Cable::Multi},
    {6, Surround::Wall, Holder::Moulding, Cable::Multi},
    {7, Surround::Wall, Holder::MultiTrunking, Cable::Single},
    {23, Surround::Wall, Holder::MultiTrunking, Cable::Multi},
    {14, Surround::Concrete, Holder::Trunking, Cable::Single},
    {26, Surround::Concrete, Holder::Trunking, Cable::Multi},
    {9, Surround::Floor, Holder::ClosedChannel, Cable::Single},
    {8, Surround::Floor, Holder::Channel, Cable::Multi},
    {10, Surround::Floor, Holder::Channel, Cable::Single},
    {11, Surround::CeilingVoid, Holder::None, Cable::Multi},
    {12, Surround::Floor, Holder::Trunking, Cable::Single},
    {24, Surround::Floor, Holder::Trunking, Cable::Multi},
    {13, Surround::Floor, Holder::VentilatedChannel, Cable::Single},
    {25, Surround::Floor, Holder::VentilatedChannel, Cable::Multi},
    {15, Surround::Concrete, Holder::Conduit, Cable::Single},
    {27, Surround::Concrete, Holder::Conduit, Cable::Multi},
    {16, Surround::Ground, Holder::Conduit, Cable::Single},
    {28, Surround::Ground, Holder::Conduit, Cable::Multi},
    {17, Surround::Ground, Holder::None, Cable::Multi},
    {18, Surround::Ground, Holder::Tile, Cable::Multi},
    {29, Surround::Wall, Holder::Clip, Cable::Multi},
    {30, Surround::Wall, Holder::Tray, Cable::Multi},
    {31, Surround::Concrete, Holder::None, Cable::Multi},
    {32, Surround::Concrete, Holder::Tile, Cable::Multi},
    {33, Surround::Wall, Holder::PerforatedTray, Cable::Multi},
    {34, Surround::Wall, Holder::MeshTray, Cable::Multi},
    {35, Surround::Wall, Holder::Bracket, Cable::Multi},
    {36, Surround::None, Holder::Catenary, Cable::Multi},
    {37, Surround::Ground, Holder::None, Cable::SeveralMulti},
    {38, Surround::Ground, Holder::None, Cable::SeveralSingle},
    {39, Surround::Ground, Holder::DuctEach, Cable::SeveralMulti},
    {40, Surround::Ground, Holder::DuctEach, Cable::SeveralSingle},
};

const QColor kWall(190, 190, 190), kInsulation(250, 220, 90), kConcrete(170, 170, 165), kSoil(170, 120, 70),
    kCopper(200, 110, 40), kSheath(40, 40, 40), kMetal(90, 100, 120);

// Lines at 45° are drawn 6 px apart. Starting one height left of r covers the lower-left corner,
// and the clip keeps the lines inside r. save and restore give back the clip and pen.
void hatch(QPainter& p, const QRectF& r, const QColor& fill) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, fill);
    p.setPen(QPen(fill.darker(140), 1));
    for (double x = r.left() - r.height(); x < r.right(); x += 6)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

void singleCores(QPainter& p, QPointF c, double d) {
    const double rad = d / 2;
    // The three cores of radius d/2 sit in a triangle, two below and one above the centre. cable()
    // passes 0.6 × its d, so with d 7 each core has a radius of 2.1.
    const QPointF at[3] = {{c.x() - rad, c.y() + rad * 0.6}, {c.x() + rad, c.y() + rad * 0.6}, {c.x(), c.y() - rad * 1.1}};
    for (QPointF q : at) {
        p.setBrush(kSheath);
        p.setPen(Qt::NoPen);
        p.drawEllipse(q, rad, rad);
        p.setBrush(kCopper);
        p.drawEllipse(q, rad * 0.55, rad * 0.55);
    }
}

void multiCore(QPainter& p, QPointF c, double d) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSheath);
    // One sheath of radius d holds three copper cores of radius 0.256 × d (0.8 × 0.32).
    p.drawEllipse(c, d, d);
    p.setBrush(kCopper);
    const double r = d * 0.32;
    p.drawEllipse(QPointF(c.x() - r, c.y() + r * 0.6), r * 0.8, r * 0.8);
    p.drawEllipse(QPointF(c.x() + r, c.y() + r * 0.6), r * 0.8, r * 0.8);
    p.drawEllipse(QPointF(c.x(), c.y() - r * 1.1), r * 0.8, r * 0.8);
}

void cable(QPainter& p, Cable kind, QPointF c, double d) {
    if (kind == Cable::Single || kind == Cable::SeveralSingle)
        singleCores(p, c, d * 0.6);
    else
        multiCore(p, c, d);
}

void surround(QPainter& p, Surround s, const QRectF& r) {
    const double w = r.width(), h = r.height();
    switch (s) {
    case Surround::None: break;
    // The wall is the left 22 % of the picture, and the bracket starts from that edge.
    case Surround::Wall: hatch(p, QRectF(r.left(), r.top(), w * 0.22, h), kWall); break;
    case Surround::InsulatedWall:
        // An 18 % wall is followed by insulation from 18 % to 68 % of the width, with slanted
        // strokes every 8 px.
        hatch(p, QRectF(r.left(), r.top(), w * 0.18, h), kWall);
        p.fillRect(QRectF(r.left() + w * 0.18, r.top(), w * 0.5, h), kInsulation);
        p.setPen(QPen(kInsulation.darker(130), 1));
        for (double y = r.top() + 4; y < r.bottom(); y += 8)
            p.drawLine(QPointF(r.left() + w * 0.2, y), QPointF(r.left() + w * 0.66, y + 3));
        break;
    case Surround::Concrete: {
        p.fillRect(r.adjusted(w * 0.08, h * 0.08, -w * 0.08, -h * 0.08), kConcrete);
        p.setPen(QPen(kConcrete.darker(150), 2));
        for (int i = 0; i < 14; ++i)
            p.drawPoint(QPointF(r.left() + w * (0.12 + 0.06 * i), r.top() + h * (0.15 + 0.05 * ((i * 7) % 13))));
        break;
    }
    case Surround::Floor: hatch(p, QRectF(r.left(), r.top() + h * 0.35, w, h * 0.65), kConcrete); break;
    case Surround::CeilingVoid:
        // One slab sits at the top and one at the bottom, 20 % each, and the cable lies between
        // them at the centre.
        hatch(p, QRectF(r.left(), r.top(), w, h * 0.2), kConcrete);
        hatch(p, QRectF(r.left(), r.bottom() - h * 0.2, w, h * 0.2), kConcrete);
        break;
    case Surround::Ground: {
        const QRectF soil(r.left(), r.top() + h * 0.22, w, h * 0.78);
        p.fillRect(soil, kSoil);
        p.setPen(QPen(QColor(60, 140, 40), 2));
        p.drawLine(soil.topLeft(), soil.topRight());
        p.setPen(QPen(kSoil.darker(160), 2));
        // The dots step across from 5 % to about 95 % of the width, over nine rows of the soil
        // that repeat after the ninth.
        for (int i = 0; i < 18; ++i)
            p.drawPoint(QPointF(soil.left() + w * (0.05 + 0.053 * i), soil.top() + soil.height() * (0.1 + 0.08 * (i % 9))));
        break;
    }
    }
}

// The cable position: against the wall, in the concrete or the floor, in the soil.
QPointF cablePlace(Surround s, const QRectF& r) {
    const double w = r.width(), h = r.height();
    switch (s) {
    case Surround::Wall: return {r.left() + w * 0.45, r.top() + h * 0.45};
    case Surround::InsulatedWall: return {r.left() + w * 0.43, r.top() + h * 0.5};
    case Surround::Floor: return {r.left() + w * 0.5, r.top() + h * 0.6};
    case Surround::Ground: return {r.left() + w * 0.5, r.top() + h * 0.62};
    // Concrete, CeilingVoid and None put the cable at the picture's centre.
    default: return r.center();
    }
}

void holder(QPainter& p, Holder kind, QPointF c, double d, const QRectF& r) {
    const QPen metal(kMetal, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(metal);
    switch (kind) {
    case Holder::None: break;
    // A radius of 1.6 d clears the multi-core sheath of radius d.
    case Holder::Conduit: p.drawEllipse(c, d * 1.6, d * 1.6); break;
    case Holder::Trunking: p.drawRect(QRectF(c.x() - d * 2, c.y() - d * 1.6, d * 4, d * 3.2)); break;
    case Holder::SuspendedTrunking:
        p.drawLine(QPointF(c.x() - d * 1.5, r.top()), QPointF(c.x() - d * 1.5, c.y() - d * 1.6));
        p.drawLine(QPointF(c.x() + d * 1.5, r.top()), QPointF(c.x() + d * 1.5, c.y() - d * 1.6));
        p.drawRect(QRectF(c.x() - d * 2, c.y() - d * 1.6, d * 4, d * 3.2));
        break;
    case Holder::Moulding: {
        QPainterPath path;
        path.moveTo(c.x() - d * 1.3, c.y() - d * 2);
        path.quadTo(c.x() + d * 2.6, c.y(), c.x() - d * 1.3, c.y() + d * 2);
        p.drawPath(path);
        break;
    }
    case Holder::MultiTrunking:
        // The trunking is 6 d tall and divided at ±1.5 d, with the cable in the middle
        // compartment.
        p.drawRect(QRectF(c.x() - d * 2, c.y() - d * 3, d * 4, d * 6));
        p.drawLine(QPointF(c.x() - d * 2, c.y() - d * 1.5), QPointF(c.x() + d * 2, c.y() - d * 1.5));
        p.drawLine(QPointF(c.x() - d * 2, c.y() + d * 1.5), QPointF(c.x() + d * 2, c.y() + d * 1.5));
        break;
    case Holder::Channel:
    case Holder::ClosedChannel:
    case Holder::VentilatedChannel: {
        const QRectF ch(c.x() - d * 2.4, c.y() - d * 2, d * 4.8, d * 3.6);
        // The white fill hides the surround behind the channel. The top is left open unless the
        // channel is closed, and a ventilated channel draws its top as segments 0.4 d long every
        // 0.8 d.
        p.fillRect(ch, Qt::white);
        p.drawLine(ch.topLeft(), ch.bottomLeft());
        p.drawLine(ch.bottomLeft(), ch.bottomRight());
        p.drawLine(ch.bottomRight(), ch.topRight());
        if (kind == Holder::ClosedChannel)
            p.drawLine(ch.topLeft(), ch.topRight());
        if (kind == Holder::VentilatedChannel)
            for (double x = ch.left(); x < ch.right(); x += d * 0.8)
                p.drawLine(QPointF(x, ch.top()), QPointF(x + d * 0.4, ch.top()));
        break;
    }
    case Holder::Clip:
        // Qt angles are in sixteenths of a degree. Starting at 90° and spanning 180° draws the
        // left half of the circle, the side toward the wall.
        p.drawArc(QRectF(c.x() - d * 1.3, c.y() - d * 1.3, d * 2.6, d * 2.6), 90 * 16, 180 * 16);
        break;
    case Holder::Tray:
    case Holder::PerforatedTray:
    case Holder::MeshTray: {
        // The base lies 1.1 d below the centre, just under a multi-core sheath, with lips d high
        // at ±3 d.
        const double y = c.y() + d * 1.1;
        p.drawLine(QPointF(c.x() - d * 3, y), QPointF(c.x() + d * 3, y));
        p.drawLine(QPointF(c.x() - d * 3, y), QPointF(c.x() - d * 3, y - d));
        p.drawLine(QPointF(c.x() + d * 3, y), QPointF(c.x() + d * 3, y - d));
        // White dots every d along the base read as holes. The mesh tray adds thin slanted strokes
        // below the base.
        p.setPen(QPen(Qt::white, 2));
        if (kind == Holder::PerforatedTray)
            for (double x = c.x() - d * 2.5; x < c.x() + d * 3; x += d)
                p.drawPoint(QPointF(x, y));
        if (kind == Holder::MeshTray) {
            p.setPen(QPen(kMetal, 1));
            for (double x = c.x() - d * 3; x <= c.x() + d * 3; x += d * 0.7)
                p.drawLine(QPointF(x, y + 2), QPointF(x + d * 0.35, y + d * 0.5));
        }
        break;
    }
    case Holder::Bracket: {
        const double y = c.y() + d * 1.1;
        // The arm runs from the wall's edge to past the cable, and a diagonal strut rises from
        // below the wall end to the point under the cable.
        p.drawLine(QPointF(r.left() + r.width() * 0.22, y), QPointF(c.x() + d * 2.5, y));
        p.drawLine(QPointF(r.left() + r.width() * 0.22, y + d * 1.5), QPointF(c.x(), y));
        break;
    }
    case Holder::Catenary:
        // A wire crosses the picture 1.8 d above the centre, with a hanger down to d above it, the
        // top of a multi-core sheath.
        p.drawLine(QPointF(r.left() + 2, c.y() - d * 1.8), QPointF(r.right() - 2, c.y() - d * 1.8));
        p.drawLine(QPointF(c.x(), c.y() - d * 1.8), QPointF(c.x(), c.y() - d));
        break;
    case Holder::Tile:
        // The slab is 0.7 d thick and its top lies 2.6 d above the cable's centre.
        p.fillRect(QRectF(c.x() - d * 3, c.y() - d * 2.6, d * 6, d * 0.7), QColor(180, 60, 40));
        break;
    case Holder::DuctEach: break;
    }
}

} // namespace

void paintInstallation(QPainter& p, const QRect& rect, int image) {
    const Method* m = nullptr;
    // The loop does not break, so the last match wins; with each image listed once, that is the
    // only match.
    for (const Method& x : kMethods)
        if (x.image == image)
            m = &x;
    const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    if (!m)
        return;
    surround(p, m->surround, r);
    // A 100 × 80 box, inset to 98 × 78, gives d = 7.02.
    const double d = std::min(r.width(), r.height()) * 0.09;
    // The three cables sit at 20, 50 and 80 % of the width and 62 % of the height. No holder is
    // drawn here, only a duct circle per cable for DuctEach.
    if (m->cable == Cable::SeveralMulti || m->cable == Cable::SeveralSingle) {
        const double y = r.top() + r.height() * 0.62;
        const double xs[3] = {r.left() + r.width() * 0.2, r.left() + r.width() * 0.5, r.left() + r.width() * 0.8};
        for (double x : xs) {
            if (m->holder == Holder::DuctEach) {
                p.setPen(QPen(kMetal, 2));
                p.setBrush(Qt::white);
                p.drawEllipse(QPointF(x, y), d * 1.6, d * 1.6);
            }
            cable(p, m->cable, QPointF(x, y), d);
        }
        // the spacing a between the cables
        p.setPen(QPen(Qt::black, 1));
        // The dimension line runs 2.2 d below the centres between the first two cables, with 3 px
        // ticks at each end.
        const double ay = y + d * 2.2;
        p.drawLine(QPointF(xs[0], ay), QPointF(xs[1], ay));
        p.drawLine(QPointF(xs[0], ay - 3), QPointF(xs[0], ay + 3));
        p.drawLine(QPointF(xs[1], ay - 3), QPointF(xs[1], ay + 3));
        QFont f = p.font();
        // With d 7.02 the letter is 9 px, kept between 8 and 12.
        f.setPixelSize(std::clamp(int(d * 1.4), 8, 12));
        f.setItalic(true);
        p.setFont(f);
        // The text box's height is cut at the frame's bottom so the letter stays inside.
        p.drawText(QRectF(xs[0], ay, xs[1] - xs[0], std::min(d * 2.4, r.bottom() - ay)), Qt::AlignCenter,
                   QStringLiteral("a"));
        return;
    }
    const QPointF c = cablePlace(m->surround, r);
    // The holder is drawn before the cable, so the cable lies over it.
    holder(p, m->holder, c, d, r);
    cable(p, m->cable, c, d);
}

void paintSoilTableSign(QPainter& p, const QRect& rect) {
    // A soil-coloured square is divided into a 3 × 3 grid by white lines at the thirds, with a
    // black border.
    const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
    p.fillRect(r, kSoil);
    p.setPen(QPen(Qt::white, 1));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 3), QPointF(r.right(), r.top() + r.height() * i / 3));
        p.drawLine(QPointF(r.left() + r.width() * i / 3, r.top()), QPointF(r.left() + r.width() * i / 3, r.bottom()));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

} // namespace cables_ui
