/*
 * Drives the ritual and category lists through the window as a user would and records what the
 * screens send meanwhile. The constructor subscribes to the events that append to `sent`; opening
 * a list empties it, so a test compares only what its own steps caused. Dragging builds on the
 * grip positions, which are read once the rows have come to rest.
 */
#include "views/editing/Editing.h"

#include "views/editing/ListScreen.h"

Editing::Editing(DeviceOptions options) : device(std::move(options))
{
    window.tap(u"idOK"_s);
    EventDispatcher &events = device->context.dispatcher;
    const auto note = [this](const auto &record) { sent.append(u"%1=%2"_s.arg(record.name).arg(record.myorder)); };
    _listeners = {events.addEventListener(GoalEvent::GOALEVENT, [=](auto &e) { note(e.goalvo); }),
                  events.addEventListener(GoalEvent::CATEGORYEVENT, [=](auto &e) { note(e.categoryvo); }),
                  events.addEventListener(GoalEvent::GOALREORDER, [this](auto &) { sent.append(u"reorder"_s); })};
}

void Editing::openRituals()
{
    window.tap(u"idSettingsButton"_s);
    // Drops whatever was sent before the list opened.
    sent.clear();
}

void Editing::openCategories()
{
    openRituals();
    window.tap(u"idTabCategories"_s);
}

// Reads the model from the screen, so rows scrolled out of view count too.
QStringList Editing::listed() const
{
    const RowModel &rows = *dynamic_cast<ListScreen &>(device.screen()).rows()->model();
    QStringList labels;
    for (int row = 0; row < rows.rowCount(); ++row)
        labels.append(rows.data(rows.index(row), rows.roleNames().key("label")).toString());
    return labels;
}

QPointF Editing::gripOf(const QString &row) const
{
    // Rows glide to their places.
    const QQuickItem *item = window.find(u"idRow:"_s + row);
    // Bounds taken from a gliding row would put the grip where the row no longer is.
    EXPECT_TRUE(item && waitUntil([item] { return item->y() == item->property("index").toInt() * item->height(); }));
    const QRectF bounds = window.bounds(u"idRow:"_s + row);
    return {bounds.right() - 24, bounds.center().y()};
}

void Editing::dragRow(const QString &row, const QString &place, const std::function<void()> &whileHeld)
{
    // Nobody aims exactly; and so a row can be dragged to its own place.
    window.drag(gripOf(row), gripOf(place) + QPointF(0, 20), whileHeld);
}

QString Editing::save()
{
    window.tap(u"idSave"_s);
    // No alert means that saving raised no objection.
    if (!window.shows(u"alert"_s))
        return {};
    const QString message = window.text(u"idAlertMessage"_s);
    window.tap(u"idAlertCloseButton"_s);
    return message;
}

void Editing::deleteRecord()
{
    window.tap(u"idDeleteButton"_s);
    window.tap(u"idConfirmDeleteButton"_s);
}
