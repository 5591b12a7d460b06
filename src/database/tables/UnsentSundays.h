#pragma once

#include <QStringList>

class SettingsStore;

/// The keys of week logs that count as in step although their Sunday pearl has never been sent.
///
/// When another device changes the first day, an unsent Sunday moves into the neighbouring week's log. Uploading that
/// log at once would overwrite the server's six other days, so it yields to the download and only then goes up.
class UnsentSundays {
public:
    explicit UnsentSundays(SettingsStore &settings) : _settings(settings) {}

    [[nodiscard]] QStringList keys() const;
    void add(const QStringList &more);
    void clear();

private:
    SettingsStore &_settings;
};
