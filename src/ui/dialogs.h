#pragma once
#include <QString>
#include <memory>
#include <optional>

class QFileDialog;

namespace ui {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

struct SaveRequest {
    QString title;
    QString filter;     // as shown: "Yazı Dosyası (*.txt) | *.txt"
    QString fileName;   // default name, without extension
    bool overwritePrompt = true;
};

// Every message box, input box and Save As dialog goes through this service,
// so tests can script the answers.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual MsgAnswer message(const MessageRequest& r) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input(const InputRequest& r) = 0;
    virtual std::optional<QString> saveAs(const SaveRequest& r) = 0;
};

// The real Save As dialog for a request, not yet shown: the toolkit's own
// dialog (never the desktop's), in Turkish whatever the desktop's language,
// its file list's columns wide enough for their headings and contents.
std::unique_ptr<QFileDialog> makeSaveDialog(const SaveRequest& r);

DialogService& dialogs();
// Installs a service (not owned); nullptr restores the real dialogs.
void installDialogs(DialogService* service);

// The application title, shown by a box given no title of its own.
QString appTitle();

// Modal message box; an empty title shows the application title. Lines of the
// text are joined with a single line feed by the caller.
MsgAnswer MsgBox(const QString& text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
                 const QString& title = QString());
void ShowWarning(const QString& text);  // exclamation, OK, "UYARI"
void ShowResult(const QString& text);   // information, OK, "SONUÇ"
void ShowNote(const QString& text);     // information, OK, "BİLGİ"

// One-line input box; Cancel gives the empty text.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// The number prompt: an input box with the prompt only, the answer without
// the white space and line ends around it, every "," and "."
// of the answer replaced by the decimal symbol in force, as any typed
// separator is (TypedSeparatorsInForce), before it is read with
// TextToNumber (which throws CalcError for an empty or unreadable answer):
// "45,5" and "45.5" are both 45.5 under either symbol.
QString PromptText(const QString& prompt);
double PromptForNumber(const QString& prompt);
// The prompt for a quantity that only has values above 0: a length, an
// area or section, a diameter, a weight, a volume, a speed of flow, a
// frequency, a time span, an active meter reading, a line's coefficient or
// voltage, a load's voltage, current, resistance or conductance, a coil's
// reactance or susceptance, an installation's power. An answer of 0 or
// below, which nothing measures, is refused as an unreadable one is (it
// throws CalcError, and the prompt's warning follows); so is one above 0
// too small to compute with, below the smallest full-precision double
// (about 2.2E-308): "1e-320" would be held as 9.99988867182683E-321, and
// a small multiple of it shown rounded as 0.
double PromptForPositive(const QString& prompt);
// The same refusal for an answer PromptText gave earlier: an item that asks
// all its questions before it reads any answer reads each value with it.
double PositiveFromAnswer(const QString& answer);
// The same refusal for a quantity such answers give that a double cannot
// hold either: a section of a diameter or a flow of a section and a speed
// whose product is 0 in a double, or above 0 but below the smallest
// full-precision double. Returns the result when it is a full-precision
// value above 0.
double PositiveResult(double result);
// For a quantity that may be 0 but has no value below it (the reactive
// meter's reading): an answer below 0 is refused the same way.
double NotNegativeFromAnswer(const QString& answer);

} // namespace ui
