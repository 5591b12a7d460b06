/*
 * Runs the app without a server and checks that rituals, categories and pearls are stored and read
 * back as the user left them. Changes go in through the device as events and edits, and after a
 * restart they are read from the app's rows and straight from the tables. Some tests first give
 * the device an identity, which changes the form of new keys and what onserver holds. Others put
 * odd values into the tables by SQL, run the repair, or compare the exported CSV files.
 */
#include "events/GoalLogEvent.h"
#include "events/MobileEvent.h"
#include "support/Device.h"

namespace {

const QString RUN = u"Run"_s;

/// A device that has an identity on a server which it cannot reach, so its new records get server-form keys.
void giveIdentity(Device &device)
{
    device->platform.accounts->saveValue(u"uniqueid"_s, u"u7"_s);
    device.restart();
}

} // namespace

TEST(OfflineLife, EverythingIsThereAfterARestart)
{
    Device device;
    EXPECT_EQ(device.categories().join(u' '), u"General Health Relationships Home Work Fun Money Growth"_s);
    device.addRitual(RUN, 62);
    device.addRitual(u"Read"_s, 127, u"Fun"_s);
    device.addRitual(u"Gone"_s);
    device.mark(RUN, SUNDAY.addDays(-7), u"GB.....G.G"_s);
    device.mark(u"Gone"_s, SUNDAY, u"GGG"_s);
    device.mark(u"Read"_s, SUNDAY, u"GG"_s);
    // The marks leave Run with G.G from SUNDAY on, and the check after the restart finds GBGB. The
    // two B in the gaps come from this event.
    device.send(GoalLogEvent{.type = GoalLogEvent::NEWPEARLUP, .colnum = 5});
    device.renameRitual(RUN, u"Jog"_s);
    device.editRitual(u"Read"_s, [](GoalVO &goal) { goal.myorder = 1000; });
    device.setFirstDay(FirstDay::Monday);
    device.deleteRitual(u"Gone"_s);

    device.restart();
    EXPECT_EQ(device.rows(), (QStringList{u"[Fun]"_s, u"Read"_s, u"[General]"_s, u"Jog"_s}));
    EXPECT_EQ(device.presenter().currentWeek, 861);
    EXPECT_EQ(device.pearls(u"Jog"_s, SUNDAY.addDays(-7), 14), u"GB.....GBGB..."_s);
    EXPECT_EQ(device.pearls(Keys::AWESOME_NAME, SUNDAY), u"GG....."_s);
    // Neither Run nor Gone is left: the rename reached each log, and the deleted ritual has none
    // after the restart.
    EXPECT_EQ(device.sql(u"SELECT DISTINCT goalname FROM goallogs ORDER BY 1"_s),
              (QStringList{u"Jog"_s, u"Read"_s, u"__AWESOME__"_s}));
    EXPECT_EQ(device.sql(u"SELECT DISTINCT onserver FROM goallogs WHERE goalname = 'Jog'"_s), QStringList{u"1"_s});
}

// But for a NUL, which no answer of the server could bring back.
TEST(OfflineLife, AnyTextIsStoredUnchanged)
{
    Device device;
    giveIdentity(device);
    // The quote, %1 and ? would break a statement if the text were pasted into it or passed
    // through arg() once more, so this holds only while values are bound.
    const QString text = u"\uFEFF'; DROP TABLE goals; -- 100% %1 \"?\" <b>\r\n😀 שלום"_s;
    device.addRitual(text + QChar(0));
    // The NUL is replaced by U+FFFD when the ritual is stored, so it is found under this name from
    // then on.
    const QString name = text + QChar::ReplacementCharacter;
    device.editRitual(name, [&](GoalVO &goal) { goal.description = text; });
    device.mark(name, SUNDAY, Pearl::Gold);
    device.restart();
    EXPECT_EQ(device.ritual(name).description, text);
    EXPECT_EQ(device.pearls(name, SUNDAY, 1), u"G"_s);
}

TEST(OfflineLife, NullsAndWrongTypesReadAsEmptyAndZero)
{
    Device device;
    // In such tables SQLite takes a column's type as a preference only, so an INTEGER column can
    // hold a text or a blob, and a UNIQUE key can be NULL in several rows.
    device.sql(u"INSERT INTO goals (dbkey, name, numperweek, myorder) VALUES ('r', 'Run', 'lots', 2147483647), "
               "(NULL, NULL, -5, x'00ff')"_s);
    device.sql(u"INSERT INTO goallogs VALUES (NULL, NULL, 'Run', 'gold', 861, NULL), (7, 8, NULL, -1, NULL, 9.5)"_s);
    device.restart();
    EXPECT_EQ(device.ritual(RUN).numperweek, 0);
    device.mark(RUN, SUNDAY, Pearl::Gold);
    // The switch converts the logs, so it has to get past the rows with a text, a NULL or a
    // negative number as well.
    device.setFirstDay(FirstDay::Monday);
    EXPECT_EQ(device.pearls(RUN, SUNDAY, 2), u"G."_s);
}

