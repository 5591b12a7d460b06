/*
 * Turns a day value, a style, a cell size and a density class into the path of a picture. The
 * style picks a shape and the size picks a folder, each from a table with a fallback for values it
 * does not list.
 */
#include "models/PearlImages.h"

#include "enum/Constants.h"
#include "records/Lookup.h"
#include "records/WeekValue.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Style {
    QLatin1StringView shape;
    double aspect;
};

// Styles count from 1, so style 2 is the entry at index 1.
constexpr std::array<Style, PearlImages::STYLE_COUNT> STYLES{{
    {"Pearl"_L1, 1},
    {"Chain"_L1, 0.8},
    {"Check"_L1, 0.8},
    {"Ex"_L1, 1},
    {"Smiley"_L1, 1},
    {"Thumb"_L1, 1},
    {"Music"_L1, 1},
    {"Bell"_L1, 1},
    {"Dragon"_L1, 1},
    {"Flower"_L1, 1},
    {"Sun"_L1, 1},
}};

/// The picture sizes that serve one cell size on low, medium and high densities.
struct Folders {
    int cellSize;
    int low;
    int medium;
    int high;
};

// Serves cells of 40 and every size missing from the table below.
constexpr Folders ANY_OTHER_SIZE{40, 40, 60, 80};
constexpr std::array<Folders, 5> FOLDERS{
    {{20, 20, 30, 40}, {30, 30, 40, 60}, {50, 50, 50, 50}, {60, 60, 80, 80}, {80, 80, 80, 80}}};

bool isStyle(int style)
{
    return style >= 1 && style <= PearlImages::STYLE_COUNT;
}

int folderOf(int cellSize, int dpiBucket)
{
    const Folders *listed = findBy(FOLDERS, &Folders::cellSize, cellSize);
    const Folders &folders = listed ? *listed : ANY_OTHER_SIZE;
    // Any class other than 2 or 3 counts as low, including the 0 held before the device is
    // measured.
    return dpiBucket == 3 ? folders.high : dpiBucket == 2 ? folders.medium : folders.low;
}

} // namespace

std::optional<double> PearlImages::aspectOf(int style)
{
    return isStyle(style) ? std::optional(STYLES[style - 1].aspect) : std::nullopt;
}

QString PearlImages::path(int value, int style, int cellSize, int dpiBucket)
{
    if (value == HEADER)
        return Constants::PEARL_DIR + u"PNG/header30.png"_s;
    const auto pearl = static_cast<Pearl>(value);
    if (pearl != Pearl::Gold && pearl != Pearl::Blue)
        return {};
    // A gold pearl of style 2 in a cell of 40 at class 2 ends in "PNG/60/GoldChain.png". An
    // unknown style is drawn with the first shape.
    return u"%1PNG/%2/%3%4.png"_s.arg(Constants::PEARL_DIR, QString::number(folderOf(cellSize, dpiBucket)),
                                      pearl == Pearl::Gold ? "Gold"_L1 : "Blue"_L1,
                                      STYLES[isStyle(style) ? style - 1 : 0].shape);
}
