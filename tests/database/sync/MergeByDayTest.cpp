#include "database/sync/Steps.h"

using enum FirstDay;
using standin::ListOrder;

// Two devices of one account tap, switch their first day and sync in every order, and a download may list its
// records either way. At the end A, B and a device C that signs in afterwards show the same pearl on every date,
// and every pearl that only one device set on its date is still there.

namespace {

struct Case {
    const char *name;
    FirstDay firstDayOfA; ///< Taken by A after the first sync; B is in step with it and keeps Sunday for now.
    QList<Step> steps;
    /// Sunday 28 February to Saturday 20 March, a week to a word. `*` is a date that both set between the same
    /// syncs, to a pearl each: either may stay.
    const char *expected;
};

void PrintTo(const Case &row, std::ostream *out)
{
    *out << row.name;
}

} // namespace

namespace standin {
void PrintTo(ListOrder order, std::ostream *out)
{
    *out << (order == ListOrder::OfChange ? "in order of change" : "newest first");
}
} // namespace standin

namespace {

const Case CASES[] = {
    {"TwoDaysOfAWeekOnline_AFirst",
     Sunday,
     {tap('A', 9, Pearl::Gold), tap('B', 11, Pearl::Blue)},
     "GB..... G.G.B.. ......."},
    {"TwoDaysOfAWeekOnline_BFirst",
     Sunday,
     {tap('B', 11, Pearl::Blue), tap('A', 9, Pearl::Gold)},
     "GB..... G.G.B.. ......."},
    {"TwoDaysOfAWeekOffline_ASyncsFirst",
     Sunday,
     {tapOffline('A', 9, Pearl::Gold), tapOffline('B', 11, Pearl::Blue), syncs('A'), syncs('B')},
     "GB..... G.G.B.. ......."},
    {"TwoDaysOfAWeekOffline_BSyncsFirst",
     Sunday,
     {tapOffline('A', 9, Pearl::Gold), tapOffline('B', 11, Pearl::Blue), syncs('B'), syncs('A')},
     "GB..... G.G.B.. ......."},
    {"ASwitchKeepsWhatItHasNotDownloaded_TapFirst",
     Sunday,
     {tap('A', 9, Pearl::Gold), switchesTo('B', Monday)},
     "GB..... G.G.... ......."},
    {"ASwitchKeepsWhatItHasNotDownloaded_SwitchFirst",
     Sunday,
     {switchesTo('B', Monday), tap('A', 9, Pearl::Gold)},
     "GB..... G.G.... ......."},
    {"DifferentLayoutsOnline_SundayFirst",
     Monday,
     {tap('A', 14, Pearl::Gold), syncs('B'), tap('B', 8, Pearl::Blue)},
     "GB..... GB..... G......"},
    {"DifferentLayoutsOnline_MondayFirst",
     Monday,
     {tap('B', 8, Pearl::Blue), tap('A', 14, Pearl::Gold)},
     "GB..... GB..... G......"},
    {"DifferentLayoutsOffline_ASyncsFirst",
     Monday,
     {tapOffline('A', 7, Pearl::Blue), tapOffline('B', 8, Pearl::Gold), syncs('A'), syncs('B')},
     "GB..... BG..... ......."},
    {"DifferentLayoutsOffline_BSyncsFirst",
     Monday,
     {tapOffline('A', 7, Pearl::Blue), tapOffline('B', 8, Pearl::Gold), syncs('B'), syncs('A')},
     "GB..... BG..... ......."},
    {"TheSharedSundayStaysWithWhoeverSetIt_BSyncsFirst",
     Monday,
     {tapOffline('A', 9, Pearl::Gold), tapOffline('B', 14, Pearl::Blue), syncs('B'), syncs('A')},
     "GB..... G.G.... B......"},
    {"TheSharedSundayStaysWithWhoeverSetIt_ASyncsFirst",
     Monday,
     {tapOffline('A', 9, Pearl::Gold), tapOffline('B', 14, Pearl::Blue), syncs('A'), syncs('B')},
     "GB..... G.G.... B......"},
    {"ASundayClearedOfflineStaysClearedAfterASignIn_ARestartsFirst",
     Sunday,
     {tapOffline('A', 7, Pearl::None), switchesTo('B', Monday), restarts('A'), restarts('B')},
     "GB..... ....... ......."},
    {"ASundayClearedOfflineStaysClearedAfterASignIn_BRestartsFirst",
     Sunday,
     {tapOffline('A', 7, Pearl::None), switchesTo('B', Monday), restarts('B'), restarts('A')},
     "GB..... ....... ......."},
    {"TheLastWordOnASharedSundayHoldsInAnyListOrder_ClearedLast",
     Monday,
     {tap('B', 14, Pearl::Gold), syncs('A'), tap('A', 13, Pearl::Gold), tap('B', 14, Pearl::None)},
     "GB..... G.....G ......."},
    {"TheLastWordOnASharedSundayHoldsInAnyListOrder_ClearedBeforeAStaleWeek",
     Monday,
     {tap('B', 14, Pearl::Gold), syncs('A'), tap('B', 14, Pearl::None), tap('A', 13, Pearl::Gold)},
     "GB..... G.....G ......."},
    {"OneDateSetOnBothKeepsOneOfTheTwo_ASyncsFirst",
     Sunday,
     {tapOffline('A', 11, Pearl::Gold), tapOffline('B', 11, Pearl::Blue), syncs('A'), syncs('B')},
     "GB..... G...*.. ......."},
    {"OneDateSetOnBothKeepsOneOfTheTwo_BSyncsFirst",
     Sunday,
     {tapOffline('A', 11, Pearl::Gold), tapOffline('B', 11, Pearl::Blue), syncs('B'), syncs('A')},
     "GB..... G...*.. ......."},
    {"OneSundaySetInBothLayoutsKeepsOneOfTheTwo_ASyncsFirst",
     Monday,
     {tapOffline('A', 14, Pearl::Gold), tapOffline('B', 14, Pearl::Blue), syncs('A'), syncs('B')},
     "GB..... G...... *......"},
    {"OneSundaySetInBothLayoutsKeepsOneOfTheTwo_BSyncsFirst",
     Monday,
     {tapOffline('A', 14, Pearl::Gold), tapOffline('B', 14, Pearl::Blue), syncs('B'), syncs('A')},
     "GB..... G...... *......"},
    {"AFailedAutomaticSignInIsTriedAgain_ItsRunFirst",
     Sunday,
     {tapOffline('A', 9, Pearl::Gold), tapOffline('B', 16, Pearl::Blue), losesItsSession('A'), syncs('A'), syncs('B')},
     "GB..... G.G.... ..B...."},
    {"AFailedAutomaticSignInIsTriedAgain_ItsRunSecond",
     Sunday,
     {tapOffline('A', 9, Pearl::Gold), tapOffline('B', 16, Pearl::Blue), syncs('B'), losesItsSession('A'), syncs('A')},
     "GB..... G.G.... ..B...."},
};

struct MergeByDay : testing::TestWithParam<std::tuple<Case, ListOrder>>, TwoDevices {
    static constexpr int DAYS = 21;
    static inline const QDate FROM = DAY.addDays(-7);

