/*
 * Turns the stored records into comma-separated UTF-8 lines, one file after another in the given
 * folder. For each file, dumpTables passes a small function that picks the columns, and writeFile
 * makes text of the values. The categories are read once, since the goals take their category
 * names from them too.
 */
#include "database/DatabaseDump.h"

#include "database/Tables.h"
#include "platform/FileReplacement.h"
#include "records/Lookup.h"

#include <QDir>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

/// A text that holds a separator, a quote or a line break is quoted, with its own quotes doubled.
QString quoted(QString text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // For example, a"b becomes "a""b".
    return u'"' + text.replace(u'"', u"\"\""_s) + u'"';
}

// `fieldsOf` decides the number and order of the columns. No header line names them, and an empty
// list gives an empty text.
template <class Records, class Fields>
void writeFile(const QString &path, const Records &records, Fields fieldsOf)
{
    QByteArray text;
    for (const auto &record : records) {
        // A null value becomes the bare word null, while an empty string stays an empty column.
        QStringList texts;
        for (const QVariant &field : QVariantList(fieldsOf(record)))
            texts.append(field.isNull()                         ? u"null"_s
                         : field.typeId() == QMetaType::QString ? quoted(field.toString())
                                                                : field.toString());
        text += texts.join(u',').toUtf8() + '\n';
    }
    // The result is dropped, so a file that cannot be replaced does not keep the later ones from
    // being written.
    std::ignore = replaceFile(path, text);
}

} // namespace

void dumpTables(Tables &tables, const QString &folder, const QString &firstColumn)
{
    const QDir dir(folder);
    // Without a value this list is empty, and every goal below gets UNKNOWN as its category.
    const CategoryList categories = tables.categories.getCategories().value_or(CategoryList());

    writeFile(dir.filePath(u"comment2.csv"_s), tables.comments.getComments(), [&](const CommentVO &comment) {
        return QVariantList{firstColumn, comment.comment, comment.week, comment.dow};
    });
    writeFile(dir.filePath(u"category2.csv"_s), categories, [&](const CategoryVO &category) {
        return QVariantList{firstColumn, category.myorder, category.name, category.description};
    });
    writeFile(dir.filePath(u"goal2.csv"_s), tables.goals.getGoals(), [&](const GoalVO &goal) {
        const CategoryVO *category = findBy(categories, &CategoryVO::key, goal.categorykey);
        return QVariantList{firstColumn,
                            goal.myorder,
                            goal.name,
                            category ? category->name : u"UNKNOWN"_s,
                            goal.numperweek,
                            goal.dowtarget.mask(),
                            goal.description,
                            goal.reason,
                            goal.deactive ? u"True"_s : u"False"_s,
                            goal.shortname,
                            goal.warninactivity};
    });
    writeFile(dir.filePath(u"goallog2.csv"_s), tables.logs.getGoalLogs(false), [&](const GoalLogVO &log) {
        return QVariantList{firstColumn, log.value.bits(), log.goalname, log.week};
    });
    writeFile(dir.filePath(u"awesome2.csv"_s), tables.logs.getGoalLogs(true), [&](const GoalLogVO &log) {
        return QVariantList{firstColumn, log.value.bits(), log.week};
    });
    writeFile(dir.filePath(u"myuser2.csv"_s), tables.user.getUsers(), [](const QSqlRecord &user) {
        QVariantList fields;
        // Starts at 1 to leave out the row's first column. The passhash column keeps its place but
        // is written empty, so the stored value stays out of the dump.
        for (int index = 1; index < user.count(); ++index)
            fields.append(user.fieldName(index) == u"passhash" ? u""_s : user.value(index));
        return fields;
    });
}
