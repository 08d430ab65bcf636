#pragma once
#include <QList>
#include <QObject>
#include <QAction>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;

namespace ui {

// The Save As dialog ("Raporu Kaydedeceğiniz Yeri Seçiniz", one filter, the
// overwrite prompt, no extension added), then the lines written in the
// system's character set with CR LF, through an atomic save: a failure leaves
// any earlier file untouched and is reported with "RAPOR KAYDEDİLEMEDİ..." and
// the path. Cancel writes nothing. The lines are built after the dialog
// closes, as shown: from what the controls show and from numbers written
// with the symbol in force; the writer changes none of their characters.
// Returns true when the file was written.
bool SaveTextReport(const QString& defaultName, const std::function<std::vector<std::string>()>& buildLines);

// The character set reports are written in; empty means the system's.
void setReportCharset(const std::string& charset);

// A report never mixes the inputs of one calculation with the results of
// another: the report button is enabled by a successful calculation and
// disabled again as soon as a reported input or option changes, or the window
// is cleared.
class ReportGuard : public QObject {
    Q_OBJECT
public:
    ReportGuard(QPushButton* reportButton, const QList<QWidget*>& watchedInputs);
    // A menu item that reports on the last calculation follows the same rule.
    ReportGuard(QAction* reportItem, const QList<QWidget*>& watchedInputs);
    void watch(QWidget* input);
    // Result boxes the user can type into: typing over a result withdraws the
    // report like an edited input does, but what the calculation or a polling
    // tick writes into the box leaves the report as it is.
    void watchResults(const QList<QLineEdit*>& results);
    void arm();     // after a successful calculation
    void disarm();  // after clearing, or when an input changes
private:
    QPushButton* button_ = nullptr;
    QAction* item_ = nullptr;
};

} // namespace ui
