#pragma once

#include <QString>

class Device;

/// Both go there from any screen, and tap the row of `topic` if one is named.
void openSettings(Device &device, const QString &topic = {});
void openHelp(Device &device, const QString &topic = {});
