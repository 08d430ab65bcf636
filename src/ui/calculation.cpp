#include "ui/calculation.h"

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/picture_box.h"
#include "ui/report.h"

#include "common/calc_error.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <exception>
#include <optional>
#include <utility>

namespace ui {

struct Results::Look {
    QPointer<QWidget> widget;
    QString text;
    QPixmap pixmap;
    int index = -1;
    std::vector<PictureBox::Shape> shapes;
    QPalette palette;
    bool autoFill = false;
};

namespace {

FaultHandler& faultHandler() {
    static FaultHandler h;
    return h;
}

StepCheck& stepCheck() {
    static StepCheck c;
    return c;
}

void fault(const QString& what) {
    if (faultHandler())
        faultHandler()(what);
    else
        qWarning("Korvalis: fault in a calculation: %s", qUtf8Printable(what));
}

// What Refuse throws: no CalcError, so that no other wrapper takes it for
// input that cannot be read, and no std::exception, so that it is no fault.
struct Refusal {
    QString message;
    RefusalBox box;
};

// Runs the steps; a refusal's message comes back in `refused`.
bool run(const std::function<void()>& steps, std::optional<Refusal>* refused) {
    try {
        if (stepCheck())
            stepCheck()();
        steps();
        return true;
    } catch (const Refusal& r) {
        if (refused)
            *refused = r;
        return false;
    } catch (const korvalis::CalcError&) {
        return false;
    } catch (const std::exception& e) {
        fault(QString::fromUtf8(e.what()));
        return false;
    } catch (...) {
        fault(QStringLiteral("unknown exception"));
        return false;
    }
}

void showRefusal(const Refusal& r) {
    if (r.box == RefusalBox::Note)
        ShowNote(r.message);
    else
        ShowWarning(r.message);
}

bool calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const QString& title, const std::function<void()>& onFailure) {
    std::optional<Refusal> refused;
    if (run(steps, &refused))
        return true;
    if (onFailure)
        onFailure();
    if (refused)
        showRefusal(*refused);
    else
        MissingInputWarning(required, message, title);
    return false;
}

} // namespace

FaultHandler setFaultHandler(FaultHandler handler) { return std::exchange(faultHandler(), std::move(handler)); }

StepCheck setStepCheck(StepCheck check) { return std::exchange(stepCheck(), std::move(check)); }

void MissingInputWarning(const QList<QLineEdit*>& required, const QString& message, const QString& title,
                         const std::function<void()>& beforeRestore) {
    const QColor red = vbColor(255);
    for (QLineEdit* box : required)
        if (box->text().isEmpty())
            setBackColor(box, red);
    MsgBox(message, MsgIcon::Exclamation, MsgButtons::Ok, title);
    if (beforeRestore)
        beforeRestore();
    const QColor normal = systemWindowColor();
    for (QLineEdit* box : required)
        setBackColor(box, normal);
}

bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const QString& title) {
    return calculate(required, message, steps, title, {});
}

bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const std::function<void()>& onFailure) {
    return calculate(required, message, steps, QStringLiteral("UYARI"), onFailure);
}

bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               Results* results, const QString& title) {
    return calculate(required, message, steps, title, [results] {
        if (results)
            results->clear();
    });
}

bool TryOrWarn(const QString& message, const std::function<void()>& steps) {
    std::optional<Refusal> refused;
    if (run(steps, &refused))
        return true;
    if (refused)
        showRefusal(*refused);
    else
        ShowWarning(message);
    return false;
}

bool TrySilently(const std::function<void()>& steps) { return run(steps, nullptr); }

void Refuse(const QString& message, RefusalBox box) { throw Refusal{message, box}; }

Results::Results(QWidget* window, ResultParts parts) : QObject(window), parts_(std::move(parts)) {
    setObjectName(QStringLiteral("results"));
}

Results::~Results() = default;

void Results::takeFresh() {
    fresh_.clear();
    for (QWidget* w : parts_.shown) {
        Look look;
        look.widget = w;
        if (auto* box = qobject_cast<QLineEdit*>(w))
            look.text = box->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            look.text = label->text(), look.pixmap = label->pixmap();
        else if (auto* list = qobject_cast<QComboBox*>(w))
            look.index = list->currentIndex();
        else if (auto* picture = qobject_cast<PictureBox*>(w))
            look.shapes = picture->shapes();
        look.palette = w->palette();
        look.autoFill = w->autoFillBackground();
        fresh_.push_back(std::move(look));
    }
    names_ = namesNow();
}

// How the names look: a caption's text or picture, and whether the window
// hides it. Hidden by the window, not by a tab that is not shown: the names
// of a calculation on another tab stay as they are.
QStringList Results::namesNow() const {
    QStringList now;
    for (const QWidget* w : parts_.names) {
        QString look = w->isHidden() ? QStringLiteral("-") : QStringLiteral("+");
        if (const auto* label = qobject_cast<const QLabel*>(w))
            look += label->text() + QString::number(label->pixmap().cacheKey());
        else if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            look += frame->title();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            look += button->text();
        now << look;
    }
    return now;
}

// A click on an option runs the window's own handlers first (they were
// connected when it was built), then this look at the names.
void Results::followOptions() {
    if (parts_.names.isEmpty())
        return;
    auto* window = qobject_cast<QWidget*>(parent());
    for (QRadioButton* option : window->findChildren<QRadioButton*>())
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            QStringList now = namesNow();
            if (now == names_)
                return;
            names_ = std::move(now);
            clear();
        });
}

void Results::clear() {
    for (const Look& look : fresh_) {
        QWidget* w = look.widget;
        if (!w)
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            setIfChanged(box, look.text);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!look.pixmap.isNull()) {
                label->setPixmap(look.pixmap);
            } else {
                if (!label->pixmap().isNull())
                    label->clear();
                setIfChanged(label, look.text);
            }
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            list->setCurrentIndex(look.index);
        } else if (auto* picture = qobject_cast<PictureBox*>(w)) {
            picture->setShapes(look.shapes);
        }
        if (w->palette() != look.palette)
            w->setPalette(look.palette);
        w->setAutoFillBackground(look.autoFill);
    }
    for (QWidget* w : parts_.hidden)
        w->hide();
    if (parts_.report)
        parts_.report->disarm();
    if (parts_.more)
        parts_.more();
}

void Results::clearAll(QWidget* window) {
    for (Results* r : window->findChildren<Results*>(Qt::FindDirectChildrenOnly))
        r->clear();
}

void Results::takeFreshAll(QWidget* window) {
    for (Results* r : window->findChildren<Results*>(Qt::FindDirectChildrenOnly)) {
        r->takeFresh();
        r->followOptions();
    }
}

} // namespace ui
