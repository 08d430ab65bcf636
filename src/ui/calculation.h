#pragma once
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ui {

class ReportGuard;

// What one calculation of a window shows: a warning never stands beside
// results of earlier inputs, and a result never stands under the name of
// another quantity. The window names its results once, when it is built;
// right after the window's load the registry notes how each of them looks on
// the fresh window, and clear() puts them back so: a failed calculation, an
// option that relabels one of the calculation's boxes, and "Temizle" all
// empty the results through it.
struct ResultParts {
    // Result boxes, verdict captions, result lists and pictures: their text,
    // colours, selection and drawing go back to the fresh window's.
    QList<QWidget*> shown;
    // Verdicts or pictures the calculation shows: hidden again.
    QList<QWidget*> hidden = {};
    // The report of this calculation: disabled.
    ReportGuard* report = nullptr;
    // The window's own part, after the above (a verdict that is both shown
    // and coloured by the calculation, a drawing made at load, ...).
    std::function<void()> more = {};
    // What names the calculation's boxes, inputs and results alike: their
    // captions, unit marks and signs. When a click on an option leaves any of
    // them otherwise than it found them (another text or picture, shown or
    // hidden), the results would stand for another quantity: they are
    // emptied as on a failure, and the inputs keep what was typed. Only the
    // window's options change a name: a caption the calculation writes is a
    // result (in `shown`), and nothing else writes names, so what the last
    // option left is what the results stand under.
    QList<QWidget*> names = {};
};

class Results : public QObject {
    Q_OBJECT
public:
    Results(QWidget* window, ResultParts parts);
    ~Results() override;
    // Puts every result back as the fresh window showed it.
    void clear();
    // For the tests that walk every window: what the window declared.
    const ResultParts& parts() const { return parts_; }
    // Notes the fresh look of every Results object of a window and starts
    // following the window's options; the registry calls it once, right
    // after the window's load.
    static void takeFreshAll(QWidget* window);
    // Empties the results of every calculation of a window: a clear button
    // that clears the whole window.
    static void clearAll(QWidget* window);

private:
    struct Look;
    void takeFresh();
    void followOptions();
    QStringList namesNow() const;
    std::vector<Look> fresh_;
    QStringList names_;
    ResultParts parts_;
};

// A step that refuses what was typed with a message of its own (a supply
// below the LED's voltage, reflectances the table has no factor for): the
// calculation ends as on any failure, its results are emptied, and the
// message is shown in its box instead of the window's missing-input warning;
// no box turns red.
enum class RefusalBox { Warning, Note };
[[noreturn]] void Refuse(const QString& message, RefusalBox box = RefusalBox::Warning);

// The failure path of a calculate handler: every required box whose text is
// exactly empty turns warning red while the warning is open; afterwards every
// required box gets the system window colour back.
void MissingInputWarning(const QList<QLineEdit*>& required, const QString& message,
                         const QString& title = QStringLiteral("UYARI"),
                         const std::function<void()>& beforeRestore = {});

// A step that throws CalcError met input it cannot calculate. Any other
// exception is a fault of the program: the user still only sees the usual
// warning (never a crash), and the fault handler hears of it (the test main
// makes it fail the running test).
using FaultHandler = std::function<void(const QString& what)>;
FaultHandler setFaultHandler(FaultHandler handler);  // returns the one it replaces

// A check run first inside the guard of every calculation and tick (the
// wrappers below), before the steps; the program sets none. A test sets one
// that throws, so that a window's calculation meets a fault of the program
// without the exception passing through the toolkit, whose frames do not
// free what they hold when an exception unwinds them.
using StepCheck = std::function<void()>;
StepCheck setStepCheck(StepCheck check);  // returns the one it replaces

// Runs the steps of a calculation. Each step writes its outputs as soon as it
// has them; when a step throws, the warning runs and the outputs already
// written stay. Returns true when every step ran.
bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const QString& title = QStringLiteral("UYARI"));
// The same with the window's own part of a failure (clearing its results,
// painting a list that is missing too): onFailure runs after the failing step
// and before the warning, so what it paints stands while the warning is open.
bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const std::function<void()>& onFailure);

// The same with the window's results: a failure empties them (see Results)
// before the warning.
bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               Results* results, const QString& title = QStringLiteral("UYARI"));

// Runs steps and turns any failure into a plain ShowWarning(message): the menu
// extras that ask for a number paint nothing.
bool TryOrWarn(const QString& message, const std::function<void()>& steps);

// Runs steps and swallows a failure: a polling tick or a box that shows
// nothing when its calculation cannot be done. The other wrappers run their
// steps through it.
bool TrySilently(const std::function<void()>& steps);

} // namespace ui
