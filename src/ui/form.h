#pragma once
#include "ui/controls.h"
#include "ui/twips.h"

#include <QFont>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <initializer_list>
#include <type_traits>

class QScrollArea;

namespace ui {

QFont arialFont(double points, bool bold = false);

// Base of every window: a top-level widget with a fixed single border, no
// close, minimise or maximise box, centred on its first show. Its controls
// live on client(), placed in twips; a menu bar, when the window has one,
// sits above the client area. Enter presses the focused button, or else the
// default button, and Esc the cancel button, as in a dialog; without one of
// them the key does nothing.
//
// On the desktop a window stands with its whole frame, caption bar first,
// inside the screen's available area, from its first show on. One larger
// than that area is as large as the area allows, and its client area
// scrolls under the menu bar. A close the desktop asks for (a close button
// the window manager draws anyway, Alt+F4) presses the window's leaving
// button, which hides it; the window itself stays.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& name, const QString& caption, int clientWidthTwips, int clientHeightTwips);
    ~Form() override;

    // Runs once, right after the registry created the window.
    virtual void Form_Load() {}

    QWidget* client() const { return client_; }
    QMenuBar* menuBar();
    QMenu* addMenu(const char* name, const QString& caption);
    QMenu* addSubmenu(QMenu* menu, const char* name, const QString& caption);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption);

    // Places a new control of type T named `name` on parent (the client area
    // by default). A TabControl parent page is placed through its offset.
    // An option joins the set of its container (see joinOptionSet).
    template <class T>
    T* add(const char* name, int left, int top, int width, int height, QWidget* parent = nullptr) {
        auto* w = new T(parent ? parent : client_);
        w->setObjectName(QString::fromUtf8(name));
        placeControl(w, left, top, width, height);
        w->show();
        if constexpr (std::is_base_of_v<QRadioButton, T>)
            joinOptionSet(w);
        return w;
    }
    // A command button. Its caption says nothing to the framework: a window
    // makes its leaving button one way, by its kind. A section's "Ana Menüye
    // Dön" is made with mainMenuReturn, a companion's "Bu Bölümü Kapat" with
    // sectionClose; a two-mode window makes its pair with both and names it
    // with setTwoModeButtons; a leaving button of its own kind ("KAPAT", one
    // on a tab or a frame) is a plain button named with setLeavingButton.
    CommandButton* button(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent = nullptr);
    // "Ana Menüye Dön" with the section tooltip (pass an empty tip for a
    // window whose button has none) and "Bu Bölümü Kapat": navigation
    // buttons on the client area; the first one made is the window's leaving
    // button unless the window names another.
    CommandButton* mainMenuReturn(const char* name, int l, int t, int w, int h, const QString& tip = sectionTip());
    CommandButton* sectionClose(const char* name, int l, int t, int w, int h);
    static QString sectionTip() { return QStringLiteral("Bu Bölümü Kapatır"); }
    // The captions of the two navigation buttons, for a window that places
    // one on a tab or a frame as a plain button.
    static QString mainMenuCaption() { return QStringLiteral("Ana Menüye Dön"); }
    static QString closeCaption() { return QStringLiteral("Bu Bölümü Kapat"); }
    QLineEdit* textBox(const char* name, int l, int t, int w, int h, QWidget* parent = nullptr);
    // A result box: written by the program only. It is read-only, and no
    // input method writes into it (RefuseInputMethodWhileLocked); the user
    // selects and copies from it.
    QLineEdit* resultBox(const char* name, int l, int t, int w, int h, QWidget* parent = nullptr);
    Label* label(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent = nullptr);
    QRadioButton* option(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent = nullptr);
    QCheckBox* check(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent = nullptr);
    QComboBox* combo(const char* name, int l, int t, int w, int h, QWidget* parent = nullptr);
    QGroupBox* frame(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent = nullptr);
    TabControl* tabs(const char* name, int l, int t, int w, int h, QWidget* parent = nullptr);

    // The window's controls by their names, in the order given: for a group
    // of controls a window made in a table and keeps no member for (the
    // captions a calculation names, a row an option shows). A name the
    // window has no control of is a fault of the program: it throws.
    QList<QWidget*> controls(std::initializer_list<const char*> names) const;
    // One control of the window by its name, of the kind T: for a control a
    // helper or a table made, which the window keeps a member for. A name the
    // window has no control of, or a control of another kind, is a fault of
    // the program: it throws, naming the window and the control.
    template <class T>
    T* control(const QString& name) const {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "a control's kind is told by its own Q_OBJECT");
        if (T* c = findChild<T*>(name))
            return c;
        throwNoControl(name, T::staticMetaObject);
    }

private:
    [[noreturn]] void throwNoControl(const QString& name, const QMetaObject& kind) const;

