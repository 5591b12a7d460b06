#pragma once

#include <QString>

/// Finds a function of one of the program's own modules: parts that it loads only once they are needed, so that a
/// start does not pay for the libraries behind them.
namespace Modules {
/// Loads the module from beside the installed program, or else from where the build put it, and keeps it loaded.
/// Null when neither has the function.
[[nodiscard]] QFunctionPointer resolve(const QString &installed, const QString &built, const char *function);
} // namespace Modules
