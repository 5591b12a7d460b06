/*
 * Holds the display settings and derives the picture sizes from them. fitToDevice() sets the
 * density class and the pearl sizes, which getPearl() then combines with the chosen style into a
 * picture path. Changes of size or style end in displayChanged().
 */
#include "models/ApplicationDataModel.h"

#include "platform/Platform.h"

namespace {

constexpr int MEDIUM_DENSITY_FROM = 200;
constexpr int HIGH_DENSITY_FROM = 280;
constexpr double TABLET_FROM = 3.6;
constexpr int LARGE_PEARL = 80;
constexpr int MEDIUM_PEARL = 60;
constexpr int SMALL_PEARL = 40;
constexpr int PHONE_MONTH_PEARL = 30;

// The result never falls below the small pearl, even where a cell is narrower.
int largestPearlWithin(int room)
{
    const int cell = room / DAYS_PER_WEEK;
    return cell >= LARGE_PEARL ? LARGE_PEARL : cell >= MEDIUM_PEARL ? MEDIUM_PEARL : SMALL_PEARL;
}

} // namespace

ApplicationDataModel::ApplicationDataModel(Platform &platform)
    : RecordKeys(*platform.accounts, platform.random), SyncFeedback(*platform.clock), _platform(platform),
      _dateDealings(*platform.clock)
{
    // Goes through the setter so that the aspect ratio matches the style from the start.
    setPearlType(PearlImages::DEFAULT_STYLE);
}

void ApplicationDataModel::initDataModel()
{
    _dateDealings.getTodayVO();
}

void ApplicationDataModel::setStartWeekMonday(bool monday)
{
    // An unchanged choice must not replace the helper, which would move the current date back to
    // today.
    if (monday == bStartWeekMonday())
        return;
    _dateDealings = DateDealings(*_platform.clock, monday);
    initDataModel();
}

void ApplicationDataModel::setPearlType(int style)
{
    _pearlType = style;
    // An unknown style has no aspect ratio, so the previous one stays.
    _pearlAspectRatio = PearlImages::aspectOf(style).value_or(_pearlAspectRatio);
    emit displayChanged();
}

QString ApplicationDataModel::getPearl(int value, bool week, int styleOverride) const
{
    if (styleOverride != 0)
        return PearlImages::path(value, styleOverride, PearlImages::SAMPLE_SIZE, dpiBucket);
    return PearlImages::path(value, _pearlType, week ? pearlSizeWeek : pearlSizeMonth, dpiBucket);
}

void ApplicationDataModel::fitToDevice(QSize size, int dpi)
{
    dpiBucket = dpi >= HIGH_DENSITY_FROM ? 3 : dpi >= MEDIUM_DENSITY_FROM ? 2 : 1;
    // The longer side in inches decides: 1280 pixels at 320 dpi make 4 inches, which counts as a
    // tablet.
    tabletMode = std::max(size.width(), size.height()) / double(dpi) >= TABLET_FROM;

    // The shorter side decides, so that the grid fits however the device is held.
    const int room = std::min(size.width(), size.height());
    // The goal column takes its width from the week grid only. With a short side of 600, the week
    // has 425 left, or 60 a day, and gets medium pearls. The month could hold large ones at 85 a
    // day, but follows the week's medium size.
    pearlSizeWeek = tabletMode ? largestPearlWithin(room - goalWidth) : SMALL_PEARL;
    if (!tabletMode)
        pearlSizeMonth = PHONE_MONTH_PEARL;
    else
        pearlSizeMonth = pearlSizeWeek == MEDIUM_PEARL ? MEDIUM_PEARL : largestPearlWithin(room);
    // Comes last because it emits displayChanged(), and listeners should find the new pearl sizes.
    setScreenSize(size);
}

void ApplicationDataModel::setScreenSize(QSize size)
{
    screenWidth = size.width();
    screenHeight = size.height();
    portraitMode = screenHeight > screenWidth;
    emit displayChanged();
}

int ApplicationDataModel::densityClass() const
{
    return dpiBucket == 3 ? 320 : dpiBucket == 2 ? 240 : 160;
}

void ApplicationDataModel::play(Sound sound) const
{
    if (!bMuteSounds)
        _platform.sound->play(sound);
}
