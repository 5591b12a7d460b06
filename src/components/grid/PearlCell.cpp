#include "components/grid/PearlCell.h"

#include "components/TargetRings.h"
#include "components/Viewport.h"

QUrl PearlCell::picture() const
{
    return assetUrl(_grid->pictureOf(_grid->lookAt(_row, _position)));
}

QUrl PearlCell::rings() const
{
    return TargetRings::urlOf(_grid->lookAt(_row, _position).rings, static_cast<int>(height()));
}
