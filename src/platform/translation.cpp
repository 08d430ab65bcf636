/*
 * Makes Turkish the toolkit's default locale, then loads its Turkish translation from the
 * toolkit's translations folder and installs it under the application object.
 */
#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool InstallToolkitTurkish() {
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto* t = new QTranslator(QCoreApplication::instance());
    // A failed load leaves the default locale Turkish but keeps the static pointer null, so a
    // later call tries the load again.
    if (!t->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

} // namespace platform
