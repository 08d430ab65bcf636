// Saves a picture of one window as the user would see it, for reviewing
// layouts: korvalis_shot FORM OUT.png [TAB]
#include "platform/settings_store.h"
#include "ui/registry.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // the web engine, loaded later, needs it
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvalis_shot FORM OUT.png [TAB]\n");
        return 2;
    }
    platform::ApplyNumberSymbols();
    ui::Form* f = ui::Registry::get(QString::fromLocal8Bit(argv[1]));
    if (!f) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    f->showWindow();
    if (argc > 3)
        if (auto* tabs = f->findChild<QTabWidget*>(QStringLiteral("SSTab1")))
            tabs->setCurrentIndex(QString::fromLocal8Bit(argv[3]).toInt());
    const QString out = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(300, [&] {
        f->grab().save(out);
        app.quit();
    });
    return app.exec();
}
