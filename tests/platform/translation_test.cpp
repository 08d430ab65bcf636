#include "platform/settings_store.h"
#include "platform/translation.h"
#include "support/fake_dialogs.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A box's standard context menu speaks Turkish, as the rest of the program.
TEST(ToolkitTurkish, ALineEditContextMenuReadsTurkish) {
    ASSERT_TRUE(platform::InstallToolkitTurkish());
    QLineEdit box(QStringLiteral("3.6"));
    box.selectAll();
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList captions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            captions << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(captions.contains(QStringLiteral("Kopyala"))) << captions.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(captions.contains(QStringLiteral("Copy")));
    EXPECT_FALSE(captions.contains(QStringLiteral("Select All")));
}

namespace {

// The Save As dialog, shown on a folder holding a folder and a file, once its
// list is filled and sized.
struct ShownSaveDialog {
    std::unique_ptr<QFileDialog> box;
    QTreeView* list = nullptr;
    QFileInfo folder, file;

    explicit ShownSaveDialog(const QString& title = QStringLiteral("Raporu Kaydet")) {
        const QDir dir(testing_support::tempDir());
        dir.mkdir(QStringLiteral("Raporlar"));
        QFile f(dir.filePath(QStringLiteral("rapor.txt")));
        f.open(QIODevice::WriteOnly);
        f.write("Gerilim Düşümü Raporu\r\n");
        f.close();
        folder = QFileInfo(dir.filePath(QStringLiteral("Raporlar")));
        file = QFileInfo(dir.filePath(QStringLiteral("rapor.txt")));
        box = ui::makeSaveDialog({title, QStringLiteral("Yazı Dosyası (*.txt) | *.txt"), QStringLiteral("rapor")});
        auto* files = box->findChild<QFileSystemModel*>();
        QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
        box->setDirectory(dir);
        box->show();
        if (loaded.isEmpty())
            loaded.wait(5000);
        testing_support::processEvents();
        list = box->findChild<QTreeView*>(QStringLiteral("treeView"));
    }

    QStringList row(const QString& name) const {
        const QAbstractItemModel* m = list->model();
        for (int r = 0; r < m->rowCount(list->rootIndex()); ++r)
            if (m->index(r, 0, list->rootIndex()).data().toString() == name) {
                QStringList cells;
                for (int c = 0; c < m->columnCount(list->rootIndex()); ++c)
                    cells << m->index(r, c, list->rootIndex()).data().toString();
                return cells;
            }
        return {};
    }
};

} // namespace

// The dialog is the program's own, not the desktop's, and its list speaks
// Turkish: a folder's type, a file's size and every date, whatever the
// desktop's language.
TEST(ToolkitTurkish, TheSaveDialogListsFilesInTurkish) {
    ASSERT_TRUE(platform::InstallToolkitTurkish());
    ShownSaveDialog d;
    ASSERT_NE(d.list, nullptr);
    EXPECT_TRUE(d.box->testOption(QFileDialog::DontUseNativeDialog));
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    struct Row {
        QFileInfo entry;
        QString size, type;
    };
    const Row rows[] = {
        {d.folder, QString(), QStringLiteral("Klasör")},
        {d.file, turkish.formattedDataSize(d.file.size()), QString()},
    };
    for (const Row& r : rows) {
        const QStringList cells = d.row(r.entry.fileName());
        ASSERT_EQ(cells.size(), 4) << r.entry.fileName().toStdString();
        EXPECT_EQ(cells[1], r.size);
        if (!r.type.isEmpty()) {
            EXPECT_EQ(cells[2], r.type);
        }
        EXPECT_EQ(cells[3], turkish.toString(r.entry.lastModified(), QLocale::ShortFormat));
    }
    EXPECT_EQ(d.row(d.file.fileName())[1], QStringLiteral("27 bayt"));
}

// Every heading and every entry of the size, type and date columns stands
// whole: "Değiştirilme Tarihi" is not clipped, nor a date cut short.
TEST(ToolkitTurkish, TheSaveDialogsColumnsHoldTheirHeadingsAndEntries) {
    ASSERT_TRUE(platform::InstallToolkitTurkish());
    ShownSaveDialog d;
    ASSERT_NE(d.list, nullptr);
    const QHeaderView* header = d.list->header();
    EXPECT_EQ(d.list->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Değiştirilme Tarihi"));
    const QAbstractItemModel* m = d.list->model();
    // All the columns show: the list is not narrower than they are together.
    EXPECT_LE(header->length(), d.list->viewport()->width());
    for (int column = 1; column <= 3; ++column) {
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
        for (int r = 0; r < m->rowCount(d.list->rootIndex()); ++r) {
            const QString text = m->index(r, column, d.list->rootIndex()).data().toString();
            // The text and the view's margins around it.
            EXPECT_GE(header->sectionSize(column), d.list->fontMetrics().horizontalAdvance(text) + 6)
                << text.toStdString();
        }
    }
}

// The question before an existing file is replaced carries the dialog's
// title, and is wide enough to show all of it in a caption bar: the title in
// bold beside the window's icon and its three buttons, each as wide as the
// bar is high. "No" leaves the dialog open.
TEST(ToolkitTurkish, TheOverwriteQuestionHoldsItsWholeTitle) {
    ASSERT_TRUE(platform::InstallToolkitTurkish());
    const QString title = QStringLiteral("Raporu Kaydedeceğiniz Yeri Seçiniz");
    ShownSaveDialog d(title);
    d.box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(d.file.fileName());
    struct Seen {
        QString title, text;
        QFont font;
        int width = 0;
    };
    std::optional<Seen> seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* question = qobject_cast<QMessageBox*>(w); question && question->isVisible()) {
                seen = Seen{question->windowTitle(), question->text(), question->font(), question->width()};
                question->button(QMessageBox::No)->click();
            }
    });
    answer.start(10);
    d.box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    answer.stop();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, title);
    EXPECT_TRUE(seen->text.startsWith(QStringLiteral("rapor.txt zaten var."))) << seen->text.toStdString();
    QFont bold = seen->font;
    bold.setBold(true);
    const int bar = ui::Form::desktopFrame().top();
    EXPECT_GE(seen->width, QFontMetrics(bold).horizontalAdvance(title) + 4 * bar);
    EXPECT_TRUE(d.box->isVisible());
}

// The toolkit's Turkish default language leaves the program's numbers as
// they are: written by its own functions, with the user's decimal symbol.
TEST(ToolkitTurkish, NumbersKeepTheirOwnDecimalSymbol) {
    ASSERT_TRUE(platform::InstallToolkitTurkish());
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    platform::ApplyNumberSymbols();
    EXPECT_EQ(ui::Txt(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(ui::Num(QStringLiteral("2.5")), 2.5);
    // With no symbol stored, the desktop's own, not the toolkit's language.
    QFile::remove(platform::SettingsFilePath(platform::kAppName));
    EXPECT_EQ(platform::DecimalSymbol(), QLocale::system().decimalPoint());
}
