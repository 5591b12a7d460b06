#pragma once

#include "views/settings/pages/SettingsPage.h"

/// The feedback page and the about page. They store nothing, and only open links outside the app.
class FeedbackPages : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen owns its pages")
    Q_PROPERTY(Kind kind MEMBER _kind NOTIFY changed)
    /// Counts only for a problem.
    Q_PROPERTY(bool includeErrorLogs MEMBER _includeErrorLogs NOTIFY changed)
    Q_PROPERTY(QString strVersion READ strVersion CONSTANT)
    Q_PROPERTY(QString versionHistory READ versionHistory CONSTANT)
    Q_PROPERTY(QString operatingSystem READ operatingSystem CONSTANT)

public:
    /// Named as the subject of the mail names them.
    enum Kind { Feedback, Problem, Suggestion, Comment };
    Q_ENUM(Kind)

    using SettingsPage::SettingsPage;

    [[nodiscard]] static QString strVersion();
    [[nodiscard]] static QString versionHistory();
    [[nodiscard]] QString operatingSystem() const { return context().platform.device.operatingSystem.toLower(); }

    /// Opens a mail to the maker in the device's mail program.
    Q_INVOKABLE void giveFeedback();
    Q_INVOKABLE void rateApp();

signals:
    void changed();

private:
    [[nodiscard]] QString subject() const;
    [[nodiscard]] QString logReport() const;

    Kind _kind = Feedback;
    bool _includeErrorLogs = false;
};
