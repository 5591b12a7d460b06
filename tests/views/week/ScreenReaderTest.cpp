#include "support/Device.h"

#include <QAccessible>

namespace {

/// Run on Mondays and Wednesdays, Read firmly on Thursdays and Nap on no day in particular.
struct Tracked {
    QString name;
    int targetDays;
    /// From Sunday 28 June, in the letters of `Device::mark`.
    QString pearls;
};
const QList<Tracked> RITUALS{
    {u"Run"_s, 2 + 8, u".G.B..."_s}, {u"Read"_s, 128 + 16, u"....G.."_s}, {u"Nap"_s, 0, u"B.....G"_s}};

/// What the app should say of a day, written out here rather than asked of it.
QString expected(const Tracked &ritual, QDate date)
{
    const qsizetype day = SUNDAY.daysTo(date);
    const QChar pearl = day >= 0 && day < ritual.pearls.size() ? ritual.pearls.at(day) : u'.';
    QString words = pearl == u'G' ? u"gold pearl"_s : pearl == u'B' ? u"blue pearl"_s : u"no pearl"_s;
    if (ritual.targetDays & (1 << (date.dayOfWeek() % 7)))
        words += ritual.targetDays & 128 ? u", committed day"_s : u", target day"_s;
    return words;
}

/// The names of what a screen reader finds on show, walking from the window down, by the items' `objectName`s that
/// begin so.
QMap<QString, QString> heard(const Window &window, const QString &prefix)
{
    QMap<QString, QString> names;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        const QString objectName = node->object() ? node->object()->objectName() : QString();
        if (objectName.startsWith(prefix) && !node->state().invisible) {
            names.insert(objectName, node->text(QAccessible::Name));
            EXPECT_GE(node->parent()->indexOfChild(node), 0) << objectName << " is not a child of its parent";
        }
        for (int child = 0; child < node->childCount(); ++child)
            walk(node->child(child));
    };
    walk(QAccessible::queryAccessibleInterface(window.quick()));
    return names;
}

struct Readers : Device {
    Readers() : Device({.window = true})
    {
        for (const Tracked &ritual : RITUALS) {
            addRitual(ritual.name, ritual.targetDays);
            mark(ritual.name, SUNDAY, ritual.pearls);
        }
        show(SUNDAY);
        clock->advance(1s);
        window().settle();
    }

    /// Every pearl cell of the shown week, as the screen reader should hear it.
    [[nodiscard]] static QMap<QString, QString> week(QDate sunday, const Tracked &changed = {})
    {
        QMap<QString, QString> names;
        for (const Tracked &ritual : RITUALS) {
            for (int day = 0; day < DAYS_PER_WEEK; ++day) {
                const QString cell = ritual.name + u", "_s + QLocale::c().dayName(day == 0 ? 7 : day);
                names.insert(u"idPearl:"_s + cell,
                             cell + u", "_s +
                                 expected(ritual.name == changed.name ? changed : ritual, sunday.addDays(day)));
            }
        }
        return names;
    }
};

} // namespace

TEST(ScreenReader, HearsEachPearlCellsPearlAndTargetAsTheWeekChanges)
{
    Readers device;
    Window &window = device.window();
    EXPECT_EQ(heard(window, u"idPearl:"_s), Readers::week(SUNDAY));

    // A tap is heard at once, before it is stored; so is a page.
    window.tap(u"idPearl:Read, Thursday"_s);
    EXPECT_EQ(heard(window, u"idPearl:Read"_s).value(u"idPearl:Read, Thursday"_s),
              u"Read, Thursday, blue pearl, committed day"_s);
    window.tap(u"nextArrow"_s);
    EXPECT_EQ(heard(window, u"idPearl:"_s), Readers::week(SUNDAY.addDays(7)));
    window.tap(u"backArrow"_s);
    EXPECT_EQ(heard(window, u"idPearl:"_s), Readers::week(SUNDAY, {u"Read"_s, 128 + 16, u"....B.."_s}));
}

TEST(ScreenReader, HearsEachMonthDaysPearlAndTargetAsItPages)
{
    Readers device;
    Window &window = device.window();
    const auto month = [](const Tracked &ritual, int number) {
        QMap<QString, QString> days;
        for (QDate date(2026, number, 1); date.month() == number; date = date.addDays(1)) {
            const QString day = QString::number(date.day());
            const QString spoken = ritual.name + u", "_s + QLocale::c().dayName(date.dayOfWeek()) + u' ' +
                                   QLocale::c().monthName(date.month()) + u' ' + day;
            days.insert(u"idDay"_s + day, spoken + u", "_s + expected(ritual, date));
        }
        return days;
    };
    for (const Tracked &ritual : RITUALS) {
        SCOPED_TRACE(ritual.name.toStdString());
        window.tap(u"idRitual:"_s + ritual.name);
        EXPECT_EQ(heard(window, u"idDay"_s), month(ritual, 6));
        window.tap(u"nextArrow"_s);
        EXPECT_EQ(heard(window, u"idDay"_s), month(ritual, 7));
        window.tap(u"backArrow"_s);
        window.tap(u"idHome"_s);
    }
}
