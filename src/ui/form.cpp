#include "ui/form.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {

// Moves a window that stands partly off its screen back inside it, the
// top-left corner first where the window is larger than the screen.
void keepInsideScreen(QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    const QRect frame = w->frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(std::max(avail.left(), std::min(to.x(), avail.right() + 1 - frame.width())));
    to.setY(std::max(avail.top(), std::min(to.y(), avail.bottom() + 1 - frame.height())));
    if (to != frame.topLeft())
        w->move(w->pos() + (to - frame.topLeft()));
}

} // namespace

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
    CommandButton* b = button(name, QStringLiteral("Ana Menüye Dön"), l, t, w, h);
    b->setToolTip(tip);
    return b;
}

CommandButton* Form::sectionClose(const char* name, int l, int t, int w, int h) {
    return button(name, QStringLiteral("Bu Bölümü Kapat"), l, t, w, h);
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
}

void Form::updateFixedSize() {
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, clientSize_.width(), menu);
    client_->setGeometry(0, menu, clientSize_.width(), clientSize_.height());
    setFixedSize(clientSize_.width(), clientSize_.height() + menu + emptyBelow_);
}

void Form::setDefaultButton(QPushButton* b) { default_ = b; }
void Form::setCancelButton(QPushButton* b) { cancel_ = b; }

void Form::showWindow() {
    // Still open, perhaps given a new size by its opener: kept inside the
    // screen as a window shown again is.
    const bool open = isVisible();
    show();
    if (open)
        keepInsideScreen(this);
    raise();
    activateWindow();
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

void Form::showEvent(QShowEvent* e) {
    if (menuBar_)
        updateFixedSize();
    if (!placed_) {
        placed_ = true;
        placeOnFirstShow();
    } else {
        // Shown again where the user left it, as far as the screen allows:
        // an opener may have made it larger meanwhile.
        keepInsideScreen(this);
    }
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
    // The windows have no close box: they are left through their own buttons.
    // A close asked by the window manager (Alt+F4) is refused.
    if (e->spontaneous())
        e->ignore();
    else
        QWidget::closeEvent(e);
}

} // namespace ui
