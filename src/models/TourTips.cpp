/*
 * Opens and closes help tours by id and works out the place of their tip at the right edge of the
 * screen.
 */
#include "models/TourTips.h"

#include "models/ApplicationDataModel.h"

namespace {
constexpr int NARROWEST_ON_TABLET = 375;
}

TourTips::TourTips(const ApplicationDataModel &app) : _app(app)
{
    connect(&app, &ApplicationDataModel::displayChanged, this, &TourTips::placed);
}

void TourTips::toggle(int id)
{
    // Read before close(), which resets the open id.
    const bool wasOpen = id == _openId;
    close();
    const Tour tour = Tour::withId(id);
    if (wasOpen || tour.titles.isEmpty())
        return;
    _tour = tour;
    _openId = id;
    emit changed();
}

void TourTips::close()
{
    if (std::exchange(_openId, Tour::NONE) != Tour::NONE)
        emit changed();
}

int TourTips::x() const
{
    return _app.screenWidth - width();
}

int TourTips::width() const
{
    // A tablet 1024 wide gives 512, and one 700 wide gives 375 rather than 350.
    return _app.tabletMode ? std::max(NARROWEST_ON_TABLET, _app.screenWidth / 2) : _app.screenWidth;
}
