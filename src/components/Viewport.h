#pragma once

#include "models/MobileAppDataModel.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The address under which layouts find a file of the "assets" folder; empty for an empty path.
[[nodiscard]] QUrl assetUrl(const QString &path);

/// What every layout may know about the device and the chosen look.
class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool tabletMode READ tabletMode CONSTANT)
    Q_PROPERTY(bool iosLook READ iosLook CONSTANT)
    Q_PROPERTY(int densityClass READ densityClass CONSTANT)
    Q_PROPERTY(int goalWidth READ goalWidth CONSTANT)
    Q_PROPERTY(int pearlSizeWeek READ pearlSizeWeek CONSTANT)
    Q_PROPERTY(int pearlSizeMonth READ pearlSizeMonth CONSTANT)
    Q_PROPERTY(double pearlAspectRatio READ pearlAspectRatio NOTIFY changed)
    Q_PROPERTY(bool portraitMode READ portraitMode NOTIFY changed)
    Q_PROPERTY(int width READ width NOTIFY changed)
    /// Without the room that the soft keyboard takes.
    Q_PROPERTY(int height READ height NOTIFY changed)
    Q_PROPERTY(Alerts *alerts READ alerts CONSTANT)
    Q_PROPERTY(TourTips *tourTips READ tourTips CONSTANT)

public:
    Viewport();

    [[nodiscard]] bool tabletMode() const { return _app.tabletMode; }
    [[nodiscard]] bool iosLook() const { return _mobile.getCurrentDevice() == MobileAppDataModel::IOS; }
    [[nodiscard]] int densityClass() const { return _app.densityClass(); }
    [[nodiscard]] static int goalWidth() { return ApplicationDataModel::goalWidth; }
    [[nodiscard]] int pearlSizeWeek() const { return _app.pearlSizeWeek; }
    [[nodiscard]] int pearlSizeMonth() const { return _app.pearlSizeMonth; }
    [[nodiscard]] double pearlAspectRatio() const { return _app.pearlAspectRatio(); }
    [[nodiscard]] bool portraitMode() const { return _app.portraitMode; }
    [[nodiscard]] int width() const { return _app.screenWidth; }
    [[nodiscard]] int height() const;
    [[nodiscard]] Alerts *alerts() const { return &_mobile.alerts; }
    [[nodiscard]] TourTips *tourTips() const { return &_mobile.tourTips; }

    /// The file of a feature picture that suits the device. A size of 0 means that there is no picture of that size.
    Q_INVOKABLE QUrl featurePicture(const QString &stem, int smallSize, int largeSize) const;
    /// The most room that such a picture takes.
    Q_INVOKABLE int featureSize(int smallSize, int largeSize) const;

    /// The user has closed the log of steps.
    Q_INVOKABLE void endVerboseUI() { _app.bVerboseUI = false; }

signals:
    void changed();

private:
    [[nodiscard]] bool takesLarge(int smallSize, int largeSize) const;

    ApplicationDataModel &_app = ApplicationDataModel::getInstance();
    MobileAppDataModel &_mobile = MobileAppDataModel::getInstance();
};
