#pragma once

#include "models/Context.h"

#include <QtQml/qqmlregistration.h>

/// The base of the settings pages. A page changes the state object and the store at once.
class SettingsPage : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SettingsPage(const Context &context) : _context(context) {}

protected:
    [[nodiscard]] const Context &context() const { return _context; }
    [[nodiscard]] ApplicationDataModel &app() const { return _context.app; }
    [[nodiscard]] MobileAppDataModel &mobile() const { return _context.mobile; }
    [[nodiscard]] SettingsStore &settings() const { return _context.settings(); }

private:
    Context _context;
};
