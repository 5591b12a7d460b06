/*
 * Declares a screen that only informs: it offers QML a text and two widths, and opens two
 * addresses taken from the deployment through the platform's links.
 */
#pragma once

#include "navigation/Screen.h"

/// Presents the maker's survey product, with two links.
class ViewQuillonSurveys : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QString info READ info CONSTANT)
    Q_PROPERTY(double panelWidth READ panelWidth NOTIFY widthsChanged)
    Q_PROPERTY(double promoWidth READ promoWidth NOTIFY widthsChanged)

public:
    explicit ViewQuillonSurveys(const ScreenSetup &setup);

    // Read through a CONSTANT property, so QML does not expect it to change while the screen
    // lives.
    [[nodiscard]] QString info() const;
    [[nodiscard]] double panelWidth() const;
    [[nodiscard]] double promoWidth() const;

    Q_INVOKABLE void openStorePage() { context().platform.links->open(QUrl(deployment().QL_REVIEW)); }
    Q_INVOKABLE void openWebSite() { context().platform.links->open(QUrl(deployment().QL_SURVEYS)); }

signals:
    // Announces both widths at once, since they depend on the same screen width.
    void widthsChanged();

private:
    [[nodiscard]] const Deployment &deployment() const { return context().platform.deployment; }
};
