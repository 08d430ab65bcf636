#pragma once
#include <QString>
#include <QUrl>
#include <functional>

// The mail link: a "mailto:" URI handed to the desktop, which starts the
// user's mail program with a new message to the address.
namespace platform {

QUrl MailtoUri(const QString& address);
void OpenMailLink(const QString& address);

// How a link is handed to the desktop; tests install their own to see the
// link without starting a program. An empty function restores the desktop's.
using UrlOpener = std::function<void(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

} // namespace platform
