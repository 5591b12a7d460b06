#pragma once

#include "events/GoalEvent.h"
#include "support/Device.h"

/// A device with its window, and the requests that the screens have sent since a list was opened.
class Editing : public testing::Test {
protected:
    explicit Editing(DeviceOptions options = {.window = true});

    /// These start on the week screen.
    void openRituals();
    void openCategories();

    /// The list's rows from the top.
    [[nodiscard]] QStringList listed() const;
    [[nodiscard]] QPointF gripOf(const QString &row) const;
    /// Drags a row to the place where another one stands.
    void dragRow(const QString &row, const QString &place, const std::function<void()> &whileHeld = {});
    /// Taps Save; gives the message, which it closes, or nothing.
    QString save();
    void deleteRecord();

    Device device;
    Window &window = device.window();
    /// Each as "name=number", and "reorder" for the renumbering of the rituals.
    QStringList sent;

private:
    std::vector<EventDispatcher::Subscription> _listeners;
};
