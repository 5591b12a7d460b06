/*
 * Measures a new device's sign-in and first sync, less the time the server was busy, against a
 * floor that parses the same listing and stores its rows directly. `measureFirstSync` seeds one
 * server with an ordinary and a tenfold history under two users. The ordinary figure is measured
 * first, because the tenfold one is divided by it to give the growth.
 */
#include "Figures.h"
#include "LongHistory.h"
#include "SeededServer.h"

#include <QXmlStreamReader>

namespace {

constexpr int SAMPLES = 5;
constexpr int TENFOLD_SAMPLES = 3;
const QString TENFOLD_USER = u"ten@example.org"_s;

/// The least work of a first sync: parsing the rows of the answers, and storing them in one transaction.
void parseAndStore(Bare &bare, const QByteArray &listing)
{
    bare.transaction([&] {
        QXmlStreamReader reader(listing);
        QVariantList row;
        while (!reader.atEnd()) {
            reader.readNext();
            // Texts are gathered in document order, so an entity must list its fields in the order
            // of the five bound columns.
            if (reader.isStartElement() && reader.name() != u"entities" && reader.name() != u"entity")
                row.append(reader.readElementText());
            else if (reader.isEndElement() && reader.name() == u"entity")
                bare.run(u"REPLACE INTO goallogs (dbkey, goalkey, goalname, week, value, onserver) "
                         "VALUES (?, ?, ?, ?, ?, 0)"_s,
                         std::exchange(row, {}));
        }
    });
}

/// Gives the value of a new device's sign-in and first sync.
double measure(const char *name, int samples, const ServerThread &server, const QString &user,
               const QByteArray &listing)
{
    const auto firstSync = [&] {
        Device fresh({.window = true, .baseUrl = server.baseUrl()});
        const double before = server.busy();
        const double wall = timeOf([&] { fresh.signIn(user); });
        // With 500 ms on the wall and 120 ms of server work, the sample is 380 ms.
        const double served = server.busy() - before;
        // A sync that brought nothing would look fast. This marks the run as failed but lets it go
        // on.
        EXPECT_GT(fresh.tables().logs.getGoalLogs().size(), LongHistory::WEEKS);
        return wall - served;
    };
    const Device floorDevice;
    Bare bare(floorDevice);
    const auto floor = [&] {
        // Cleared outside the timing, so each floor sample fills an empty table.
        bare.run(u"DELETE FROM goallogs"_s);
        return timeOf([&] { parseAndStore(bare, listing); });
    };
    return Figure::measure(name, samples, firstSync, floor);
}

} // namespace

void measureFirstSync()
{
    const ServerThread server;
    const QByteArray once = seed(server, Device::USER, LongHistory::RITUALS);
    const QByteArray tenTimes = seed(server, TENFOLD_USER, LongHistory::RITUALS * 10);
    const double value = measure("first_sync", SAMPLES, server, Device::USER, once);
    Figure::report("first_sync", value, 3);
    Figure::report("first_sync_growth",
                   measure("first_sync at ten times", TENFOLD_SAMPLES, server, TENFOLD_USER, tenTimes) / value,
                   GROWTH_LIMIT);
}
