#pragma once

#include "app/SolvaneMobileVede.h"
#include "support/FakeClock.h"
#include "support/Fakes.h"
#include "support/Printing.h"
#include "support/Waiting.h"
#include "support/Window.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

struct DeviceOptions {
    DeviceFacts facts = DeviceFacts::tablet();
    bool window = false;
    /// Nothing listens on the default.
    QString baseUrl = u"http://127.0.0.1:1/"_s;
    /// A Wednesday, in week 861.
    QDateTime now{QDate(2026, 7, 1), QTime(12, 0)};
    /// Stored before the first start.
    QVariantMap settings{{u"skipjack"_s, true}};
    /// The last word on the services, at every start.
    std::function<void(Platform &)> adjust;
    /// A clock that the device shares with others; then `now` is the clock's.
    std::shared_ptr<FakeClock> clock;
};

/// The whole app on a data folder of its own, with a clock that the test moves. It is started and loaded when made.
class Device {
public:
    explicit Device(DeviceOptions options = {});
    ~Device();

    /// Starts the app and lets the first load happen.
    void start();
    /// Starts the app and no more; gives the reason when it cannot run.
    std::optional<QString> launch();
    void stop();
    void restart();
    /// Waits until no request and no sync run is under way, moving the clock over a run's pauses.
    void settle();

    SolvaneMobileVede *operator->() const { return _app.get(); }
    SolvaneMobileVede &operator*() const { return *_app; }
    [[nodiscard]] Window &window() const { return *_window; }
    [[nodiscard]] MobileGoalsPresenter &presenter() const { return _app->mobileViewMap.presenter; }
    [[nodiscard]] Tables &tables() const { return _app->instances.database.tables; }
    [[nodiscard]] Screen &screen() const { return *_app->navigator.activeView(); }
    [[nodiscard]] QString path(const QString &name = {}) const { return _folder.filePath(name); }
    [[nodiscard]] QString errorLog() const { return _app->mobile.utils.errorLogsContents().value_or(QString()); }

    template <class Event>
    void send(const Event &event) const
    {
        _app->context.send(event);
    }

    // What a user does, as the events that the screens send for it.
    void addRitual(const QString &name, int targetDays = 0, const QString &category = u"General"_s) const;
    void editRitual(const QString &name, const std::function<void(GoalVO &)> &edit) const;
    void renameRitual(const QString &name, const QString &newName) const;
    void deleteRitual(const QString &name) const;
    void addCategory(const QString &name) const;
    void editCategory(const QString &name, const std::function<void(CategoryVO &)> &edit) const;
    void deleteCategory(const QString &name) const;
    /// Pages to the date's week and gives its column.
    int show(QDate date) const;
    void mark(const QString &name, QDate date, Pearl pearl) const;
    /// One letter for each day from `first` on: G, B, or a dot to leave the day alone.
    void mark(const QString &name, QDate first, const QString &pearls) const;
    void setFirstDay(FirstDay firstDay) const;
    /// Both wait for the answer and for the sync that follows it.
    void signUp(const QString &user = USER, const QString &password = u"secret"_s);
    void signIn(const QString &user = USER, const QString &password = u"secret"_s);
    /// Whether the run succeeded.
    bool sync();

    // What the user sees.
    [[nodiscard]] GoalVO ritual(const QString &name) const;
    [[nodiscard]] CategoryVO category(const QString &name) const;
    /// The rows of the week screen; a header is its category's name in brackets.
    [[nodiscard]] QStringList rows() const;
    [[nodiscard]] QStringList categories() const;
    /// In the letters of `mark`, read by paging. `Keys::AWESOME_NAME` gives the awesome row.
    [[nodiscard]] QString pearls(const QString &name, QDate first, int days = DAYS_PER_WEEK) const;

    /// Runs SQL on the open file, or the first while the app is stopped, through a connection of its own; gives each
    /// row with "|" between its columns.
    QStringList sql(const QString &statement) const;

    static inline const QString USER = u"ada@example.org"_s;

    DeviceOptions options;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<RecordedSounds> sounds = std::make_shared<RecordedSounds>();
    std::shared_ptr<RecordedLinks> links = std::make_shared<RecordedLinks>();
    std::shared_ptr<MemoryKeyring> keyring = std::make_shared<MemoryKeyring>();

private:
    [[nodiscard]] int rowOf(const QString &name) const;

    QTemporaryDir _folder;
    std::unique_ptr<SolvaneMobileVede> _app;
    std::unique_ptr<Window> _window;
};

/// The Sunday that opens the week of the default date.
inline const QDate SUNDAY(2026, 6, 28);
