#pragma once

#include <QMap>
#include <QStringList>

namespace standin {

using Fields = QMap<QString, QString>;

/// One request as it arrived.
struct Request {
    QString method;
    QString path;         ///< Decoded and relative to the base address: "sync/start", "goals/KEY.xml".
    QStringList segments; ///< The path's parts; a slash inside a key does not divide them.
    QByteArray query;     ///< Still encoded, in the order sent.
    Fields fields;        ///< Decoded, from the query of a GET and from the form body otherwise.
    QByteArray contentType;
    QByteArray body;
    QString session;     ///< The value of the session cookie.
    QString call;        ///< The name of the Thrift call in the body, if there is one.
    bool reused = false; ///< It came on a connection that had carried an earlier request.

    [[nodiscard]] bool is(QStringView wantedMethod, QStringView wantedPath) const
    {
        return method == wantedMethod && path == wantedPath;
    }
};

namespace Status {
inline constexpr int Ok = 200;
inline constexpr int Found = 302;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int InternalError = 500;
inline constexpr int Unavailable = 503;
} // namespace Status

inline constexpr char SessionCookie[] = "session";
inline constexpr char ThriftContentType[] = "application/x-thrift";

/// An answer, and how much of it reaches the client.
struct Response {
    enum class Delivery {
        Whole,
        CutOff,   ///< The head and half of the body, and then the connection closes.
        Dropped,  ///< Not a byte: the connection closes.
        Trickled, ///< The head at once, and then the body one byte at a time, each a while after the last.
        Never,
    };

    int status = Status::Ok;
    QByteArray body = {};
    QByteArray contentType = "text/xml; charset=utf-8";
    QMap<QByteArray, QByteArray> headers = {};
    Delivery delivery = Delivery::Whole;
};

Response plainText(int status, const QString &text);
Response htmlPage(const QString &title, const QString &bodyHtml, int status = Status::Ok);

/// 32 hexadecimal digits that cannot be guessed.
QString randomCode();

} // namespace standin
