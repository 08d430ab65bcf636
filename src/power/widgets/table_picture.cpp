/*
 * Paints reference tables as pictures. setTable converts each text to the decimal symbol in force
 * and stores the result. paint lays the blocks out in bands under a title bar, with an optional
 * footnote at the bottom, and each block is drawn as a grid by paintBlock. paint does not convert
 * anything, so a caller outside the widget has to pass an already converted table, such as the one
 * table() returns. CosPhiPicture only draws its label and lets mouse events pass through to what
 * lies beneath it.
 */
#include "power/widgets/table_picture.h"

#include "ui/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace power {
namespace {

const QColor kTitleBack(0x1F, 0x3A, 0x68);
const QColor kHeadBack(0xC9, 0xD8, 0xEE);
const QColor kStripe(0xF1, 0xF5, 0xFB);
const QColor kGrid(0x5A, 0x6B, 0x85);

QFont pictureFont(double points, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The largest point size (not above `points`) at which every text of the
// block fits its column.
double fittingSize(const korvalis::viewer::PictureBlock& b, const std::vector<int>& columnWidths, double points) {
    // Steps down 0.5 pt at a time; when nothing fits before 6, it returns 6, so a 9 pt start tries
    // 9, 8.5, …, 6.5. A start of 6 or less is returned without any check.
    for (; points > 6; points -= 0.5) {
        const QFontMetrics head(pictureFont(points, true)), body(pictureFont(points, false));
        bool fits = true;
        for (size_t c = 0; c < b.columns.size() && fits; ++c)
            fits = head.horizontalAdvance(ui::q(b.columns[c])) + 8 <= columnWidths[c];
        for (const auto& row : b.rows)
            for (size_t c = 0; c < row.size() && fits; ++c)
                fits = body.horizontalAdvance(ui::q(row[c])) + 8 <= columnWidths[c];
        if (fits)
            return points;
    }
    return points;
}

int linesOf(const korvalis::viewer::PictureBlock& b) {
    // Counts the block's own heading line, its column-heading line and one line per row; the band
    // layout sizes rows from this count.
    return int(b.rows.size()) + (b.columns.empty() ? 0 : 1) + (b.heading.empty() ? 0 : 1);
}

void paintBlock(QPainter& p, QRect r, int rowHeight, const korvalis::viewer::PictureBlock& b) {
    if (!b.heading.empty()) {
        p.setFont(pictureFont(std::min(9.0, rowHeight * 0.5), true));
        p.setPen(kTitleBack);
        // Raised a little in its line, so that its descenders keep clear of the grid under it.
        p.drawText(QRect(r.left(), r.top(), r.width(), rowHeight - 3), Qt::AlignCenter, ui::q(b.heading));
        r.setTop(r.top() + rowHeight);
    }
    if (b.columns.empty())
        return;
    const int total = std::accumulate(b.widths.begin(), b.widths.end(), 0);
    std::vector<int> widths, lefts;
    int x = r.left();
    for (size_t c = 0; c < b.columns.size(); ++c) {
        // Each column takes its share of the width, but the last one takes whatever remains, so
        // integer rounding leaves no gap at the right edge. For width 300 with ratios {3, 2}, that
        // gives 180 and 120. max(1, total) protects against all-zero widths.
        const int w = c + 1 == b.columns.size() ? r.right() + 1 - x : r.width() * b.widths[c] / std::max(1, total);
        lefts.push_back(x);
        widths.push_back(w);
        x += w;
    }
    // Counts the column-heading line and the rows; the heading line has already been taken off r.
    const int lines = int(b.rows.size()) + 1;
    const double points = fittingSize(b, widths, std::min(9.0, rowHeight * 0.45));
    for (int i = 0; i < lines; ++i) {
        const QRect rowRect(r.left(), r.top() + i * rowHeight, r.width(), rowHeight);
        p.fillRect(rowRect, i == 0 ? kHeadBack : (i % 2 == 0 ? kStripe : Qt::white));
        p.setFont(pictureFont(points, i == 0));
        p.setPen(Qt::black);
        const auto& texts = i == 0 ? b.columns : b.rows[size_t(i - 1)];
        for (size_t c = 0; c < texts.size() && c < widths.size(); ++c) {
            const QRect cell(lefts[c] + 4, rowRect.top(), widths[c] - 8, rowHeight);
            // Words read from the left; the values of the last column stand centred.
            const bool words = i > 0 && c + 1 < texts.size();
            p.drawText(cell, (words ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, ui::q(texts[c]));
        }
    }
    p.setPen(QPen(kGrid, 1));
    const int bottom = r.top() + lines * rowHeight;
    // Draws lines + 1 horizontal rules, so the top and bottom edges are included; the loop after
    // it draws the left edge of each column.
    for (int i = 0; i <= lines; ++i)
        p.drawLine(r.left(), r.top() + i * rowHeight, r.right(), r.top() + i * rowHeight);
    for (size_t c = 0; c < lefts.size(); ++c)
        p.drawLine(lefts[c], r.top(), lefts[c], bottom);
    p.drawLine(r.right(), r.top(), r.right(), bottom);
}

} // namespace

TablePicture::TablePicture(QWidget* parent) : QWidget(parent) {}

void TablePicture::setTable(korvalis::viewer::TablePicture table) {
    // The tables come in the source form; the picture shows their numbers
    // with the decimal symbol in force.
    const auto shown = [](std::string& text) { text = ui::s(ui::InForce(ui::q(text))); };
    shown(table.title);
    shown(table.footnote);
    for (korvalis::viewer::PictureBlock& b : table.blocks) {
        shown(b.heading);
        for (std::string& c : b.columns)
            shown(c);
        for (std::vector<std::string>& row : b.rows)
            for (std::string& cell : row)
                shown(cell);
    }
    table_ = std::move(table);
    // Requests a repaint, since the stored texts have changed.
    update();
}

void TablePicture::paint(QPainter& p, const QRect& r, const korvalis::viewer::TablePicture& table) {
    p.fillRect(r, Qt::white);
    p.setFont(pictureFont(10, true));
    const int titleHeight = QFontMetrics(p.font()).height() + 10;
    const QRect title(r.left(), r.top(), r.width(), titleHeight);
    p.fillRect(title, kTitleBack);
    p.setPen(Qt::white);
    p.drawText(title, Qt::AlignCenter, ui::q(table.title));

    // The 6 px bottom margin is reserved first, and the footnote then takes its height plus 2 px
    // above that line.
    int bottom = r.bottom() - 6;
    if (!table.footnote.empty()) {
        p.setFont(pictureFont(7.5, false));
        const int h = QFontMetrics(p.font()).height() + 4;
        p.setPen(Qt::darkGray);
        p.drawText(QRect(r.left() + 8, bottom - h, r.width() - 16, h), Qt::AlignLeft | Qt::AlignVCenter,
                   ui::q(table.footnote));
        bottom -= h + 2;
    }
    // Bands of blocks, one under the other; every line of every table has
    // the same height.
    std::vector<std::vector<const korvalis::viewer::PictureBlock*>> bands;
    for (const auto& b : table.blocks) {
        // A band starts at the first block and at every block with startsBand; the other blocks
        // join the current band side by side.
        if (bands.empty() || b.startsBand)
            bands.emplace_back();
        bands.back().push_back(&b);
    }
    const int gap = 10, margin = 8;
    const int top = r.top() + titleHeight + 8;
    int lines = 0;
    for (const auto& band : bands) {
        int most = 0;
        for (const auto* b : band)
            most = std::max(most, linesOf(*b));
        lines += most;
    }
    const int bandGaps = bands.empty() ? 0 : int(bands.size() - 1) * gap;
    // Every line, in every band, gets the same height, capped at 34 px. With 300 px of room, two
    // bands (a 10 px gap) and 14 lines, that is 290 / 14 = 20 px.
    const int rowHeight = std::min(34, (bottom - top - bandGaps) / std::max(1, lines));
    int y = top;
    for (const auto& band : bands) {
        const int n = int(band.size());
        // The blocks in a band share the width equally; at 400 px with two blocks, each gets (400
        // − 16 − 10) / 2 = 187.
        const int blockWidth = (r.width() - 2 * margin - (n - 1) * gap) / n;
        int most = 0;
        for (int i = 0; i < n; ++i) {
            const QRect area(r.left() + margin + i * (blockWidth + gap), y, blockWidth, bottom - y);
            paintBlock(p, area, rowHeight, *band[size_t(i)]);
            most = std::max(most, linesOf(*band[size_t(i)]));
        }
        // The next band starts below the tallest block of this one, whatever the heights of the
        // others.
        y += most * rowHeight + gap;
    }
    p.setPen(QPen(kGrid, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void TablePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p, rect(), table_);
}

void TablePicture::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

// Mouse events pass through, so a click lands on the widget underneath.
CosPhiPicture::CosPhiPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void CosPhiPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    // The glyphs nearly fill the height, 3 px less, with a minimum of 8 px.
    f.setPixelSize(std::max(8, height() - 3));
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("cos φ"));
}

} // namespace power
