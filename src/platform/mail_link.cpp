#include "platform/mail_link.h"

#include <QDesktopServices>

namespace platform {
namespace {

UrlOpener& opener() {
    static UrlOpener o;
    return o;
}

} // namespace

QUrl MailtoUri(const QString& address) { return QUrl(QStringLiteral("mailto:") + address); }

void OpenMailLink(const QString& address) {
    const QUrl uri = MailtoUri(address);
    // Whether a mail program started is not the program's concern.
    if (opener())
        opener()(uri);
    else
        QDesktopServices::openUrl(uri);
}

void SetUrlOpener(UrlOpener o) { opener() = std::move(o); }

} // namespace platform
