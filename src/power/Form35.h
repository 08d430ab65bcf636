#pragma once
#include "ui/form.h"

#include <QHash>

namespace power {
class ClickableBox;
class CosPhiPicture;
class TablePicture;
} // namespace power

// The shared reference-table viewer: one window that shows exactly one of
// nine panels, chosen by whoever opens it (ShowViewerPanel). Four panels are
// factor tables whose value cells copy their text into the generator window
// and close the viewer; one is the fuse-rating panel that cable sizing
// fills; four are pictures of reference tables that close the viewer when
// clicked. Hiding it keeps everything it shows.
class Form35 : public ui::Form {
    Q_OBJECT
public:
    Form35();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
    power::TablePicture *Image1, *Image2, *Image3, *Image4;
    power::CosPhiPicture* Image5;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    // The fuse-rating panel.
    ui::Label *Label9, *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    QLineEdit* Text147;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    ui::CommandButton* Command1;
    QFrame *Line1, *Line2, *Line3, *Line4;

    // The nine panels in the order openers set them.
    QList<QWidget*> panels() const;
    // A cell of the factor tables by its name ("Text37"), heading or value.
    QLineEdit* cell(const QString& name) const { return cells_.value(name); }

    void Command1_Click();           // "Bu Bölümü Kapat"
    void Cell_Click(QLineEdit* cell, const QString& target);  // a value cell picked
    void Image_Click();              // any of the four pictures

protected:
    // The pictures fill the area the opener's size leaves, their frame in sight.
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildFactorTables();
    void buildFusePanel();
    void buildPictures();
    QLineEdit* headingCell(const std::string& name, const std::string& text, int l, int t, int w, QWidget* frame);
    void valueCell(const std::string& name, const std::string& text, int l, int t, int w, bool grey,
                   const std::string& target, QWidget* frame);
    ui::Label* band(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* frame);

    QHash<QString, QLineEdit*> cells_;
};

// What an opener does: show the viewer modeless beside itself, give it its
// outer height and width in twips (frame included) and its caption, and show
// the panel named (Frame1 to Frame5, Image1 to Image4) with the other eight
// hidden; a name the viewer has no control of throws before anything changes.
// Nothing the viewer shows is reset.
Form35* ShowViewerPanel(const QString& panel, int outerHeightTwips, int outerWidthTwips, const QString& caption);