public:

    // Size of the inner area in twips; the window cannot be resized.
    void setClientSizeTwips(int widthTwips, int heightTwips);
    // Height of the whole window (frame and menu bar included) in twips. A
    // frame that becomes known later (the window manager adds it when it first
    // maps the window) is taken out of the inner area then. The layouts count
    // on a frame with a caption bar: where the frame is thinner (no window
    // manager draws one) the inner area keeps the height such a frame would
    // leave, and the rest of the window stays empty, so what the height is
    // meant to hide under the bottom edge does not show.
    void setOuterHeightTwips(int heightTwips);
    // For a window whose outer height hides nothing under its bottom edge (a
    // viewer whose panel fills it): its inner area takes the whole height
    // also where the frame is thinner, and no strip stays empty below it.
    void setNothingHiddenBelow();
    // True once code sets the outer height: what lies under the bottom edge
    // is then hidden on purpose, until the window is made taller.
    bool heightSetByCode() const { return outerHeightTwips_ >= 0; }
    // The frame height the layouts count on: caption bar and borders.
    static constexpr int kDesignFrameTwips = 450;
    // Width of the whole window (frame included) in twips, followed like the
    // outer height when the frame becomes known.
    void setOuterWidthTwips(int widthTwips);

    void setDefaultButton(QPushButton* b);
    void setCancelButton(QPushButton* b);
    QPushButton* defaultButton() const { return default_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Brings the window up as a modeless top-level window, restored if the
    // user minimised it, in front of the others.
    void showWindow();

    // The button that leaves the window, which a close asked by the desktop
    // presses: the visible one of a two-mode window's pair, else the one
    // the window names, else its first navigation button.
    QAbstractButton* leavingButton() const;
    // For a window whose leaving button is made as a plain button: its own
    // kind ("KAPAT"), or one placed on a tab or a frame.
    void setLeavingButton(QAbstractButton* b) { leaving_ = b; }

    // The frame the desktop's window manager draws around a window, as far
    // as the program knows it: the frame of the last window it framed, and
    // before any, the frame the layouts were drawn for (a caption bar and a
    // thin border, kDesignFrameTwips from top to bottom). A window placed
    // before its own frame is known counts on this one.
    static QMargins desktopFrame();
    // Takes the frame a window manager drew as the desktop's, and fits every
    // open window to its screen again with it.
    static void setDesktopFrame(const QMargins& frame);
    // The scrolled area around the client area; null while the window fits
    // its screen (it is made only for a window that needs it).
    QScrollArea* scrollArea() const;

    // A window that is both a section of the main menu and a companion of
    // other windows names its "Ana Menüye Dön" and "Bu Bölümü Kapat" buttons
    // (they stand at one place, one of them visible) and, for the converters,
    // the cross-link button that only the section look shows.
    void setTwoModeButtons(QAbstractButton* mainMenu, QAbstractButton* close, QAbstractButton* crossLink = nullptr);
    bool isTwoMode() const { return mainMenuButton_ != nullptr; }
    QAbstractButton* mainMenuButton() const { return mainMenuButton_; }
    QAbstractButton* closeButton() const { return closeButton_; }
    QAbstractButton* crossLinkButton() const { return crossLinkButton_; }
    // True from the section look until the companion look.
    bool inSectionLook() const { return sectionLook_; }
    void setSectionLook(bool section);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A focused button that is disabled (a report withdrawn by an edit, say)
    // passes the focus to the window's first input, from where Enter presses
    // the default button as when the window opened; passed on to the next
    // button, often the leaving one, Enter would press that. In a window
    // without inputs the focus goes on as the toolkit moves it.
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Centres on the screen; a window that opens beside its owner overrides
    // it. Wherever it places the window, the frame is then kept inside the
    // screen.
    virtual void placeOnFirstShow();

private:
    friend class FrameWatch;
    // The set of options the user chooses one of: the options placed on one
    // container (a frame, a tab, the client area), one exclusive group of its
    // own. A click on the chosen option keeps it chosen. The toolkit's own
    // grouping by parent is not used: it reaches into nested frames, so that
    // the chosen option of an inner frame counted for the outer set, and a
    // click on the outer set's chosen option unchose it.
    void joinOptionSet(QRadioButton* option);
    void placeControl(QWidget* w, int left, int top, int width, int height);
    void updateFixedSize();
    void applyOuterHeight();
    void applyOuterWidth();
    void followFrame();
    QWidget* firstInput() const;

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QSize clientSize_;
    QAbstractButton* mainMenuButton_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
    QAbstractButton* crossLinkButton_ = nullptr;
    QAbstractButton* leaving_ = nullptr;     // named by the window
    QAbstractButton* navigation_ = nullptr;  // the first navigation button made
    QScrollArea* scroll_ = nullptr;          // made when the window first needs it
    bool clientFilledBackground_ = false;    // as the client was before it scrolled
    QMargins fittedFrame_;                   // the frame it was last fitted to the screen with
    bool sectionLook_ = false;
    bool placed_ = false;
    int outerHeightTwips_ = -1;  // -1: the inner size was given
    int frameExtra_ = 0;         // the frame's height when the outer height was applied
    int emptyBelow_ = 0;         // pixels under the inner area: the caption bar no frame drew
    bool nothingHiddenBelow_ = false;
    int outerWidthTwips_ = -1;   // -1: the inner width was given
    int frameExtraWidth_ = 0;    // the frame's width when the outer width was applied
};

} // namespace ui
