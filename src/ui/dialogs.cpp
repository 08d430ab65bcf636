#include "ui/dialogs.h"

#include "ui/controls.h"

#include <QAbstractButton>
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
        // The texts speak of "Evet" and "Hayır": the buttons carry the
        // Turkish captions whatever the desktop's language.
        const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
            {QMessageBox::Ok, "Tamam"}, {QMessageBox::Cancel, "İptal"},
            {QMessageBox::Yes, "Evet"}, {QMessageBox::No, "Hayır"}};
        for (const auto& [which, caption] : captions)
            if (QAbstractButton* b = box.button(which))
                b->setText(QString::fromUtf8(caption));
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        default: return r.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
        }
    }

    std::optional<QString> input(const InputRequest& r) override {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        box.setLabelText(r.prompt);
        box.setTextValue(r.defaultText);
        box.setOkButtonText(QStringLiteral("Tamam"));
        box.setCancelButtonText(QStringLiteral("İptal"));
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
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
        QFileDialog box(QApplication::activeWindow(), r.title, QString(), filter);
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setFileMode(QFileDialog::AnyFile);
        box.selectFile(r.fileName);
        if (!r.overwritePrompt)
            box.setOption(QFileDialog::DontConfirmOverwrite);
        box.setLabelText(QFileDialog::LookIn, QStringLiteral("Kayıt yeri:"));
        box.setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
        box.setLabelText(QFileDialog::FileType, QStringLiteral("Kayıt türü:"));
        box.setLabelText(QFileDialog::Accept, QStringLiteral("Kaydet"));
        box.setLabelText(QFileDialog::Reject, QStringLiteral("İptal"));
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return std::nullopt;
        return box.selectedFiles().constFirst();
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