TEST(OfflineLife, ARitualWithAServerKeyIsStoredWhileItsCategoryHasNone)
{
    Device device;
    giveIdentity(device);
    device.addRitual(RUN);
    device.mark(RUN, SUNDAY, Pearl::Gold);
    EXPECT_EQ(device.sql(u"SELECT categorykey, onserver FROM goals"_s), QStringList{u"__LOCAL__General|2"_s});

    device.deleteRitual(RUN);
    device.addRitual(RUN);
    // The deleted ritual stays as a row with 3 beside the new one of the same name. As dbkey is
    // unique, the two cannot share a key.
    EXPECT_EQ(device.sql(u"SELECT onserver FROM goals"_s), (QStringList{u"3"_s, u"2"_s}));
    EXPECT_EQ(device.pearls(RUN, SUNDAY, 1), u"."_s) << "The deleted ritual's pearls are not inherited";
}

TEST(OfflineLife, DeletingACategoryMovesItsRitualsAndRevivesNone)
{
    Device device;
    giveIdentity(device);
    for (const QString &name : {u"Active"_s, u"Resting"_s, u"Deleted"_s})
        device.addRitual(name, 0, u"Fun"_s);
    device.editRitual(u"Resting"_s, [](GoalVO &goal) { goal.deactive = 1; });
    device.deleteRitual(u"Deleted"_s);
    device.editCategory(u"Fun"_s, [](CategoryVO &category) { category.name = u"Play"_s; });

    // A new category of the old name is another one.
    device.addCategory(u"Fun"_s);
    // Only the new, empty category goes. The rituals that were in the old Fun now belong to Play
    // and must not be touched.
    device.deleteCategory(u"Fun"_s);
    // Play still holds an active ritual, so it stays, as the next check shows. It can be deleted
    // once Active is gone.
    device.deleteCategory(u"Play"_s);
    EXPECT_EQ(device.rows(), (QStringList{u"[Play]"_s, u"Active"_s}));

    device.deleteRitual(u"Active"_s);
    device.deleteCategory(u"Play"_s);
    device.restart();
    // Eight at the start and one added make nine, and the new Fun and Play are deleted, which
    // leaves seven.
    EXPECT_EQ(device.categories().size(), 7);
    EXPECT_EQ(device.rows(), QStringList());
    // The resting ritual moves to General but stays inactive, so the list of rows above is empty.
    EXPECT_EQ(device.ritual(u"Resting"_s).categoryname, u"General"_s);
}

TEST(OfflineLife, TheRepairMarksLocalRecordsAsNewAndTrimsNames)
{
    Device device;
    device.addRitual(u" Run "_s);
    device.mark(u" Run "_s, SUNDAY, Pearl::Gold);
    // 0 is not what a record with a local key should hold, which is the state the repair has to
    // find and correct.
    for (const QString &table : {u"categories"_s, u"goals"_s, u"goallogs"_s})
        device.sql(u"UPDATE %1 SET onserver = 0"_s.arg(table));

    device.send(MobileEvent{.type = MobileEvent::DBRESET});
    // UNION drops duplicates, so a single 1 means that each row of the three tables has it.
    EXPECT_EQ(device.sql(u"SELECT onserver FROM categories UNION SELECT onserver FROM goals "
                         "UNION SELECT onserver FROM goallogs"_s),
              QStringList{u"1"_s});
    // The key is made from the name, so it has to follow the trimmed one, and the logs with it, or
    // the pearl below would not be found.
    EXPECT_EQ(device.ritual(RUN).key, u"__LOCAL__Run"_s);
    EXPECT_EQ(device.pearls(RUN, SUNDAY, 1), u"G"_s);
}

TEST(OfflineLife, TheSampleRitualsCanBeStored)
{
    Device device;
    device->instances.database.downloads.populateGoalsFromSample();
    EXPECT_EQ(device.rows(), (QStringList{u"[General]"_s, u"Take a walk"_s, u"Read a chapter"_s}));
}

TEST(OfflineLife, TheDumpListsEveryTableAsValidCsvButNoDigest)
{
    Device device;
    device.addRitual(RUN, 3, u"Fun"_s);
    // Quotes, a comma and a line break are what CSV has to escape: the field is put in quotes and
    // each quote inside it is doubled, so "go" becomes ""go"".
    device.editRitual(RUN, [](GoalVO &goal) {
        goal.description = u"He said \"go\", twice"_s;
        goal.reason = u"a \"b\"\nc"_s;
    });
    device.mark(RUN, SUNDAY, Pearl::Gold);
    device.sql(u"INSERT INTO user (dbkey, username, passhash) VALUES ('record1', 'ada', 'digest')"_s);
    // The text in col1 comes back as the first field of the category, ritual and log lines.
    device.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::DUMPDATABASE, .path = device.path(), .col1 = u"x"_s});

    // No comment was written, so for comment2.csv the empty text asks only that the file exists.
    // In the user's line the field after ada is empty, although the row holds a digest.
    const std::pair<QString, QByteArray> files[] = {
        {u"comment2.csv"_s, ""},
        {u"category2.csv"_s, "x,3,Relationships,\"Friends, Family, and Community\"\n"},
        {u"goal2.csv"_s, "x,6001,Run,Fun,2,3,\"He said \"\"go\"\", twice\",\"a \"\"b\"\"\nc\",False,,0\n"},
        {u"goallog2.csv"_s, "x,1,Run,861\n"},
        {u"awesome2.csv"_s, "x,1,861\n"},
        {u"myuser2.csv"_s, "null,ada,,null,"},
    };
    for (const auto &[name, line] : files) {
        QFile file(device.path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_THAT(file.readAll().toStdString(), testing::HasSubstr(line.toStdString()));
    }
}
