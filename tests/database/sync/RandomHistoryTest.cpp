#include "database/sync/TwoDevices.h"
#include "records/Lookup.h"
#include "standins/Latency.h"

// SOLVANE_SEED plays other histories (SOLVANE_SEEDS of them from there on), SOLVANE_ROUNDS longer ones, and
// SOLVANE_LATENCY_MS against a server that takes up to that long over each request, in real time.

namespace {

constexpr int DAYS = 28; ///< The dates that taps touch, from FIRST on.
const QDate FIRST = TwoDevices::DAY.addDays(-14);

/// Two users who change things at random on both devices at once, between and during faulty syncs, and what must
/// be left of it after clean ones. A ritual is known by its `reason`, which never changes.
class History : public TwoDevices {
public:
    explicit History(quint32 seed) : _random(seed), _faultRandom(seed + 1)
    {
        a.signUp();
        b.signIn();
        a->platform.random.seed(seed + 2);
        b->platform.random.seed(seed + 3);
        if (const int most = qEnvironmentVariableIntValue("SOLVANE_LATENCY_MS"); most > 0)
            server.latency().setDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(most), seed + 4);
    }

    void playRound(bool withFreshDevice)
    {
        _edits.clear();
        _set.clear();
        _sharing = chance(30);
        server.setListOrder(chance(50) ? standin::ListOrder::OfChange : standin::ListOrder::NewestFirst);
        server.setFaults([this](auto &) {
            // A user acts on either device while requests of a run or an upload are under way; on the other device
            // the change goes up at once, and its uploads may overlap those under way.
            if (chance(6))
                act(anyDevice(), false);
            constexpr Fault FAULTS[] = {Fault::Refused, Fault::Unanswered, Fault::Garbage, Fault::Error,
                                        Fault::SessionExpired};
            return _faultRandom.bounded(100) < 12 ? FAULTS[_faultRandom.bounded(5)] : Fault::None;
        });
        for (int step = 0; step < 30; ++step) {
            Device &device = anyDevice();
            act(device, true);
            if (chance(70))
                device.settle();
        }
        a.settle();
        b.settle();
        server.setFaults({});

        const bool aFirst = chance(50);
        for (Device *device : {aFirst ? &a : &b, aFirst ? &b : &a}) {
            device->restart();
            device->settle();
        }
        // Past any upload that could still overlap those of the round: a date set back to what it was within that
        // time may have been taken for one.
        for (Device *device : {&a, &b})
            device->clock->advance(ServerCopy::LONGEST_OVERLAP + 1s);
        EXPECT_TRUE(a.sync() && b.sync() && a.sync()) << "A clean run fails";
        const auto c = withFreshDevice ? std::make_unique<Device>(options()) : nullptr;
        if (c)
            c->signIn();
        _shown = expectSameOnEveryDate(c.get(), FIRST, DAYS);
        expectNothingLost();
    }

private:
    struct Edit {
        QSet<const Device *> by;
        std::optional<QString> name; ///< None once deleted.
        bool deleted = false;        ///< By either device, whatever came after.
    };

    bool chance(int percent) { return _random.bounded(100) < percent; }
    Device &anyDevice() { return chance(50) ? a : b; }
    [[nodiscard]] QString prefixOf(const Device &device) const { return &device == &a ? u"A"_s : u"B"_s; }

    /// Often one that the device has just freed, unless the other device may be bringing it back.
    QString freeName(const Device &device)
    {
        for (;;) {
            const QString name = prefixOf(device) + QString::number(_sharing ? ++_serial + 10 : _random.bounded(8));
            if (!device.rows().contains(name))
                return name;
        }
    }

