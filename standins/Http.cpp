#include "standins/Http.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace standin {

Response plainText(int status, const QString &text)
{
    return {status, text.toUtf8(), "text/plain; charset=utf-8"};
}

Response htmlPage(const QString &title, const QString &bodyHtml, int status)
{
    // The empty icon keeps a browser's request for one out of the request log.
    const QString page = uR"(<!DOCTYPE html>
<html lang="en"><head><title>%1</title><link rel="icon" href="data:,">
<meta name="viewport" content="width=device-width, initial-scale=1"></head>
<body style="margin:20px; font:16px sans-serif"><h1 style="font-size:22px">%1</h1>%2</body></html>
)"_s.arg(title, bodyHtml);
    return {status, page.toUtf8(), "text/html; charset=utf-8"};
}

QString randomCode()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace standin
