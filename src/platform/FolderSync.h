#pragma once

#include <QString>

/// Makes what was last renamed or made in a folder durable: a file that replaces another through a rename is on the
/// device only once its folder is, and until then a power cut can bring back the old one or leave neither.
bool syncFolder(const QString &folder);
