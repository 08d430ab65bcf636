#include "ui/form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBackingStore>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

// The frame the layouts were drawn for: a thin border around, and a caption
// bar that makes it Form::kDesignFrameTwips (30 pixels) from top to bottom.
constexpr QMargins kDesignFrame(4, 26, 4, 4);

std::optional<QMargins>& knownDesktopFrame() {
    static std::optional<QMargins> frame;
    return frame;
}

// The frame around w as the platform reports it: none until a window
// manager has framed the window (none at all where no window manager runs).
QMargins ownFrame(const QWidget* w) {
    const QRect inner = w->geometry();
    const QRect outer = w->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The frame w has or will have once the window manager has framed it.
QMargins frameOf(const QWidget* w) {
    const QMargins own = ownFrame(w);
    return own.isNull() ? Form::desktopFrame() : own;
}

QRect availableArea(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves a window whose frame stands partly off its screen's available area
// back inside it, the caption bar first where the window is larger.
void keepInsideScreen(QWidget* w) {
    const QRect avail = availableArea(w);
    if (avail.isEmpty())
        return;
    const QRect frame = w->geometry().marginsAdded(frameOf(w));
    QPoint to = frame.topLeft();
    to.setX(std::max(avail.left(), std::min(to.x(), avail.right() + 1 - frame.width())));
    to.setY(std::max(avail.top(), std::min(to.y(), avail.bottom() + 1 - frame.height())));
    if (to != frame.topLeft())
        w->move(w->pos() + (to - frame.topLeft()));
}

} // namespace

// Tells its window when the window is drawn on the screen: by then a window
// manager has framed it, so its frame is known.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(Form* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose)
            form_->followFrame();
        return false;
    }
private:
    Form* form_;
};

QFont arialFont(double points, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Form::Form(const QString& name, const QString& caption, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      client_(new QWidget(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    client_->setObjectName(name + QStringLiteral("_client"));
    setFont(arialFont(8.25, true));
    setClientSizeTwips(clientWidthTwips, clientHeightTwips);
}

Form::~Form() = default;

QMenuBar* Form::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(objectName() + QStringLiteral("_menu"));
        menuBar_->setNativeMenuBar(false);
        updateFixedSize();
    }
    return menuBar_;
}

QMenu* Form::addMenu(const char* name, const QString& caption) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(QString::fromUtf8(name));
    m->menuAction()->setObjectName(QString::fromUtf8(name));
    // The size follows the menu bar's height when the window is shown:
    // measuring it after every menu would cost the start-up dearly.
    return m;
}

QMenu* Form::addSubmenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromUtf8(name));
    sub->menuAction()->setObjectName(QString::fromUtf8(name));
    return sub;
}

QAction* Form::addItem(QMenu* menu, const char* name, const QString& caption) {
    auto* a = new QAction(caption, this);  // a child of the window, so findChild<QAction*>(name) reaches it
    a->setObjectName(QString::fromUtf8(name));
    menu->addAction(a);
    return a;
}

void Form::placeControl(QWidget* w, int left, int top, int width, int height) {
    if (auto* page = w->parentWidget()) {
        if (auto* tabs = qobject_cast<TabControl*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr)) {
            tabs->place(w, left, top, width, height);
            return;
        }
    }
    w->setGeometry(twipsRect(left, top, width, height));
}

CommandButton* Form::button(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent) {
    auto* b = add<CommandButton>(name, l, t, w, h, parent);
    b->setText(caption);
    b->setAutoDefault(false);
    return b;
}

CommandButton* Form::mainMenuReturn(const char* name, int l, int t, int w, int h, const QString& tip) {
    CommandButton* b = button(name, mainMenuCaption(), l, t, w, h);
    b->setToolTip(tip);
    if (!navigation_)
        navigation_ = b;
    return b;
}

