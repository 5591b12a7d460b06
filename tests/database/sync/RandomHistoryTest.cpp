#include "database/sync/TwoDevices.h"
#include "records/Lookup.h"

// SOLVANE_SEED plays another history, SOLVANE_ROUNDS a longer one.

namespace {

/// Two users who change things at random between faulty syncs, and what must be left of it after clean ones.
/// A ritual is known by its `reason`, which never changes.
class History : public TwoDevices {
public:
    explicit History(quint32 seed) : _random(seed), _faultRandom(seed + 1)
    {
        a.signUp();
        b.signIn();
        a->platform.random.seed(seed + 2);
        b->platform.random.seed(seed + 3);
    }

    void playRound()
    {
        _edits.clear();
        _taps.clear();
        _tappers.clear();
        _sharing = chance(30);
        // A switch changes every log, so the other device keeps still meanwhile.
        Device *switcher = chance(20) ? &anyDevice() : nullptr;

        server.setFaults([this](auto &) {
            constexpr Fault FAULTS[] = {Fault::Refused, Fault::Unanswered, Fault::Garbage, Fault::Error,
                                        Fault::SessionExpired};
            return _faultRandom.bounded(100) < 12 ? FAULTS[_faultRandom.bounded(5)] : Fault::None;
        });
        for (int step = 0; step < 30; ++step) {
            Device &device = switcher ? *switcher : anyDevice();
            if (switcher && step % 10 == 5)
                device.setFirstDay(firstDayOf(!device->app.bStartWeekMonday()));
            act(device);
            if (chance(70))
                device.settle();
        }
        a.settle();
        b.settle();
        server.setFaults({});

        for (Device *device : {switcher ? switcher : &a, switcher == &b ? &a : &b})
            device->restart();
        expectAgreement();
        expectNothingLost();
    }

private:
    struct Edit {
        QSet<const Device *> by;
        std::optional<QString> name; ///< None once deleted.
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

    void act(Device &device)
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
        } else if (roll < 40) {
            device.sync();
        } else if (roll < 44) {
            device.restart();
        } else if (roll < 50) {
            device->mobile.setNetworkAllowed(!device->mobile.bNetworkAllowed());
        } else {
            tap(device, goal);
        }
    }

    void noteEdit(const Device &device, const QString &id, const std::optional<QString> &name)
    {
        _edits[id].by.insert(&device);
        _edits[id].name = name;
    }

    void tap(const Device &device, const GoalVO &goal)
    {
        const QDate date = DAY.addDays(_random.bounded(-14, 14));
        const int pearl = _random.bounded(3);
        device.mark(goal.name, date, static_cast<Pearl>(pearl));
        _tappers[{goal.reason, device.presenter().currentWeek}].insert(&device);
        _taps[goal.reason].insert(date, u".GB"[pearl]);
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
                if (ritual)
                    expectPearlsKept(*ritual);
            }
        }
        _before = now;
    }

    void expectPearlsKept(const Snapshot::Ritual &ritual)
    {
        const Snapshot::Ritual *before = findBy(_before.rituals, &Snapshot::Ritual::reason, ritual.reason);
        QMap<QDate, QChar> expected = before ? before->pearls : QMap<QDate, QChar>();
        expected.insert(_taps.value(ritual.reason));
        for (QDate date = DAY.addDays(-14); date < DAY.addDays(14); date = date.addDays(1)) {
            if (_tappers.value({ritual.reason, DateDealings::recordOf(date, a->app.firstDay())->week}).size() < 2) {
                EXPECT_EQ(QString(ritual.pearls.value(date, u'.')), QString(expected.value(date, u'.')))
                    << ritual.reason << ' ' << date.toString();
            }
        }
    }

    QRandomGenerator _random;
    QRandomGenerator _faultRandom;
    int _serial = 0;
    bool _sharing = false; ///< Whether a device also edits the other's rituals in this round.
    Snapshot _before;
    QMap<QString, Edit> _edits;
    QMap<QString, QMap<QDate, QChar>> _taps;
    QMap<std::pair<QString, int>, QSet<const Device *>> _tappers; ///< By ritual and week.
};

int numberFrom(const char *variable, int otherwise)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

} // namespace

TEST(RandomHistory, TwoDevicesAndTheServerAgreeAndNothingIsLost)
{
    const int seed = numberFrom("SOLVANE_SEED", 1);
    std::printf("SOLVANE_SEED=%d\n", seed);
    History history(seed);
    for (int round = 0; round < numberFrom("SOLVANE_ROUNDS", 15) && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        history.playRound();
    }
}
