#pragma once

#include <QString>

struct Tables;

/// For debugging: writes every table into comma-separated files in a folder, each line led by `firstColumn`.
void dumpTables(Tables &tables, const QString &folder, const QString &firstColumn);