CommandButton* Form::sectionClose(const char* name, int l, int t, int w, int h) {
    CommandButton* b = button(name, closeCaption(), l, t, w, h);
    if (!navigation_)
        navigation_ = b;
    return b;
}

QLineEdit* Form::textBox(const char* name, int l, int t, int w, int h, QWidget* parent) {
    return add<QLineEdit>(name, l, t, w, h, parent);
}

QLineEdit* Form::resultBox(const char* name, int l, int t, int w, int h, QWidget* parent) {
    auto* b = add<QLineEdit>(name, l, t, w, h, parent);
    b->setReadOnly(true);
    return b;
}

Label* Form::label(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent) {
    auto* lb = add<Label>(name, l, t, w, h, parent);
    lb->setText(caption);
    return lb;
}

void Form::throwNoControl(const QString& name, const QMetaObject& kind) const {
    const std::string window = objectName().toStdString();
    const QObject* other = findChild<QObject*>(name);
    if (!other)
        throw std::logic_error(window + " has no control named " + name.toStdString());
    throw std::logic_error(window + "'s control " + name.toStdString() + " is a " + other->metaObject()->className() +
                           ", not a " + kind.className());
}

QList<QWidget*> Form::controls(std::initializer_list<const char*> names) const {
    QList<QWidget*> out;
    for (const char* name : names)
        out << control<QWidget>(QString::fromUtf8(name));
    return out;
}

void Form::joinOptionSet(QRadioButton* option) {
    QWidget* container = option->parentWidget();
    auto* set = container->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!set) {
        set = new QButtonGroup(container);
        set->setObjectName(container->objectName() + QStringLiteral("_options"));
        set->setExclusive(true);
    }
    set->addButton(option);
}

QRadioButton* Form::option(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent) {
    auto* o = add<QRadioButton>(name, l, t, w, h, parent);
    o->setText(caption);
    return o;
}

QCheckBox* Form::check(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent) {
    auto* c = add<QCheckBox>(name, l, t, w, h, parent);
    c->setText(caption);
    return c;
}

QComboBox* Form::combo(const char* name, int l, int t, int w, int h, QWidget* parent) {
    auto* c = add<QComboBox>(name, l, t, w, h, parent);
    c->setEditable(false);
    c->setMaxVisibleItems(12);
    return c;
}

QGroupBox* Form::frame(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent) {
    auto* f = add<Frame>(name, l, t, w, h, parent);
    f->setTitle(caption);
    return f;
}

TabControl* Form::tabs(const char* name, int l, int t, int w, int h, QWidget* parent) {
    return add<TabControl>(name, l, t, w, h, parent);
}

void Form::setClientSizeTwips(int widthTwips, int heightTwips) {
    outerHeightTwips_ = -1;
    outerWidthTwips_ = -1;
    emptyBelow_ = 0;
    clientSize_ = QSize(tw(widthTwips), tw(heightTwips));
    updateFixedSize();
}

void Form::setOuterHeightTwips(int heightTwips) {
    outerHeightTwips_ = heightTwips;
    applyOuterHeight();
}

void Form::applyOuterHeight() {
    // The outer height counts the frame the window manager draws; what this
    // process can know of it is the difference between frame and geometry.
    frameExtra_ = frameGeometry().height() - geometry().height();
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const int inside = std::max(0, tw(outerHeightTwips_) - frameExtra_ - menu);
    emptyBelow_ = nothingHiddenBelow_ ? 0 : std::min(inside, std::max(0, tw(kDesignFrameTwips) - frameExtra_));
    clientSize_.setHeight(inside - emptyBelow_);
    updateFixedSize();
}

void Form::setNothingHiddenBelow() {
    nothingHiddenBelow_ = true;
    if (outerHeightTwips_ >= 0)
        applyOuterHeight();
}

void Form::setOuterWidthTwips(int widthTwips) {
    outerWidthTwips_ = widthTwips;
    applyOuterWidth();
}

