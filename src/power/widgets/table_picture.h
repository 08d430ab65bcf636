#pragma once
#include "power/viewer_tables.h"

#include <QWidget>

class QMouseEvent;
class QPainter;

namespace power {

// A reference table shown as a picture: drawn from its rows at the widget's
// own size, a titled grid per block. The table is given in the source form
// and kept as shown (table()), its numbers written with the decimal symbol
// in force. A click on it is reported.
class TablePicture : public QWidget {
    Q_OBJECT
public:
    explicit TablePicture(QWidget* parent = nullptr);
    void setTable(korvalis::viewer::TablePicture table);
    const korvalis::viewer::TablePicture& table() const { return table_; }

    // Draws a table picture into a rectangle (also used for saved pictures).
    static void paint(QPainter& p, const QRect& r, const korvalis::viewer::TablePicture& table);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    korvalis::viewer::TablePicture table_;
};

// The symbol cos φ as the small picture beside the power-factor lists.
class CosPhiPicture : public QWidget {
    Q_OBJECT
public:
    explicit CosPhiPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace power
