#include "app/Program.h"
#include "database/Schema.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include "support/Snapshot.h"
#include "support/Sql.h"

#include <QDir>

namespace {

const QString BOB = u"bob@example.org"_s;

/// Whether every line of `part` is in `whole`.
bool within(const QStringList &part, const QStringList &whole)
{
    return std::ranges::all_of(part, [&](const QString &line) { return whole.contains(line); });
}

/// The records in a database file; none in one that a kill left before its tables were made.
QStringList linesOf(const QString &file)
{
    if (runSql(file, u"SELECT count(*) FROM sqlite_master"_s) == QStringList{u"0"_s})
        return {};
    return Snapshot::ofFile(file).lines();
}

/// A round that signs in as Bob, and how long it waits before the kill.
constexpr int SWITCH_DONE_ROUND = 8;
constexpr std::chrono::seconds SWITCH_TIME{8};

} // namespace

TEST(Program, LosesNoAccountsRecordsWhenKilledWhileItSwitchesAccounts)
{
    const QTemporaryDir serverFolder;
    standin::StandIn server(serverFolder.path());
    Device victim({.baseUrl = server.baseUrl()});
    victim.addRitual(u"Run"_s);
    victim.mark(u"Run"_s, SUNDAY, u"GG"_s);
    victim.signUp();
    // What waits for its upload must survive every switch, and reach Ada alone.
    victim->mobile.setNetworkAllowed(false);
    victim.addRitual(u"Secret"_s);
    victim.mark(u"Run"_s, SUNDAY.addDays(3), u"B"_s);
    victim.settle();
    const QStringList ada = Snapshot::ofFile(victim.path(Schema::FILE_NAME)).lines();
    const QStringList adaSynced = Snapshot::ofAccount(server, Device::USER).lines();
    victim.stop();
    QSettings(victim.path(u"config.ini"_s), QSettings::IniFormat).setValue("BASE_URL", server.baseUrl());

    Device other({.baseUrl = server.baseUrl()});
    other.addRitual(u"Swim"_s);
    other.mark(u"Swim"_s, SUNDAY, u"G.G"_s);
    other.signUp(BOB);
    const QStringList bob = Snapshot::ofAccount(server, BOB).lines();

    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    int bobCameDown = 0;
    for (int round = 0; round < 12; ++round) {
        const QString user = round % 2 ? Device::USER : BOB;
        Program program({u"--data-dir"_s, victim.path(), u"--config"_s, victim.path(u"config.ini"_s)},
                        {{u"QT_PLUGIN_PATH"_s, QStringLiteral(SOLVANE_PLUGINS)},
                         {u"QT_QPA_GENERIC_PLUGINS"_s, u"driver:as:"_s + user}});
        ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); })) << program.readAllStandardError().constData();
        // One round gives its switch far longer than it takes, so that a kill after a whole switch is among them
        // however busy the machine is; the others are killed at a random moment of it.
        runFor(round == SWITCH_DONE_ROUND ? SWITCH_TIME
                                          : std::chrono::milliseconds(random.bounded(round < 4 ? 150 : 1200)));
        ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().constData();
        program.kill();
        ASSERT_TRUE(program.ends());

        SCOPED_TRACE(testing::Message() << "killed in round " << round << ", signing in as " << user);
        // Ada's file keeps all that she made, and every other file holds nothing but what Bob has.
        for (const QString &file : QDir(victim.path()).entryList({u"*.db"_s})) {
            ASSERT_EQ(runSql(victim.path(file), u"PRAGMA integrity_check"_s), QStringList{u"ok"_s}) << file;
            const QStringList found = linesOf(victim.path(file));
            if (file == Schema::FILE_NAME)
                ASSERT_THAT(found, testing::ContainerEq(ada));
            else
                ASSERT_TRUE(within(found, bob)) << file << ": " << found.join(u", ");
            bobCameDown += file != Schema::FILE_NAME && found == bob;
        }
        ASSERT_THAT(Snapshot::ofAccount(server, BOB).lines(), testing::ContainerEq(bob));
        const QStringList adaHeld = Snapshot::ofAccount(server, Device::USER).lines();
        ASSERT_TRUE(within(adaHeld, ada + adaSynced)) << adaHeld.join(u", ");
    }

    EXPECT_GT(bobCameDown, 0) << "No switch got through before the kill";

    victim.start();
    for (const QString &user : {BOB, Device::USER}) {
        victim.signIn(user);
        EXPECT_EQ(victim->app.username, user);
        EXPECT_THAT(Snapshot::ofFile(victim->instances.database.path()).lines(),
                    testing::ContainerEq(Snapshot::ofAccount(server, user).lines()));
    }
    EXPECT_THAT(Snapshot::ofAccount(server, Device::USER).lines(), testing::ContainerEq(ada));
    EXPECT_THAT(Snapshot::ofAccount(server, BOB).lines(), testing::ContainerEq(bob));
}
