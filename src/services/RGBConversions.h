#pragma once

#include <QString>

/// A colour as three channels, with its hexadecimal forms.
struct RGBConversions {
    unsigned r = 0;
    unsigned g = 0;
    unsigned b = 0;

    [[nodiscard]] static QString uintToRGBHex(unsigned colour);

    /// Takes the channels of 0xRRGGBB.
    void setByHex(unsigned colour);
    [[nodiscard]] unsigned getUint() const;
    /// Six lower-case digits.
    [[nodiscard]] QString getRGBHex() const;
    /// The same behind "0x".
    [[nodiscard]] QString getOctalString() const;
};
