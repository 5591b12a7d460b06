/*
 * Groups the live records by name and renames within each group in key order, so that equal data
 * leads to equal names wherever it runs. The names in use are gathered before the first rename,
 * from all live records, including those that are not themselves renamed.
 */
#include "database/tables/NamedRecordDAO.h"

#include "records/CategoryVO.h"
#include "records/GoalVO.h"

#include <QMap>

// Records that came to bear one name, told apart by a rule that every device reaches alike.

using namespace Qt::StringLiterals;

template <class Record>
void NamedRecordDAO<Record>::tellApartNamesakes()
{
    _sql.within([this] {
        QSet<QString> taken;
        QMap<QString, QList<Record>> byName;
        for (const Record &record : where(LIVE)) {
            taken.insert(record.name);
            if (!_context.app.isForeign(record.key))
                byName[record.name].append(record);
        }
        for (auto group = byName.begin(); group != byName.end(); ++group) {
            QList<Record> &namesakes = *group;
            std::ranges::sort(namesakes, {}, &Record::key);
            int number = 2;
            // The number runs on through the group: with "Run" under keys a, b and c beside a live
            // "Run (2)", b becomes "Run (3)" and c "Run (4)".
            for (qsizetype next = 1; next < namesakes.size(); ++next) {
                Record record = namesakes[next];
                do {
                    record.name = u"%1 (%2)"_s.arg(group.key()).arg(number++);
                } while (taken.contains(record.name));
                taken.insert(record.name);
                if (!isWaiting(record.onserver))
                    record.onserver = SyncState::Changed;
                write(record);
                _sql.noteRecordsChanged();
            }
        }
    });
}

// The body is visible only here, so a record type without its own line fails to link.
template void NamedRecordDAO<CategoryVO>::tellApartNamesakes();
template void NamedRecordDAO<GoalVO>::tellApartNamesakes();
