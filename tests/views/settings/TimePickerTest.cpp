/*
 * Turns the time picker's wheels with keys and through the accessibility interface, and reads them
 * back as a screen reader would. The values left on both wheels are then accepted together, which
 * shows that either way of turning sets the real time.
 */
#include "support/Device.h"
#include "support/Topics.h"

namespace {

/// The wheel's place as a screen reader reads it: value, least and most.
QList<double> valueOf(const Window &window, const QString &wheel)
{
    QAccessibleInterface *reader = window.reader(wheel);
    QAccessibleValueInterface *value = reader ? reader->valueInterface() : nullptr;
    // A wheel that is missing or has no value gives an empty list, so the comparison fails instead
    // of the test crashing.
    if (!value)
        return {};
    return {value->currentValue().toDouble(), value->minimumValue().toDouble(), value->maximumValue().toDouble()};
}

} // namespace

TEST(TimePicker, TheWheelsAreSpinBoxesThatKeysAndScreenReadersTurn)
{
    Device device({.window = true, .settings = {{u"skipjack"_s, true}, {u"NotifyTime"_s, u"07:45"_s}}});
    Window &window = device.window();
    openSettings(device, u"notifications"_s);
    window.tap(u"idDailyNotifications"_s);
    window.tap(u"idChooseTimeButton"_s);

    EXPECT_EQ(window.reader(u"idHour"_s)->role(), QAccessible::SpinBox);
    EXPECT_EQ(window.reader(u"idHour"_s)->text(QAccessible::Name), u"Hour"_s);
    EXPECT_EQ(valueOf(window, u"idHour"_s), (QList<double>{7, 0, 23}));
    EXPECT_EQ(valueOf(window, u"idMinute"_s), (QList<double>{45, 0, 59}));

    window.find(u"idHour"_s)->forceActiveFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        // The hour after the key, each row going on from the one before. Down raises the value,
        // and Up at 0 stays at 0 without wrapping to 23.
        double hour;
    } keys[]{{Qt::Key_Down, 8}, {Qt::Key_Up, 7}, {Qt::Key_End, 23}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0}};
    for (const auto &[key, hour] : keys) {
        window.press(key);
        EXPECT_EQ(valueOf(window, u"idHour"_s).value(0), hour) << QKeySequence(key).toString().toStdString();
    }

    // A screen reader turns the minutes.
    QAccessibleValueInterface *minutes = window.reader(u"idMinute"_s)->valueInterface();
    ASSERT_TRUE(minutes);
    minutes->setCurrentValue(50);
    window.settle();
    EXPECT_EQ(valueOf(window, u"idMinute"_s).value(0), 50);

    window.tap(u"idAcceptTime"_s);
    // Home left the hour at 0, and the screen reader set the minutes to 50.
    EXPECT_EQ(window.text(u"idDailyTime"_s), u"00:50"_s);
}