    Device &device(char name) { return name == 'A' ? a : b; }

    /// The letters of each date on each device, which also agree where either pearl may stay.
    static void expectPearls(const QString &expected, const QList<std::pair<char, QString>> &shown)
    {
        for (const auto &[name, pearls] : shown) {
            QString due = expected;
            for (qsizetype day = 0; day < due.size() && day < pearls.size(); ++day) {
                if (due[day] == u'*' && pearls[day] != u'.')
                    due[day] = pearls[day];
            }
            EXPECT_EQ(pearls, due) << "on " << name;
            EXPECT_EQ(pearls, shown.first().second) << name << " differs from A";
        }
    }
};

} // namespace

TEST_P(MergeByDay, EveryDeviceShowsThePearlsThatTheInvariantKeeps)
{
    const auto &[row, listOrder] = GetParam();
    server.setListOrder(listOrder);
    connect();
    if (row.firstDayOfA == Monday) {
        a.setFirstDay(Monday);
        a.settle();
        b.sync();
    }
    for (const Step &step : row.steps)
        step.act(*this, device(step.device));
    server.setFaults({});
    server.setAnswers({});

    // Clean runs, after which any later run, a fresh device's included, changes nothing.
    for (Device *each : {&a, &b, &a})
        EXPECT_TRUE(each->sync()) << "A clean run fails";
    Device c(options());
    c.signIn();
    QList<std::pair<char, QString>> shown;
    for (const auto &[name, each] : {std::pair<char, Device *>{'A', &a}, {'B', &b}, {'C', &c}})
        shown.append({name, each->pearls(RUN, FROM, DAYS)});
    expectPearls(QString::fromLatin1(row.expected).remove(u' '), shown);
}

INSTANTIATE_TEST_SUITE_P(Sync, MergeByDay,
                         testing::Combine(testing::ValuesIn(CASES),
                                          testing::Values(ListOrder::OfChange, ListOrder::NewestFirst)),
                         [](const auto &info) {
                             const bool newestFirst = std::get<1>(info.param) == ListOrder::NewestFirst;
                             return std::string(std::get<0>(info.param).name) +
                                    (newestFirst ? "_NewestFirst" : "_OfChange");
                         });

TEST_F(Sync, AnEmptyTwinOfAWeeksLogClearsNothing)
{
    connect();
    // Beside each of the week logs, another of that ritual and week with no pearls, under a key of its own.
    server.setAnswers([this](const Request &request) -> std::optional<standin::Response> {
        if (!request.is(u"GET", u"goallogs.xml"))
            return std::nullopt;
        QString entities;
        for (const standin::WeekLog &log : server.weekLogs(Device::USER)) {
            for (const auto &[key, value] : {std::pair(log.key, log.value), std::pair(log.key + u"_twin"_s, 0)}) {
                entities += u"<entity><key>%1</key><goalkey>%2</goalkey><goalname>%3</goalname><week>%4</week>"
                            "<value>%5</value></entity>"_s.arg(key, log.goalkey, log.goalname)
                                .arg(log.week)
                                .arg(value);
            }
        }
        return standin::Response{.body = (u"<entities>"_s + entities + u"</entities>"_s).toUtf8()};
    });
    Device c(options());
    c.signIn();
    EXPECT_TRUE(a.sync() && b.sync());
    server.setAnswers({});
    EXPECT_TRUE(a.sync() && b.sync());
    for (const Device *device : {&a, &b, &c})
        EXPECT_EQ(device->pearls(RUN, DAY.addDays(-7), 8), u"GB.....G"_s);
}
