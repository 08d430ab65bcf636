#include "ui/dialogs.h"

#include "common/checked.h"
#include "common/number_format.h"

#include "ui/controls.h"
#include "ui/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace ui {
namespace {

class QtDialogs : public DialogService {
public:
    MsgAnswer message(const MessageRequest& r) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        // The box wraps long lines as a wrapped label does.
        box.setText(keepUnitsWhole(r.text));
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
        const std::unique_ptr<QFileDialog> box = makeSaveDialog(r);
        if (box->exec() != QDialog::Accepted || box->selectedFiles().isEmpty())
            return std::nullopt;
        return box->selectedFiles().constFirst();
    }
};

// The file list's size, type and date columns as a Turkish desktop writes
// them; the toolkit's list writes them in the desktop's language ("Folder",
// "13 Dec 2026 ..."), whatever language the program speaks.
class TurkishFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
        switch (index.column()) {
        case 1: return info.isDir() ? QString() : turkish.formattedDataSize(info.size());
        case 2: return info.isDir() ? QStringLiteral("Klasör") : QIdentityProxyModel::data(index, role);
        default: return turkish.toString(files->lastModified(source), QLocale::ShortFormat);
        }
    }
};

// Each of the size, type and date columns as wide as its heading and the
// widest entry it shows, once a folder's entries are known; the names take
// what is left, a fair width at least, the dialog growing for it if need be.
void fitFileColumns(QFileDialog* box) {
    auto* list = box->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    int others = 0;
    for (int column = 1; column <= 3; ++column) {
        list->resizeColumnToContents(column);
        others += list->header()->sectionSize(column);
    }
    constexpr int kNames = 200;
    const int room = list->viewport()->width();
    const int grow = std::max(0, kNames + others - room);
    if (grow > 0)
        box->resize(box->width() + grow, box->height());
    list->header()->resizeSection(0, std::max(kNames, room + grow - others));
}

// The width a window needs to show its whole title in the desktop's caption
// bar: the title in bold, as window managers draw it, beside the window's
// icon and its minimise, maximise and close buttons, each about as wide as
// the bar is high, with as much room again at either end; no wider than the
// screen.
int wholeTitleWidth(const QWidget* w) {
    QFont bold = w->font();
    bold.setBold(true);
    const int bar = Form::desktopFrame().top();
    const int width = QFontMetrics(bold).horizontalAdvance(w->windowTitle()) + 6 * bar;
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? std::min(width, screen->availableGeometry().width()) : width;
}

// The toolkit's question before an existing file is replaced, a message box
// with the dialog's title, sizes itself for the title and 50 pixels more:
// too narrow for the title beside a desktop's icon and buttons, which a
// window manager then cuts short ("Raporu Kay… eri Seçiniz"). Every size it
// gives itself is widened to hold the whole title.
class WholeTitleQuestion : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded && watched == parent()) {
            // The question is made when it is asked, a child of the dialog.
            if (QObject* child = static_cast<QChildEvent*>(e)->child(); child->isWidgetType())
                child->installEventFilter(this);
        } else if (e->type() == QEvent::Resize) {
            if (auto* question = qobject_cast<QMessageBox*>(watched)) {
                const int width = wholeTitleWidth(question);
                if (question->width() < width)
                    question->setFixedWidth(width);
            }
        }
        return false;
    }
};

QtDialogs& realDialogs() {
    static QtDialogs d;
    return d;
}

DialogService* current = nullptr;

} // namespace

std::unique_ptr<QFileDialog> makeSaveDialog(const SaveRequest& r) {
    // "Description | pattern" becomes Qt's "Description (pattern)".
    QString filter = r.filter;
    const int bar = filter.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        const QString desc = filter.left(bar).trimmed();
        const QString pattern = filter.mid(bar + 1).trimmed();
        filter = desc.contains(pattern) ? desc : desc + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    auto box = std::make_unique<QFileDialog>(QApplication::activeWindow(), r.title, QString(), filter);
    // The desktop's own dialog would speak the desktop's language.
    box->setOption(QFileDialog::DontUseNativeDialog);
    box->setAcceptMode(QFileDialog::AcceptSave);
    box->setFileMode(QFileDialog::AnyFile);
    box->selectFile(r.fileName);
    if (!r.overwritePrompt)
        box->setOption(QFileDialog::DontConfirmOverwrite);
    box->setLabelText(QFileDialog::LookIn, QStringLiteral("Kayıt yeri:"));
    box->setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
    box->setLabelText(QFileDialog::FileType, QStringLiteral("Kayıt türü:"));
    box->setLabelText(QFileDialog::Accept, QStringLiteral("Kaydet"));
    box->setLabelText(QFileDialog::Reject, QStringLiteral("İptal"));
    box->setProxyModel(new TurkishFileColumns(box.get()));
    box->installEventFilter(new WholeTitleQuestion(box.get()));
    if (auto* files = box->findChild<QFileSystemModel*>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, box.get(),
                         [dialog = box.get()] { fitFileColumns(dialog); });
    return box;
}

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
    // Users write decimals with a comma or a point, whichever symbol the
    // program is using; the answer is read and shown with the one in force.
    // A pasted answer often brings blanks or a line end along, which the
    // number boxes drop as well; one inside the answer stays and is refused.
    return q(korvalis::TypedSeparatorsInForce(s(InputBox(prompt).trimmed())));
}

double PromptForNumber(const QString& prompt) { return Num(PromptText(prompt)); }

double PositiveResult(double result) {
    // Below the smallest full-precision double a value keeps only a few
    // digits (1e-320 is held as 9.99988867182683E-321): no size to show.
    return korvalis::FullPrecision(korvalis::Positive(result));
}

double PositiveFromAnswer(const QString& answer) { return PositiveResult(Num(answer)); }

double NotNegativeFromAnswer(const QString& answer) { return korvalis::NotNegative(Num(answer)); }

double PromptForPositive(const QString& prompt) { return PositiveFromAnswer(PromptText(prompt)); }

} // namespace ui
