/*
 * Builds a mailto link from the chosen kind, the version and the device, and hands it to the
 * platform to open. The subject is part of each mail, while the error log goes along only with a
 * problem report.
 */
#include "views/settings/pages/FeedbackPages.h"

#include "enum/Constants.h"

#include <QMetaEnum>

using namespace Qt::StringLiterals;

namespace {

constexpr int RULE_LENGTH = 68;

/// In a mail link, every line has to end in CR LF.
QByteArray mailField(QString text)
{
    // Existing CR LF pairs are first reduced to LF, or the second step would turn them into CR CR
    // LF. Either form of line end leaves here as %0D%0A.
    return QUrl::toPercentEncoding(text.replace("\r\n"_L1, "\n"_L1).replace(u'\n', "\r\n"_L1));
}

} // namespace

QString FeedbackPages::strVersion()
{
    return AppConstants::versionText();
}

QString FeedbackPages::versionHistory()
{
    return u"Version 3.1.1: (current)\n"
           "-Fixes for weeks that start on Monday\n"
           "\n"
           "Version 3.0.1:\n"
           "-Fixed a freeze in 3.0.0\n"
           "\n"
           "Version 3.0.0:\n"
           "-Reorder your rituals\n"
           "-Start the week on Monday or Sunday\n"
           "-Change the address for the nightly report emails\n"
           "-All-new help\n"
           "-Interface changes and fixes\n"
           "\n"
           "Version 2.5.0:\n"
           "-Export a month's results to Evernote\n"
           "-Fixes"_s;
}

void FeedbackPages::giveFeedback()
{
    const Platform &platform = context().platform;
    // The "@" is exempt from the encoding, so the address stays readable as one.
    QByteArray link = "mailto:" + QUrl::toPercentEncoding(platform.deployment.FEEDBACK_ADDRESS, "@") +
                      "?subject=" + mailField(subject());
    // The choice to include logs may still be set from an earlier kind, so the kind is checked
    // too.
    if (_kind == Problem && _includeErrorLogs)
        link += "&body=" + mailField(logReport());
    // The link is percent-encoded by now, and `fromEncoded` takes it as such.
    platform.links->open(QUrl::fromEncoded(link));
}

void FeedbackPages::rateApp()
{
    const Platform &platform = context().platform;
    platform.links->open(QUrl(platform.deployment.APPSTORE_REVIEW));
}

QString FeedbackPages::subject() const
{
    // The enumerator's own spelling becomes the first word of the subject, so renaming one changes
    // the mail.
    const QLatin1StringView word(QMetaEnum::fromType<Kind>().valueToKey(_kind));
    return u"%1 for %2 [Device info:%3]"_s.arg(word, strVersion(), context().platform.device.operatingSystem);
}

QString FeedbackPages::logReport() const
{
    return u"\nPlease Add a Description of your problem ABOVE this line.\n"_s + QString(RULE_LENGTH, u'=') +
           u"\nError Log Contents (May be helpful for tracking down your problem):\n"_s +
           mobile().utils.errorLogsContents().value_or(u"[E433] Venst Problem"_s);
}
