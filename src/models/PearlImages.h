#pragma once

#include <QString>

#include <optional>

/// The eleven pearl styles, and where their pictures lie.
namespace PearlImages {
inline constexpr int STYLE_COUNT = 11;
inline constexpr int DEFAULT_STYLE = 2;
/// The day value of a category's header row, beside those of `Pearl`.
inline constexpr int HEADER = -1;
/// The cell size at which the styles are offered.
inline constexpr int SAMPLE_SIZE = 40;

/// Height over width; none for an unknown style.
[[nodiscard]] std::optional<double> aspectOf(int style);
/// Empty for a day without a pearl.
[[nodiscard]] QString path(int value, int style, int cellSize, int dpiBucket);
} // namespace PearlImages
