#include "platform/SettingsStore.h"
#include "platform/SettingsText.h"
#include "support/Files.h"
#include "support/SyncCount.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The id of a process that has ended and been reaped, so no living process bears it.
QByteArray deadProcessId()
{
    QProcess gone;
    gone.start(u"true"_s, {});
    gone.waitForFinished();
    return QByteArray::number(gone.processId());
}

/// A lock as this very process leaves it: its id, its program's name, and the machine's and the boot's.
QByteArray lockOfThisProcess()
{
    const QTemporaryDir folder;
    QLockFile lock(folder.filePath(u"taken.lock"_s));
    EXPECT_TRUE(lock.lock());
    QFile file(folder.filePath(u"taken.lock"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A thread of this process, which waits until it is dropped.
class WaitingThread {
public:
    WaitingThread() : _thread([this] { run(); }) { _id = _started.get_future().get(); }
    ~WaitingThread()
    {
        _finish.set_value();
        _thread.join();
    }
    Q_DISABLE_COPY_MOVE(WaitingThread)

    /// The id that the system gave it, which a process namespace may also give to a program of its own.
    [[nodiscard]] pid_t id() const { return _id; }

private:
    void run()
    {
        _started.set_value(::gettid());
        _finish.get_future().wait();
    }

    std::promise<pid_t> _started;
    std::promise<void> _finish;
    std::thread _thread;
    pid_t _id = 0;
};

/// The same bytes under a name of their own. QSettings keeps what it read of a file by the file's name alone, whatever
/// the format, so that a second reader of the same name would be handed what the first one made of it.
QString freshCopy(const QString &path)
{
    static int copies = 0;
    const QString copy = u"%1.copy-%2"_s.arg(path).arg(++copies);
    writeFile(copy, contentsOf(path));
    return copy;
}

} // namespace

// A program killed while it saved leaves QSettings' lock behind; the next start must not stand still for it.
TEST(Settings, SaveTakesOverALockLeftByAKilledProgram)
{
    // Inside a process namespace the program is process 1, and its threads are 2, 4, 5 and so on.
    const WaitingThread thread;
    const QByteArray ours = lockOfThisProcess();
    const struct {
        const char *name;
        QByteArray lock;
    } cases[] = {
        {"empty", ""},
        {"dead owner", deadProcessId() + "\nsolvane\n" + QSysInfo::machineHostName().toUtf8() + '\n'},
        {"garbage", "not a process\n"},
        // In a process namespace a program that starts again is often given the id of the one that was killed.
        {"our own id", ours},
        {"the id of one of our threads", QByteArray::number(thread.id()) + ours.mid(ours.indexOf('\n'))},
    };
    for (const auto &lockCase : cases) {
        SCOPED_TRACE(lockCase.name);
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"settings.ini"_s);
        QFile lock(path + u".lock"_s);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(lockCase.lock);
        lock.close();

        const QDeadlineTimer patience(10s);
        FileSettingsStore(path).saveValue(u"week"_s, 42);
        EXPECT_FALSE(patience.hasExpired()) << "waited for the abandoned lock";
        EXPECT_EQ(FileSettingsStore(path).value(u"week"_s).toInt(), 42);
    }
}

// Files that earlier versions wrote through QSettings' own INI format, and versions that read it still, must agree
// with the store on every kind of value that it keeps.
TEST(Settings, ReadsWhatQtsOwnFormatWroteAndWritesWhatItReads)
{
    const QVariantMap values{
        {u"on"_s, true},
        {u"off"_s, false},
        {u"pearltype"_s, 7},
        {u"loginTime"_s, qint64(1'782'914'400'000)},
        {u"real"_s, 1782914400000.0},
        {u"fraction"_s, 0.1},
        {u"NotifyTime"_s, u"21:00"_s},
        {u"separators"_s, u"a, b; c = d"_s},
        {u"spaced"_s, u"  spaced out  "_s},
        {u"escapes"_s, u"\"quoted\" \\ back\tslash\nnew\rline\a"_s},
        {u"at"_s, u"@Variant(not one)"_s},
        {u"at twice"_s, u"@@"_s},
        {u"nul"_s, u"nul"_s + QChar(0) +
                       u" 12 and \x01"
                       u"ab"_s},
        {u"unicode"_s, u"Grüße \U0001F600 ✓"_s},
        {u"Grüße/und %"_s, u"key"_s},
        {u"reminder/title"_s, u"Time for your rituals"_s},
        {u"general/title"_s, u"a group named like the top"_s},
        {u"unsentsundays"_s, QStringList{u"k1"_s, u"k, 2"_s, u"@k3"_s, u" k4 "_s}},
        {u"one sunday"_s, QStringList{u"k1"_s}},
        {u"no sundays"_s, QStringList{}},
    };
    const QTemporaryDir folder;
    const QString byQt = folder.filePath(u"qt.ini"_s);
    const QString byStore = folder.filePath(u"store.ini"_s);
    {
        QSettings qt(byQt, QSettings::IniFormat);
        FileSettingsStore store(byStore);
        for (const auto &[key, value] : values.asKeyValueRange()) {
            qt.setValue(key, value);
            store.setValue(key, value);
        }
        store.save();
    }
    const QSettings qtReadsQt(freshCopy(byQt), QSettings::IniFormat);
    const QSettings qtReadsStore(freshCopy(byStore), QSettings::IniFormat);
    const FileSettingsStore storeReadsQt(freshCopy(byQt));
    for (const QString &key : values.keys()) {
        SCOPED_TRACE(key.toStdString());
        const QVariant expected = qtReadsQt.value(key);
        for (const QVariant &read : {storeReadsQt.value(key), qtReadsStore.value(key)})
            EXPECT_EQ(std::pair(read.typeId(), read), std::pair(expected.typeId(), expected));
    }
    EXPECT_EQ(storeReadsQt.value(u"loginTime"_s).toLongLong(), 1'782'914'400'000);
    // Or the first save would keep a copy beside it.
    EXPECT_TRUE(SettingsText::read(contentsOf(byQt)).whole && SettingsText::read(contentsOf(byStore)).whole);
    EXPECT_EQ(storeReadsQt.value(u"unsentsundays"_s).toStringList().size(), 4);
}

// Qt's serialised values name their own sizes: a few bytes of one could make the first read ask for gigabytes.
TEST(Settings, NeverDecodesASerialisedValue)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"settings.ini"_s);
    writeFile(path, "[General]\nweek=42\njunk=@Variant(\\0\\0\\0\\t)\\0\\t)\n=@Variant(\\0\\0\\0\\t)\\0\\t)\n"
                    "rect=@Rect(0 0 99999 99999)\ntext=@String(kept)\n");
    const FileSettingsStore store(path);
    EXPECT_EQ(store.value(u"week"_s).toInt(), 42);
    EXPECT_FALSE(store.value(u"junk"_s).isValid());
    EXPECT_FALSE(store.value(u"rect"_s).isValid());
    EXPECT_EQ(store.value(u"text"_s), u"kept"_s);
}

