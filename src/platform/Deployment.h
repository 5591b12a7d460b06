#pragma once

#include <QString>

#include <optional>

/// The addresses and codes of one deployment. The members are named as the keys of a configuration file.
struct Deployment {
    QString BASE_URL;
    QString MOBILE_SECRET;
    QString BASE_HELP_URL;
    QString FEEDBACK_ADDRESS;
    QString APPSTORE_REVIEW;
    QString QL_REVIEW;
    QString QL_SURVEYS;
    QString EVERNOTE_HOST;
    QString EVERNOTE_CONSUMER_KEY;
    QString EVERNOTE_CONSUMER_SECRET;
    QString EVERNOTE_CALLBACK;

    [[nodiscard]] static Deployment ofBuild();
    /// The build's values, overridden by the `KEY=value` lines of a file; none when it cannot be read as such.
    [[nodiscard]] static std::optional<Deployment> fromFile(const QString &path);
};
