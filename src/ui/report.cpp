#include "ui/report.h"

#include "common/text_encoding.h"
#include "ui/dialogs.h"
#include "ui/save_file.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <exception>

namespace ui {
namespace {
std::string reportCharset;
}

void setReportCharset(const std::string& charset) { reportCharset = charset; }

bool SaveTextReport(const QString& defaultName, const std::function<std::vector<std::string>()>& buildLines) {
    SaveRequest req;
    req.title = QStringLiteral("Raporu Kaydedeceğiniz Yeri Seçiniz");
    req.filter = QStringLiteral("Yazı Dosyası (*.txt) | *.txt");
    req.fileName = defaultName;
    req.overwritePrompt = true;
    const std::optional<QString> path = dialogs().saveAs(req);
    if (!path || path->isEmpty())
        return false;
    bool ok = false;
    try {
        const std::string charset = reportCharset.empty() ? korvalis::SystemCharset() : reportCharset;
        const std::string bytes = korvalis::ReportBytes(buildLines(), charset);
        ok = SaveFileWhole(*path, QByteArray::fromStdString(bytes));
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        ShowWarning(QStringLiteral("RAPOR KAYDEDİLEMEDİ...\n") + *path);
    return ok;
}

ReportGuard::ReportGuard(QPushButton* reportButton, const QList<QWidget*>& watchedInputs)
    : QObject(reportButton), button_(reportButton) {
    for (QWidget* w : watchedInputs)
        watch(w);
    disarm();
}

ReportGuard::ReportGuard(QAction* reportItem, const QList<QWidget*>& watchedInputs)
    : QObject(reportItem), item_(reportItem) {
    for (QWidget* w : watchedInputs)
        watch(w);
    disarm();
}

void ReportGuard::watch(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textChanged, this, &ReportGuard::disarm);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        connect(c, &QComboBox::currentIndexChanged, this, &ReportGuard::disarm);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        connect(b, &QAbstractButton::toggled, this, &ReportGuard::disarm);
    else if (auto* l = qobject_cast<QListWidget*>(w))
        connect(l->model(), &QAbstractItemModel::rowsInserted, this, &ReportGuard::disarm);
}

void ReportGuard::watchResults(const QList<QLineEdit*>& results) {
    // textEdited comes from the user's editing only (keys, paste, drop, undo), never from setText.
    for (QLineEdit* box : results)
        connect(box, &QLineEdit::textEdited, this, &ReportGuard::disarm);
}

void ReportGuard::arm() {
    if (button_)
        button_->setEnabled(true);
    if (item_)
        item_->setEnabled(true);
}

void ReportGuard::disarm() {
    if (button_)
        button_->setEnabled(false);
    if (item_)
        item_->setEnabled(false);
}

} // namespace ui
