#pragma once

#include <QStringList>

class SettingsStore;

/// The keys of week logs that count as in step although their Sunday pearl has never been sent.
///
/// Earlier versions held such a Sunday back until the downloads of a run had come; files that still list some have
/// them sent at the end of the next good run. Nothing adds to the list any more.
class UnsentSundays {
public:
    explicit UnsentSundays(SettingsStore &settings) : _settings(settings) {}

    [[nodiscard]] QStringList keys() const;
    void clear();

private:
    SettingsStore &_settings;
};