void Form::applyOuterWidth() {
    frameExtraWidth_ = frameGeometry().width() - geometry().width();
    clientSize_.setWidth(std::max(0, tw(outerWidthTwips_) - frameExtraWidth_));
    updateFixedSize();
}

void Form::followFrame() {
    if (outerHeightTwips_ >= 0 && frameGeometry().height() - geometry().height() != frameExtra_)
        applyOuterHeight();
    if (outerWidthTwips_ >= 0 && frameGeometry().width() - geometry().width() != frameExtraWidth_)
        applyOuterWidth();
    // Framed by the window manager otherwise than the window was fitted for
    // (before its frame was known): fitted again with the frame it has, and
    // the windows placed after it count on that frame.
    const QMargins own = ownFrame(this);
    if (own.isNull())
        return;
    if (own != desktopFrame())
        setDesktopFrame(own);
    if (placed_ && own != fittedFrame_) {
        updateFixedSize();
        keepInsideScreen(this);
    }
}

QMargins Form::desktopFrame() { return knownDesktopFrame().value_or(kDesignFrame); }

void Form::setDesktopFrame(const QMargins& frame) {
    knownDesktopFrame() = frame;
    // Open windows not framed yet were fitted for the frame known before.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<Form*>(w);
        if (f && f->isVisible() && ownFrame(f).isNull()) {
            f->updateFixedSize();
            keepInsideScreen(f);
        }
    }
}

QScrollArea* Form::scrollArea() const { return scroll_ && scroll_->widget() == client_ ? scroll_ : nullptr; }

void Form::updateFixedSize() {
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    QSize size(clientSize_.width(), clientSize_.height() + menu + emptyBelow_);
    // From its first show on, the window with its frame keeps inside the
    // screen's available area; what does not fit there scrolls, a scroll bar
    // taking room beside or under the client area where there is room.
    bool across = false, down = false;
    const QRect avail = placed_ ? availableArea(this) : QRect();
    if (!avail.isEmpty()) {
        fittedFrame_ = frameOf(this);
        const QSize room = avail.size().shrunkBy(fittedFrame_);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        down = size.height() > room.height();
        across = size.width() + (down ? bar : 0) > room.width();
        down = down || (across && size.height() + bar > room.height());
        if (across || down)
            size = QSize(std::min(size.width() + (down ? bar : 0), room.width()),
                         std::min(size.height() + (across ? bar : 0), room.height()));
    }
    if (menuBar_)
        menuBar_->setGeometry(0, 0, size.width(), menu);
    if (across || down) {
        if (!scroll_) {
            scroll_ = new QScrollArea(this);
            scroll_->setObjectName(objectName() + QStringLiteral("_scroll"));
            scroll_->setFrameShape(QFrame::NoFrame);
        }
        if (scroll_->widget() != client_) {
            clientFilledBackground_ = client_->autoFillBackground();
            scroll_->setWidget(client_);
        }
        scroll_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        scroll_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        scroll_->setGeometry(0, menu, size.width(), size.height() - menu);
        client_->resize(clientSize_);
        scroll_->show();
    } else {
        if (scroll_ && scroll_->widget() == client_) {
            // Fits again (a larger screen, a thinner frame): as it always was.
            scroll_->takeWidget();
            client_->setParent(this);
            client_->setAutoFillBackground(clientFilledBackground_);
            client_->show();
            scroll_->hide();
        }
        client_->setGeometry(0, menu, clientSize_.width(), clientSize_.height());
    }
    setFixedSize(size);
}

void Form::setDefaultButton(QPushButton* b) { default_ = b; }
void Form::setCancelButton(QPushButton* b) { cancel_ = b; }

void Form::showWindow() {
    // Still open, perhaps given a new size by its opener: kept inside the
    // screen as a window shown again is.
    const bool open = isVisible();
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    if (open)
        keepInsideScreen(this);
    raise();
    activateWindow();
}

