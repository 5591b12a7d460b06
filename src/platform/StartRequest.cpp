/*
 * Turns the arguments and activation token of a start into one line of JSON and back; `decoded`
 * gives either a complete request or none.
 */
#include "platform/StartRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

StartRequest StartRequest::ofThisStart(const QStringList &arguments)
{
    QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        token = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    // The first argument is the program itself: {"app", "--x"} leaves {"--x"}.
    return {.arguments = arguments.mid(1), .activationToken = token};
}

QByteArray StartRequest::encoded() const
{
    QJsonObject request{{u"arguments"_s, QJsonArray::fromStringList(arguments)}};
    if (!activationToken.isEmpty())
        request.insert(u"activationToken"_s, activationToken);
    // JSON escapes line breaks inside texts, so this newline is the only one and marks the end.
    return QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<StartRequest> StartRequest::decoded(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    const QJsonValue arguments = document.object().value(u"arguments"_s);
    const QJsonValue token = document.object().value(u"activationToken"_s);
    // Malformed JSON gives an empty object and fails here too. A token may be absent, as `encoded`
    // omits an empty one, but not a number or null.
    if (!arguments.isArray() || !(token.isString() || token.isUndefined()))
        return std::nullopt;
    StartRequest request{.activationToken = token.toString()};
    for (const auto &argument : arguments.toArray()) {
        if (!argument.isString())
            return std::nullopt;
        request.arguments.append(argument.toString());
    }
    return request;
}
