/*
 * Splits a packed colour into its three channels and joins them again, as a number or as
 * hexadecimal text.
 */
#include "services/RGBConversions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr unsigned FULL = 0xFF;
}

QString RGBConversions::uintToRGBHex(unsigned colour)
{
    RGBConversions channels;
    channels.setByHex(colour);
    return channels.getRGBHex();
}

void RGBConversions::setByHex(unsigned colour)
{
    // The masks drop everything above the lowest 24 bits.
    r = (colour >> 16) & FULL;
    g = (colour >> 8) & FULL;
    b = colour & FULL;
}

unsigned RGBConversions::getUint() const
{
    return (r << 16) + (g << 8) + b;
}

QString RGBConversions::getRGBHex() const
{
    // A channel above 255 is written as "ff", so the text keeps its six digits.
    return QString::asprintf("%02x%02x%02x", std::min(r, FULL), std::min(g, FULL), std::min(b, FULL));
}

QString RGBConversions::getOctalString() const
{
    return u"0x"_s + getRGBHex();
}
