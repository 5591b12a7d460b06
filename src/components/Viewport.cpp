/*
 * Answers layouts from the application data and the soft keyboard, and passes changes of either on
 * as one signal. A feature picture's file and its size rest on the same choice, so both calls need
 * the same two sizes to agree.
 */
#include "components/Viewport.h"

#include "enum/Constants.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRectF>

using namespace Qt::StringLiterals;

namespace {
constexpr int SMALL_FEATURE = 250;
constexpr int LARGE_FEATURE = 600;
constexpr int FEATURE_MARGIN = 60;
} // namespace

QUrl assetUrl(const QString &path)
{
    return path.isEmpty() ? QUrl() : QUrl(u"qrc:/"_s + path);
}

Viewport::Viewport()
{
    connect(&_app, &ApplicationDataModel::displayChanged, this, &Viewport::changed);
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, &Viewport::changed);
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &Viewport::changed);
}

int Viewport::height() const
{
    const QInputMethod *keyboard = QGuiApplication::inputMethod();
    return _app.screenHeight - (keyboard->isVisible() ? qRound(keyboard->keyboardRectangle().height()) : 0);
}

QUrl Viewport::featurePicture(const QString &stem, int smallSize, int largeSize) const
{
    return assetUrl(u"%1%2-%3-%4.jpg"_s.arg(Constants::FEATURES_DIR, stem,
                                            takesLarge(smallSize, largeSize) ? "large"_L1 : "small"_L1,
                                            QString::number(densityClass())));
}

int Viewport::featureSize(int smallSize, int largeSize) const
{
    // The constants step in just when both sizes are 0, since a single given size is the one
    // taken.
    const int size = takesLarge(smallSize, largeSize) ? (largeSize ? largeSize : LARGE_FEATURE)
                                                      : (smallSize ? smallSize : SMALL_FEATURE);
    const int room = _app.portraitMode ? _app.screenWidth : _app.screenHeight;
    // With 320 of room, 600 shrinks to 260, while 250 stays, as 190 fits.
    return size - FEATURE_MARGIN > room ? room - FEATURE_MARGIN : size;
}

bool Viewport::takesLarge(int smallSize, int largeSize) const
{
    // With both sizes or neither, the device decides; otherwise the one that exists wins, so 250
    // and 0 give small on a tablet too.
    return (smallSize == 0) == (largeSize == 0) ? tabletMode() : largeSize != 0;
}
