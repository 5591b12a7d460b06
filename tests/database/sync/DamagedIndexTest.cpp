#include "database/sync/TwoDevices.h"
#include "standins/Latency.h"

#include <QDir>

// However the account index comes to be damaged, the next start opens the account that was open, no account's file is
// hidden from it, and nothing outside the data folder is opened.
namespace {

const QString BOB = u"bob@example.org"_s;
const QString INDEX = u"accounts.json"_s;
const QString BOBS_FILE = u"tovira_1.0-2.db"_s;

struct Damage {
    const char *name;
    /// Gives the index as it is, and gives back what it becomes; none deletes it.
    std::function<std::optional<QByteArray>(const QByteArray &index, const QString &outside)> damage;
    bool keptAside;
};

/// Names Bob's file otherwise, wherever the index names it.
std::optional<QByteArray> renamed(const QByteArray &index, const QString &name)
{
    return QByteArray(index).replace('"' + BOBS_FILE.toUtf8() + '"', '"' + name.toUtf8() + '"');
}

const Damage DAMAGES[] = {
    {"Empty", [](auto &, auto &) { return QByteArray(); }, true},
    {"CutShort", [](const QByteArray &index, auto &) { return index.first(index.size() / 2); }, true},
    {"NotJson", [](auto &, auto &) { return QByteArray("open = tovira_1.0-2.db\n"); }, true},
    {"WrongShape", [](const QByteArray &index, auto &) { return '[' + index + ']'; }, true},
    {"Deleted", [](auto &, auto &) { return std::optional<QByteArray>(); }, false},
    {"NamingAMissingFile", [](const QByteArray &index, auto &) { return renamed(index, u"tovira_1.0-7.db"_s); }, false},
    {"NamingAnAbsolutePath",
     [](const QByteArray &index, const QString &outside) { return renamed(index, outside + u"/theirs.db"_s); }, true},
    {"NamingTheFolderAbove", [](const QByteArray &index, auto &) { return renamed(index, u"../"_s + BOBS_FILE); },
     true},
    {"NamingALinkOut", [](const QByteArray &index, auto &) { return renamed(index, u"tovira_1.0-9.db"_s); }, false},
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

enum class Server {
    Quick,
    Slow,
    /// Slow, and B syncs Bob's own changes while A starts, signs in and syncs.
    SlowBesideAnotherDevice,
};

void PrintTo(Server server, std::ostream *out)
{
    constexpr std::array NAMES{"a quick server", "a slow server", "a slow server and another device"};
    *out << NAMES.at(static_cast<size_t>(server));
}

/// Ada's file and Bob's on A, each with a ritual that waits for its upload; Bob's is open when A stops.
struct DamagedIndex : testing::TestWithParam<std::tuple<Damage, Server>>, TwoDevices {
    void SetUp() override
    {
        a.addRitual(RUN);
        a.signUp();
        offline(a, [this] { a.addRitual(u"Walk"_s); });
        a.signUp(BOB);
        a.addRitual(u"Swim"_s);
        a.settle();
        offline(a, [this] { a.addRitual(u"Dive"_s); });
        a.stop();
        ASSERT_EQ(ritualsOf(Device::USER), QStringList{RUN});
        ASSERT_EQ(ritualsOf(BOB), QStringList{u"Swim"_s});
        ASSERT_TRUE(QFile::link(outside.filePath(u"theirs.db"_s), a.path(u"tovira_1.0-9.db"_s)));
        if (std::get<Server>(GetParam()) == Server::SlowBesideAnotherDevice) {
            b.signIn(BOB);
            offline(b, [this] { b.addRitual(u"Yoga"_s); });
        }
    }

    /// A has the account's file open, shows its records, and they are all on the server.
    void expectShows(const QString &user, const QStringList &rituals)
    {
        EXPECT_EQ(a->app.username, user);
        EXPECT_EQ(ritualsOf(user), rituals) << user;
        EXPECT_THAT(contents(a), testing::ContainerEq(Snapshot::ofAccount(server, user).lines())) << user;
    }

    QTemporaryDir outside;
};

} // namespace

TEST_P(DamagedIndex, OpensTheAccountThatWasOpenAndEachAccountsChangesReachItsOwnServerAccount)
{
    const auto &[damage, peer] = GetParam();
    QFile index(a.path(INDEX));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> damaged = damage.damage(index.readAll(), outside.path());
    index.close();
    if (damaged) {
        ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        index.write(*damaged);
        index.close();
    } else {
        ASSERT_TRUE(index.remove());
    }
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    if (peer != Server::Quick)
        server.latency().setDelays(std::chrono::milliseconds(100), std::chrono::milliseconds(300), seed);

    // Bob's file opens, and signs in by itself with what it holds.
    QStringList bobs{u"Dive"_s, u"Swim"_s};
    if (peer == Server::SlowBesideAnotherDevice) {
        ASSERT_EQ(a.launch(), std::nullopt);
        b->app.uiFeedbackVerbose(SyncNotice::Started);
        b.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
        a.clock->advance(200ms);
        a.settle();
        b.settle();
        // What B sent while A synced comes down with A's next run.
        a.sync();
        bobs.append(u"Yoga"_s);
    } else {
        a.start();
    }
    EXPECT_EQ(a->instances.database.path(), a.path(BOBS_FILE));
    expectShows(BOB, bobs);
    // Ada's file was only read, and left as it was.
    EXPECT_EQ(QDir(a.path()).entryList({Schema::FILE_NAME + u"*"_s}), QStringList{Schema::FILE_NAME});

    a.signIn(Device::USER);
    expectShows(Device::USER, {RUN, u"Walk"_s});
    a.restart();
    expectShows(Device::USER, {RUN, u"Walk"_s});
    a.signIn(BOB);
    expectShows(BOB, bobs);

    EXPECT_EQ(QDir(a.path()).entryList({u"*.db"_s}, QDir::Files), (QStringList{BOBS_FILE, Schema::FILE_NAME}));
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
    EXPECT_FALSE(QFileInfo::exists(a.path(u"../"_s + BOBS_FILE)));
    QFile kept(a.path(INDEX + u".unreadable"_s));
    EXPECT_EQ(kept.exists(), damage.keptAside);
    if (damage.keptAside && kept.open(QIODevice::ReadOnly)) {
        EXPECT_EQ(kept.readAll(), damaged);
    }
}

namespace {

std::string nameOf(const testing::TestParamInfo<DamagedIndex::ParamType> &info)
{
    constexpr std::array SERVERS{"", "_SlowServer", "_SlowServerBesideAnotherDevice"};
    return std::string(std::get<Damage>(info.param).name) +
           SERVERS.at(static_cast<size_t>(std::get<Server>(info.param)));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedIndex,
                         testing::Combine(testing::ValuesIn(DAMAGES), testing::Values(Server::Quick, Server::Slow,
                                                                                      Server::SlowBesideAnotherDevice)),
                         nameOf);
