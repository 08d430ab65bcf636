#include "ui/dialogs.h"

#include "ui/controls.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {
namespace {

class QtDialogs : public DialogService {
public:
    MsgAnswer message(const MessageRequest& r) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        box.setText(r.text);
        switch (r.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        }
        switch (r.buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        default: return r.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
        }
    }

    std::optional<QString> input(const InputRequest& r) override {
        bool ok = false;
        QString text = QInputDialog::getText(QApplication::activeWindow(), r.title, r.prompt, QLineEdit::Normal,
                                             r.defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    std::optional<QString> saveAs(const SaveRequest& r) override {
        // "Description | pattern" becomes Qt's "Description (pattern)".
        QString filter = r.filter;
        const int bar = filter.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            const QString desc = filter.left(bar).trimmed();
            const QString pattern = filter.mid(bar + 1).trimmed();
            filter = desc.contains(pattern) ? desc : desc + QStringLiteral(" (") + pattern + QLatin1Char(')');
        }
        QFileDialog::Options opts;
        if (!r.overwritePrompt)
            opts |= QFileDialog::DontConfirmOverwrite;
        const QString path =
            QFileDialog::getSaveFileName(QApplication::activeWindow(), r.title, r.fileName, filter, nullptr, opts);
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};

QtDialogs& realDialogs() {
    static QtDialogs d;
    return d;
}

DialogService* current = nullptr;

} // namespace

DialogService& dialogs() { return current ? *current : realDialogs(); }
void installDialogs(DialogService* service) { current = service; }

QString appTitle() { return QStringLiteral("Korvalis"); }

MsgAnswer MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) {
    return dialogs().message({text, title.isEmpty() ? appTitle() : title, icon, buttons});
}

void ShowWarning(const QString& text) { MsgBox(text, MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("UYARI")); }
void ShowResult(const QString& text) { MsgBox(text, MsgIcon::Information, MsgButtons::Ok, QStringLiteral("SONUÇ")); }
void ShowNote(const QString& text) { MsgBox(text, MsgIcon::Information, MsgButtons::Ok, QStringLiteral("BİLGİ")); }

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    auto answer = dialogs().input({prompt, title.isEmpty() ? appTitle() : title, defaultText});
    return answer.value_or(QString());
}

QString PromptText(const QString& prompt) {
    QString answer = InputBox(prompt);
    answer.replace(QLatin1Char(','), QLatin1Char('.'));
    return answer;
}

double PromptForNumber(const QString& prompt) { return Num(PromptText(prompt)); }

} // namespace ui
