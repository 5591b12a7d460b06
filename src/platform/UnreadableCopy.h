#pragma once

#include <QString>

/// Keeps a file that could not be read whole as it was, under "NAME.unreadable" (or "NAME.unreadable-2", ... when an
/// earlier copy has that name), before the program writes a new one in its place: what could not be read may still be
/// the user's, and a person or a later version may read it.
void keepUnreadableCopy(const QString &path);
