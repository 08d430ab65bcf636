#pragma once
#include <QColor>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A web server on 127.0.0.1 for the browser tests. "/" is a home page whose
// first form sends its field "sWord" to "/search"; "/favicon.ico" is not
// found; every other address gives a result page with an orange background.
// It records the request targets (path and query, as sent).
class LocalPageServer : public QObject {
public:
    LocalPageServer() {
        server_.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QStringList requests;  // without "/favicon.ico"

    static constexpr QRgb kResultColour = 0xFFFF8000;

private:
    void serve(QTcpSocket* s) {
        QByteArray& buffer = pending_[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        pending_.remove(s);
        const QString target = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
        QByteArray status = "200 OK", body;
        if (target == QLatin1String("/favicon.ico")) {
            status = "404 Not Found";
        } else {
            requests << target;
            body = target == QLatin1String("/")
                       ? "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Ana Sayfa</title></head><body>"
                         "<form action=\"/search\" method=\"get\"><input type=\"text\" name=\"sWord\"></form>"
                         "<form action=\"/second\" method=\"get\"><input type=\"text\" name=\"sWord\"></form>"
                         "</body></html>"
                       : "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sonuç</title></head>"
                         "<body style=\"background:#ff8000;font-family:sans-serif\"><h1>Katalog sayfası</h1>"
                         "<p>Yerel deneme sunucusu</p></body></html>";
        }
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
};
