#pragma once

#include "views/settings/pages/SettingsPage.h"

#include <QUrl>

/// The pages for the pearl style, the first day of the week and the sounds.
class DisplayPages : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen owns its pages")
    /// The styles in the order of their numbers, each with a `name`, an `ntype` and a `picture`.
    Q_PROPERTY(QVariantList selectPearlList READ selectPearlList CONSTANT)
    /// An index into `selectPearlList`.
    Q_PROPERTY(int selectedPearl READ selectedPearl NOTIFY changed)
    Q_PROPERTY(bool mondayStart READ mondayStart NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)

public:
    explicit DisplayPages(const Context &context);

    [[nodiscard]] QVariantList selectPearlList() const;
    [[nodiscard]] int selectedPearl() const;
    [[nodiscard]] bool mondayStart() const { return app().bStartWeekMonday(); }
    [[nodiscard]] bool muted() const { return app().bMuteSounds; }

    Q_INVOKABLE void selectPearl(int index);
    /// Converts the stored weeks to the new first day, and tells the server.
    Q_INVOKABLE void setMondayStart(bool monday);
    Q_INVOKABLE void setMuted(bool muted);

signals:
    void changed();
};
