/*
 * Fills a device with the rituals of a fixed table and then walks day by day up to the device's
 * today, marking pearls by chance. The whole run is handed to the device as the call of a single
 * batch event. The chances come from a generator with a fixed seed, so a change to the table or to
 * the order of the loops changes which pearls appear.
 */
#include "support/SampleData.h"

#include "events/BatchEvent.h"
#include "events/GoalLogEvent.h"
#include "support/Device.h"

namespace {

struct Sample {
    const char *name;
    const char *category;
    int targetDays;
    const char *description;
    const char *reason;
};

// The bit above the seven day bits, so it combines with any choice of days: 0b0101010 | 128 is 42
// + 128 = 170.
constexpr int COMMITTED = 128;
constexpr int DAYS_OF_HISTORY = 120;
constexpr Sample SAMPLES[] = {
    {"Morning run", "Health", 0b0101010 | COMMITTED, "Five kilometres round the park, before breakfast.",
     "I feel better all day, and I want to run the half marathon in autumn."},
    {"Drink water", "Health", 0b1111111, "Eight glasses.", "Fewer headaches."},
    {"Stretch", "Health", 0b1010101, "Ten minutes on the mat.", "My back thanks me."},
    {"Call a friend", "Relationships", 0b0010001, "A real talk, not a message.", "People matter most."},
    {"Plan tomorrow", "Work", 0b0111110, "Three things, on paper.", "A calm start."},
    {"Read 20 pages", "Growth", 0b1111111, "Any book will do.", "That makes twenty books a year."},
    {"Practise the piano", "Growth", 0b1001100, "Scales first.", "For the joy of it."},
};

} // namespace

void addSampleData(const Device &device)
{
    const auto add = [&device] {
        for (const Sample &sample : SAMPLES) {
            const QString name = QString::fromUtf8(sample.name);
            device.addRitual(name, sample.targetDays, QString::fromUtf8(sample.category));
            // The ritual has to exist by now, as it is looked up by its name.
            device.editRitual(name, [&sample](GoalVO &goal) {
                goal.description = QString::fromUtf8(sample.description);
                goal.reason = QString::fromUtf8(sample.reason);
            });
        }

        QRandomGenerator random(4);
        const QDate today = device.clock->now().date();
        // Both ends count, so 120 days of history make 121 days with today.
        for (QDate date = today.addDays(-DAYS_OF_HISTORY); date <= today; date = date.addDays(1)) {
            const int column = device.show(date);
            for (const Sample &sample : SAMPLES) {
                const bool due = TargetDays(sample.targetDays).at(column, device->app.firstDay()) != Target::None;
                // The draw is from 0 to 99, so a due day gets its pearl in about 90 of 100 cases,
                // today in 60, and a day that is not due in 10. One number is drawn for each
                // ritual and day, whatever the outcome.
                if (random.bounded(100) < (!due ? 10 : date == today ? 60 : 90))
                    device.mark(QString::fromUtf8(sample.name), date, Pearl::Gold);
            }
            if (date < today)
                device.send(GoalLogEvent{.type = GoalLogEvent::NEWPEARLUP, .colnum = column});
        }
    };
    device.send(BatchEvent{BatchEvent::BATCH, add});
}