// The first save replaces the file with what could be read from it, so the rest must be kept somewhere first; and a
// replaced file is on the device only once its folder is.
TEST(Settings, AFileThatCannotBeReadWholeIsKeptBesideBeforeTheFirstSave)
{
    const struct {
        const char *name;
        QByteArray extra;
        bool whole;
    } cases[] = {
        {"readable", "skipjack=true\n", true},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01\0\0\0\xff\xfe",
         false},
        {"a line without a value", "just some words\n", false},
        {"an unclosed section", "[reminder\ntitle=x\n", false},
        {"a serialised value", "rect=@Rect(1 2 3 4)\n", false},
    };
    for (const auto &fileCase : cases) {
        SCOPED_TRACE(fileCase.name);
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"settings.ini"_s);
        const QByteArray original = "[General]\nweek=42\n" + fileCase.extra;
        writeFile(path, original);
        const int folderSyncs = SyncCount::of(folder.path());

        FileSettingsStore store(path);
        EXPECT_EQ(store.value(u"week"_s).toInt(), 42);
        store.saveValue(u"pearltype"_s, 3);
        store.saveValue(u"pearltype"_s, 4);
        EXPECT_GE(SyncCount::of(folder.path()), folderSyncs + 2);

        const FileSettingsStore after(path);
        EXPECT_EQ(std::pair(after.value(u"week"_s).toInt(), after.value(u"pearltype"_s).toInt()), std::pair(42, 4));
        const QStringList kept = QDir(folder.path()).entryList({u"*unreadable*"_s}, QDir::Files);
        EXPECT_EQ(kept, fileCase.whole ? QStringList() : QStringList{u"settings.ini.unreadable"_s});
        if (!fileCase.whole) {
            EXPECT_EQ(contentsOf(folder.filePath(kept.value(0))), original);
        }
    }
}

// An editor may save the file with a byte-order mark before its first section.
TEST(Settings, ReadsAFileThatBeginsWithAByteOrderMarkAsQtsOwnFormatDoes)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"settings.ini"_s);
    writeFile(path, "\xEF\xBB\xBF[reminder]\ntitle=Run\n[General]\nweek=42\n");
    const QSettings qt(freshCopy(path), QSettings::IniFormat);
    FileSettingsStore store(path);
    for (const QString &key : {u"reminder/title"_s, u"title"_s, u"week"_s})
        EXPECT_EQ(store.value(key), qt.value(key)) << key.toStdString();
    EXPECT_EQ(store.value(u"reminder/title"_s), u"Run"_s);

    store.saveValue(u"pearltype"_s, 3);
    EXPECT_EQ(QDir(folder.path()).entryList({u"*unreadable*"_s}, QDir::Files), QStringList()) << "It was read whole";
}

// The file is outside input: whatever bytes it holds, reading it takes what it can and asks for no more memory.
TEST(Settings, ReadsAnyBytesWithoutHarm)
{
    const QByteArray valid = "[General]\nweek=\"a, b\" , c\\x41\\0\\\n;note\n[%General]\nk\\ey=@String(x)\n";
    QRandomGenerator random(7);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = valid;
        for (int change = random.bounded(1, 6); change > 0; --change)
            bytes[random.bounded(int(bytes.size()))] = static_cast<char>(random.bounded(256));
        bytes.truncate(random.bounded(int(bytes.size()) + 1));
        [[maybe_unused]] const auto contents = SettingsText::read(bytes);
    }
    EXPECT_TRUE(SettingsText::read(valid).whole);
}