    /// What may wait for requests to end, when `mayWait`; else only what a user does without waiting.
    void act(Device &device, bool mayWait)
    {
        GoalList rituals = device.presenter().goalListGrouped;
        // While a rename is on its way two rituals can bear one name, and the device's helpers go by names.
        rituals.removeIf([&](const GoalVO &row) { return row.isHeader() || device.rows().count(row.name) > 1; });
        const GoalVO goal = rituals.value(_random.bounded(std::max<qsizetype>(1, rituals.size())));
        const bool mayEdit = _sharing || goal.reason.startsWith(prefixOf(device));
        const int roll = _random.bounded(100);

        if (rituals.size() < 2 || (roll < 10 && rituals.size() < 6)) {
            const GoalVO fresh{.name = freeName(device), .reason = prefixOf(device) + QString::number(++_serial)};
            device.addRitual(fresh.name, 0, device.categories().at(_random.bounded(3)));
            device.editRitual(fresh.name, [&](GoalVO &added) { added.reason = fresh.reason; });
            noteEdit(device, fresh.reason, fresh.name);
        } else if (roll < 22 && mayEdit) {
            const QString name = freeName(device);
            device.renameRitual(goal.name, name);
            noteEdit(device, goal.reason, name);
        } else if (roll < 26 && mayEdit) {
            device.deleteRitual(goal.name);
            noteEdit(device, goal.reason, std::nullopt);
        } else if (roll < 30) {
            device.setFirstDay(firstDayOf(!device->app.bStartWeekMonday()));
        } else if (roll < 40 && mayWait) {
            device.sync();
        } else if (roll < 44 && mayWait) {
            device.restart();
        } else if (roll < 50 && mayWait) {
            device->mobile.setNetworkAllowed(!device->mobile.bNetworkAllowed());
        } else {
            tap(device, goal);
        }
    }

    void noteEdit(const Device &device, const QString &id, const std::optional<QString> &name)
    {
        _edits[id].by.insert(&device);
        _edits[id].name = name;
        _edits[id].deleted |= !name;
    }

    void tap(const Device &device, const GoalVO &goal)
    {
        const int day = _random.bounded(DAYS);
        const int pearl = _random.bounded(3);
        device.mark(goal.name, FIRST.addDays(day), static_cast<Pearl>(pearl));
        _set[goal.reason][day][&device] = u".GB"[pearl];
    }

    void expectNothingLost()
    {
        const Snapshot now = Snapshot::ofFile(a.path(Schema::FILE_NAME));
        QMap<QString, Edit> edits = _edits;
        for (const Snapshot::Ritual &before : std::as_const(_before.rituals)) {
            if (!before.reason.isEmpty() && !edits.contains(before.reason))
                edits[before.reason].name = before.name;
        }
        for (const auto &[id, edit] : edits.asKeyValueRange()) {
            const Snapshot::Ritual *ritual = findBy(now.rituals, &Snapshot::Ritual::reason, id);
            if (edit.by.size() < 2) {
                EXPECT_EQ(ritual ? std::optional(ritual->name) : std::nullopt, edit.name) << id;
            }
            if (ritual && !edit.deleted)
                expectPearlsKept(id);
        }
        _before = now;
        _agreed = _shown;
    }

    /// A date keeps what one device set on it last; set on both, it keeps what one of them set last.
    void expectPearlsKept(const QString &id)
    {
        const QString shown = _shown.value(id);
        QString due = _agreed.value(id, QString(DAYS, u'.'));
        for (const auto &[day, byDevice] : _set.value(id).asKeyValueRange()) {
            const QList<QChar> pearls = byDevice.values();
            const QChar now = day < shown.size() ? shown[day] : QChar();
            due[day] = pearls.contains(now) ? now : pearls.first();
        }
        EXPECT_EQ(shown, due) << id << ", from " << FIRST.toString(Qt::ISODate);
    }

    QRandomGenerator _random;
    QRandomGenerator _faultRandom;
    int _serial = 0;
    bool _sharing = false; ///< Whether a device also edits the other's rituals in this round.
    Snapshot _before;
    QMap<QString, QString> _agreed; ///< What the devices showed after the last round, by ritual.
    QMap<QString, QString> _shown;  ///< What they show after this one.
    QMap<QString, Edit> _edits;
    QMap<QString, QMap<int, QMap<const Device *, QChar>>> _set; ///< The last pearl by ritual, day and device.
};

int numberFrom(const char *variable, int otherwise)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

auto seeds()
{
    const int first = numberFrom("SOLVANE_SEED", 1);
    return testing::Range(first,
                          first + numberFrom("SOLVANE_SEEDS", qEnvironmentVariableIsSet("SOLVANE_SEED") ? 1 : 3));
}

struct RandomHistory : testing::TestWithParam<int> {};

} // namespace

TEST_P(RandomHistory, TwoDevicesAndAFreshOneShowTheSamePearlsAndNothingIsLost)
{
    History history(GetParam());
    const int rounds = numberFrom("SOLVANE_ROUNDS", 8);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        history.playRound(round % 4 == 3 || round + 1 == rounds);
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomHistory, seeds(),
                         [](const auto &info) { return "Seed" + std::to_string(info.param); });