QAbstractButton* Form::leavingButton() const {
    if (mainMenuButton_ && closeButton_) {
        // The visible one of the pair; the look decides while both or
        // neither are (a window not set up by an opener yet).
        if (mainMenuButton_->isHidden() != closeButton_->isHidden())
            return mainMenuButton_->isHidden() ? closeButton_ : mainMenuButton_;
        return sectionLook_ ? mainMenuButton_ : closeButton_;
    }
    return leaving_ ? leaving_ : navigation_;
}

void Form::setTwoModeButtons(QAbstractButton* mainMenu, QAbstractButton* close, QAbstractButton* crossLink) {
    mainMenuButton_ = mainMenu;
    closeButton_ = close;
    crossLinkButton_ = crossLink;
    setSectionLook(true);
}

void Form::setSectionLook(bool section) {
    sectionLook_ = section;
    if (closeButton_)
        closeButton_->setVisible(!section);
    if (mainMenuButton_)
        mainMenuButton_->setVisible(section);
    if (crossLinkButton_)
        crossLinkButton_->setVisible(section);
}

void Form::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Enter on a focused button presses that button, as on every desktop;
    // from a box, a list or an option it presses the default button.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (enter && focused && focused->isEnabled() && focused->isVisible() && plain) {
        press(focused);
        return;
    }
    if (enter && default_ && plain) {
        press(default_);
        return;
    }
    if (e->key() == Qt::Key_Escape && cancel_) {
        press(cancel_);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Form::focusNextPrevChild(bool next) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && !focused->isEnabled())
        if (QWidget* input = firstInput()) {
            input->setFocus(Qt::OtherFocusReason);
            return true;
        }
    return QWidget::focusNextPrevChild(next);
}

// The first control in the focus order that takes a value and the focus as
// things stand: shown (on the tab shown), enabled, and one a user types into,
// picks from or selects.
QWidget* Form::firstInput() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() != this || !w->isEnabled() || !w->isVisibleTo(this) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            if (!box->isReadOnly())
                return w;
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) ||
                   qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w)) {
            return w;
        }
    }
    return nullptr;
}

void Form::showEvent(QShowEvent* e) {
    const bool first = !placed_;
    placed_ = true;
    // Fitted to the screen (and to the menu bar's height, which is measured
    // only now: measuring it after every menu would cost the start dearly).
    updateFixedSize();
    if (first) {
        if (QWindow* native = windowHandle())
            native->installEventFilter(new FrameWatch(this));
        placeOnFirstShow();
    }
    // Where its opener or the user left it, as far as the screen allows; at
    // the first show as at every later one.
    keepInsideScreen(this);
    QWidget::showEvent(e);
    followFrame();
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A hidden window needs no picture of itself: the backing store, as big
    // as the window in pixels, is given back and the window is drawn afresh
    // when it is shown again. A window the desktop only minimised keeps it,
    // and so does one that composes graphics-card surfaces into it.
    if (e->spontaneous())
        return;
    QBackingStore* store = backingStore();
    const QWindow* native = windowHandle();
    if (store && native && native->surfaceType() == QSurface::RasterSurface && !store->size().isEmpty())
        store->resize(QSize(0, 0));
}

void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    followFrame();
}

void Form::placeOnFirstShow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    move(avail.center() - QPoint(width() / 2, height() / 2));
}

void Form::closeEvent(QCloseEvent* e) {
    // The program's end closes every window, which it must not refuse.
    if (!e->spontaneous()) {
        QWidget::closeEvent(e);
        return;
    }
    // The windows ask for no close box, but a window manager may draw one
    // all the same, and offers Alt+F4: such a close does what the window's
    // own leaving button does, which hides the window (or asks first); the
    // window is not closed itself, so nothing typed into it is lost.
    e->ignore();
    if (QAbstractButton* b = leavingButton())
        press(b);
    else
        hide();
}

} // namespace ui
