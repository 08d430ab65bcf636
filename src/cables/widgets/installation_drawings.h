#pragma once

class QPainter;
class QRect;

namespace cables_ui {

// The drawing of an installation method of the correction-factor window,
// by the number of its picture (Image2 to Image40): the surrounding (wall,
// insulated wall, concrete, floor, ground, void), what holds the cable
// (conduit, trunking, channel, tray, bracket, wire) and the cable itself
// (single-core trefoil or multi-core). Image1 is the small soil-table sign.
void paintInstallation(QPainter& p, const QRect& r, int image);
void paintSoilTableSign(QPainter& p, const QRect& r);

} // namespace cables_ui
