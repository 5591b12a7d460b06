/*
 * Kills the real program at random moments while it plays numbered steps, and compares its file
 * with that of a witness device that plays the same steps in this process. The program reports
 * finished steps on its output, so the file must match the witness either before or after the step
 * that was cut short. At the end the victim syncs, and the server must hold the same records.
 */
#include "app/Program.h"
#include "app/driver/Steps.h"
#include "database/Schema.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include "support/Snapshot.h"

#include <QDeadlineTimer>

namespace {

void addThreeRituals(const Device &device)
{
    for (const QString &number : {u"0"_s, u"1"_s, u"2"_s}) {
        device.addRitual(u"First "_s + number);
        device.editRitual(u"First "_s + number, [&](GoalVO &goal) { goal.reason = number; });
    }
}

QStringList contentsOf(const Device &device)
{
    return Snapshot::ofFile(device.path(Schema::FILE_NAME)).lines();
}

} // namespace

TEST(Program, SurvivesBeingKilledWhileItWrites)
{
    const QTemporaryDir serverFolder;
    standin::StandIn server(serverFolder.path());
    Device victim({.baseUrl = server.baseUrl()});
    addThreeRituals(victim);
    victim.signUp();
    victim.stop();
    QSettings(victim.path(u"config.ini"_s), QSettings::IniFormat).setValue("BASE_URL", server.baseUrl());

    // Plays the same steps undisturbed, and so shows what the file has to hold.
    Device witness;
    addThreeRituals(witness);

    // The seed goes into the trace of a failure, so that the same waits can be drawn again.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    int nextStep = 0;
    // What a killed program leaves for the next start to recover: a journal of a write that it cut short, or commits
    // in the log that the file does not hold yet.
    int killedWithSomethingToRecover = 0;
    for (int round = 0; round < 20; ++round) {
        Program program({u"--data-dir"_s, victim.path(), u"--config"_s, victim.path(u"config.ini"_s)},
                        {{u"QT_PLUGIN_PATH"_s, QStringLiteral(SOLVANE_PLUGINS)},
                         {u"QT_QPA_GENERIC_PLUGINS"_s, u"driver:%1"_s.arg(nextStep)}});
        ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); })) << program.readAllStandardError().constData();
        // Some rounds last through the pauses of a sync run and reach its downloads.
        runFor(std::chrono::milliseconds(random.bounded(round % 3 ? 200 : 1500)));
        const auto somethingToRecover = [&] {
            return QFile::exists(victim.path(Schema::FILE_NAME + u"-journal"_s)) ||
                   QFileInfo(victim.path(Schema::FILE_NAME + u"-wal"_s)).size() > 0;
        };
        // Odd rounds hold back the kill for up to a second until there is something to recover,
        // which makes such kills likelier.
        for (const QDeadlineTimer patience(1s); round % 2 && !somethingToRecover() && !patience.hasExpired();)
            QThread::yieldCurrentThread();
        ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().constData();
        program.kill();
        ASSERT_TRUE(program.ends());
        // Counted before the file is opened below, since opening it may recover and clear what was
        // left.
        killedWithSomethingToRecover += somethingToRecover();

        // If the last line says 12 while nextStep is 10, the witness plays 10 to 12 and "before"
        // shows the state after 12.
        const int finished = program.readAllStandardOutput().trimmed().split('\n').last().toInt();
        while (nextStep <= finished)
            playStep(*witness, nextStep++);
        const QStringList before = contentsOf(witness);
        // Played without being counted: the next program starts with this step and the witness
        // plays it again, so a step must leave the same contents when repeated.
        playStep(*witness, nextStep);

        ASSERT_EQ(victim.sql(u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
        if (const QStringList found = contentsOf(victim); found != before) {
            ASSERT_THAT(found, testing::ContainerEq(contentsOf(witness))) << "killed in step " << nextStep;
        }
        ASSERT_EQ(victim.sql(u"SELECT DISTINCT value > 65000 FROM goallogs"_s).mid(1), QStringList());
    }
    // Without a single such kill the rounds would say nothing about recovery.
    EXPECT_GT(killedWithSomethingToRecover, 0);

    victim.start();
    // The witness has already played this step, so the victim has to catch up before the two are
    // compared.
    playStep(*victim, nextStep);
    EXPECT_TRUE(victim.sync());
    EXPECT_THAT(Snapshot::ofAccount(server, Device::USER).lines(), testing::ContainerEq(contentsOf(witness)));
}
