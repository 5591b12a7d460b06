/*
 * Puts a deployment together from the values built in and, where a file is given, the overrides
 * read from it. `fromFile` collects the lines by key, and `overriddenBy` picks the known keys from
 * them, so an unknown key has no effect.
 */
#include "platform/Deployment.h"

#include "BuildValues.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

Deployment overriddenBy(const QHash<QString, QString> &overrides)
{
// One name serves as the member, the key in the file and the constant of the build, so the three
// must be spelled alike.
#define VALUE(KEY) .KEY = overrides.value(QStringLiteral(#KEY), QString::fromUtf8(BuildValues::KEY))
    Deployment deployment{
        VALUE(BASE_URL),
        VALUE(MOBILE_SECRET),
        VALUE(BASE_HELP_URL),
        VALUE(FEEDBACK_ADDRESS),
        VALUE(APPSTORE_REVIEW),
        VALUE(QL_REVIEW),
        VALUE(QL_SURVEYS),
        VALUE(EVERNOTE_HOST),
        VALUE(EVERNOTE_CONSUMER_KEY),
        VALUE(EVERNOTE_CONSUMER_SECRET),
        VALUE(EVERNOTE_CALLBACK),
    };
#undef VALUE
    // Added after the overrides, so that an address from a file gets its closing slash too.
    if (!deployment.BASE_URL.endsWith(u'/'))
        deployment.BASE_URL += u'/';
    return deployment;
}

QString unquoted(const QString &value)
{
    // A lone quotation mark is both start and end of its text; the size test keeps it as it is.
    const bool quoted = value.size() > 1 && value.startsWith(u'"') && value.endsWith(u'"');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

} // namespace

Deployment Deployment::ofBuild()
{
    return overriddenBy({});
}

std::optional<Deployment> Deployment::fromFile(const QString &path)
{
    // Not QSettings, which takes the commas, semicolons and backslashes of an address or a secret for syntax.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QHash<QString, QString> overrides;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line == u"[General]")
            continue;
        // One line that is neither a comment nor an assignment refuses the whole file, not just
        // itself.
        if (!line.contains(u'='))
            return std::nullopt;
        // Only the first "=" divides the line: `KEY="a=b"` gives a=b. If a key comes twice, the
        // later line wins.
        overrides.insert(line.section(u'=', 0, 0).trimmed(), unquoted(line.section(u'=', 1).trimmed()));
    }
    return overriddenBy(overrides);
}
