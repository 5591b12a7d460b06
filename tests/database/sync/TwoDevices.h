#pragma once

#include "database/Schema.h"
#include "events/NotificationEvent.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include "support/Snapshot.h"

using standin::Fault;
using standin::Request;

/// Two devices and their server, in week 10, when a first sync needs few requests.
struct TwoDevices {
    static inline const QDate DAY{2010, 3, 7}; ///< A Sunday.
    static inline const QString RUN = u"Run"_s;

    /// `shape` has the last word on the options of every device.
    explicit TwoDevices(std::function<void(DeviceOptions &)> shape = {}) : _shape(std::move(shape)) {}

    [[nodiscard]] DeviceOptions options() const
    {
        DeviceOptions options{.baseUrl = server.baseUrl(), .now = {DAY.addDays(3), {12, 0}}};
        if (_shape)
            _shape(options);
        return options;
    }
    /// The records of the file that the device has open, which is its signed-in account's.
    [[nodiscard]] static QStringList contents(const Device &device)
    {
        return Snapshot::ofFile(device->instances.database.path()).lines();
    }

    /// What the week screen shows of each ritual on each date from `first` on, in the letters of `Device::mark`,
    /// by the ritual's `reason`. Devices that start their weeks on different days can be compared so.
    [[nodiscard]] static QMap<QString, QString> pearlsByReason(const Device &device, QDate first, int days)
    {
        const QDate shownBefore = device->app.dateDealings().currentDate();
        QMap<QString, QString> letters;
        for (int day = 0; day < days; ++day) {
            const int column = device.show(first.addDays(day));
            const auto &rows = device.presenter().goalListGrouped;
            for (qsizetype row = 0; row < rows.size(); ++row) {
                const WeekValue value = device.presenter().dayGoals.value(row).value;
                if (!rows[row].isHeader())
                    letters[rows[row].reason] += u".GB"[static_cast<int>(value.at(column, device->app.firstDay()))];
            }
        }
        device.show(shownBefore);
        return letters;
    }

    /// Both signed in to one account that has "Run" with a few pearls.
    void connect()
    {
        a.addRitual(RUN);
        a.mark(RUN, DAY.addDays(-7), u"GB.....G"_s);
        a.signUp();
        b.signIn();
        ASSERT_TRUE(a.sync());
    }

    /// The second device signs up to another account, with "Swim" marked on DAY, and turns two-way sync off there.
    QString otherAccountWithAHistory()
    {
        const QString other = u"bob@example.org"_s;
        b.addRitual(u"Swim"_s);
        b.mark(u"Swim"_s, DAY, u"G"_s);
        b.signUp(other);
        b.send(NotificationEvent{.type = NotificationEvent::SETSYNCTYPE, .synctype = 0});
        b.settle();
        return other;
    }

    /// What `edit` changes waits for the next sync.
    static void offline(Device &device, const std::function<void()> &edit)
    {
        device.settle();
        device->mobile.setNetworkAllowed(false);
        edit();
        device.settle();
        device->mobile.setNetworkAllowed(true);
    }

    /// Acts once, at the moment when a request arrives whose method and path begin so.
    void when(const QString &request, const std::function<Fault()> &act)
    {
        server.setFaults([this, request, act](const Request &arrived) {
            if (!(arrived.method + u' ' + arrived.path).startsWith(request))
                return Fault::None;
            server.setFaults({});
            return act();
        });
    }

    void expectAgreement()
    {
        EXPECT_TRUE(a.sync() && b.sync() && a.sync());
        EXPECT_THAT(contents(a), testing::ContainerEq(contents(b)));
        if (a->app.firstDay() == b->app.firstDay()) {
            EXPECT_THAT(contents(a), testing::ContainerEq(Snapshot::ofAccount(server, Device::USER).lines()));
        }
    }

    /// The same records on both devices, the server and a fresh device if any, and the same pearl on every date from
    /// `first` on, whatever day each device starts its weeks on. Gives those pearls, by ritual.
    QMap<QString, QString> expectSameOnEveryDate(const Device *fresh, QDate first, int days)
    {
        const auto recordsOf = [](Snapshot snapshot) {
            for (Snapshot::Ritual &ritual : snapshot.rituals)
                ritual.pearls.clear(); // A Sunday that two logs tell is compared by date.
            return snapshot.lines();
        };
        const QStringList records = recordsOf(Snapshot::ofFile(a.path(Schema::FILE_NAME)));
        const QMap<QString, QString> pearls = pearlsByReason(a, first, days);
        EXPECT_THAT(recordsOf(Snapshot::ofAccount(server, Device::USER)), testing::ContainerEq(records));
        for (const Device *other : std::initializer_list<const Device *>{&b, fresh}) {
            if (other) {
                EXPECT_THAT(recordsOf(Snapshot::ofFile(other->path(Schema::FILE_NAME))), testing::ContainerEq(records));
                EXPECT_THAT(pearlsByReason(*other, first, days), testing::ContainerEq(pearls))
                    << (other == &b ? "B" : "C") << " differs from A";
            }
        }
        return pearls;
    }

    /// The names of the account's rituals on the server, in order.
    [[nodiscard]] QStringList ritualsOf(const QString &user) const
    {
        QStringList names;
        for (const standin::Ritual &ritual : server.rituals(user))
            names.append(ritual.name);
        names.sort();
        return names;
    }

    [[nodiscard]] QStringList sent(const QString &method = {}) const
    {
        QStringList requests;
        for (const Request &request : server.requests()) {
            if (request.method != u"HEAD" && request.method.startsWith(method))
                requests.append(request.method + u' ' + request.path);
        }
        return requests;
    }

private:
    std::function<void(DeviceOptions &)> _shape;

public:
    QTemporaryDir folder;
    standin::StandIn server{folder.path()};
    Device a{options()};
    Device b{options()};
};

struct Sync : testing::Test, TwoDevices {};
