/*
 * Follows the digest that a device signs in with, between the user table, the keyring and the
 * database file. With a keyring daemon on a private bus, the digest is kept there, and one found
 * in an older file is moved over before its column is cleared. Without a daemon, a new digest
 * lasts only until the restart, and an older file's digest stays in its column. The helpers read
 * the digest as the app would, read the raw column, and search the device's files for it.
 */
#include "platform/KeyringCredentialStore.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include "support/PrivateBus.h"

#include <QDirIterator>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Two different values, so that a device which got the other's digest would be noticed.
const QString DIGEST = u"e5e9fa1ba31ecd1ae84f75caaa474f3a663f05f4"_s;
const QString OTHER_DIGEST = u"0b14d501a594442a01c6859541bcb3e8164d183d"_s;

DeviceOptions withRealKeyring()
{
    // Without the network nothing signs in with what a test has stored.
    return {.settings = {{u"skipjack"_s, true}, {u"disablenetwork"_s, true}}, .adjust = [](Platform &platform) {
                // The store is given the path of the data folder, the one thing that differs
                // between two devices with the same user.
                platform.credentials =
                    std::make_shared<KeyringCredentialStore>(*platform.clock, platform.folders.path());
            }};
}

/// The digest that the device would sign in with.
std::optional<QString> digestOf(const Device &device)
{
    // Kept apart from the digest, since an answer without credentials also leaves that empty. The
    // callback writes to these locals, so the function waits for it before it returns.
    bool answered = false;
    std::optional<QString> digest;
    device.tables().user.getCredentials([&](const std::optional<Credentials> &found) {
        answered = true;
        if (found)
            digest = found->passhash;
    });
    EXPECT_TRUE(waitUntil([&] { return answered; }));
    return digest;
}

// One entry for each row, so a cleared digest gives a list with one empty string, and not an empty
// list.
QStringList digestColumn(const Device &device)
{
    return device.sql(u"SELECT passhash FROM user"_s);
}

void storeAsAnOlderFileDoes(const Device &device)
{
    // The key is unique, so REPLACE overwrites an earlier record1 and does not add a second row.
    device.sql(
        u"REPLACE INTO user (dbkey, username, passhash) VALUES ('record1', '%1', '%2')"_s.arg(Device::USER, DIGEST));
}

bool anyFileHolds(const Device &device, const QString &secret)
{
    for (QDirIterator files(device.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        // A file that cannot be read counts as holding the secret, so the search fails a test
        // rather than passing over it.
        if (!file.open(QIODevice::ReadOnly) || file.readAll().contains(secret.toLatin1()))
            return true;
    }
    return false;
}

} // namespace

TEST(Keyring, KeepsEachDataFoldersDigestOverARestart)
{
    if (!PrivateBus::enter())
        return;
    const KeyringDaemon keyring;
    // Both devices share one keyring and one user name, so a store that looked only at the name
    // would mix up their digests.
    Device first(withRealKeyring());
    Device second(withRealKeyring());

    first.tables().sqlConnection.transaction([&] { first.tables().user.setCredentials({Device::USER, DIGEST}); });
    second.tables().sqlConnection.transaction([&] {
        second.tables().user.setCredentials({Device::USER, OTHER_DIGEST});
    });
    // After a restart the digest has to come from the keyring, as nothing is left of it in memory.
    first.restart();
    second.restart();

    EXPECT_EQ(digestOf(first), DIGEST);
    EXPECT_EQ(digestOf(second), OTHER_DIGEST);
    EXPECT_FALSE(anyFileHolds(first, DIGEST));
}

TEST(Keyring, TakesADigestFromTheDatabaseBeforeThatIsCleared)
{
    if (!PrivateBus::enter())
        return;
    const KeyringDaemon keyring;
    Device device(withRealKeyring());
    storeAsAnOlderFileDoes(device);

    device.tables().user.getCredentials([](const auto &) {});
    // Asking for the credentials starts the move, but the column is still filled right after. It
    // may be cleared only once the keyring has the digest, or a stop in between would lose it.
    EXPECT_THAT(digestColumn(device), ElementsAre(DIGEST));
    ASSERT_TRUE(waitUntil([&] { return digestColumn(device) == QStringList{QString()}; }));

    device.restart();
    EXPECT_EQ(digestOf(device), DIGEST);
}

TEST(Keyring, WithoutOneADigestLastsForTheRunAndReachesNoFile)
{
    Device device(withRealKeyring());
    // No daemon is started in this test, so each attempt to store has to end in this message.
    const auto waitForComplaint = [&] {
        ASSERT_TRUE(waitUntil([&] { return device.errorLog().contains(u"kept for this run only"); }));
    };

    device.tables().sqlConnection.transaction([&] {
        device.tables().user.setCredentials({Device::USER, OTHER_DIGEST});
    });
    // The files are searched only after storing has failed, so a fallback that wrote the digest to
    // disk would be found.
    waitForComplaint();
    EXPECT_EQ(digestOf(device), OTHER_DIGEST);
    EXPECT_FALSE(anyFileHolds(device, OTHER_DIGEST));
    device.restart();
    EXPECT_EQ(digestOf(device), std::nullopt);

    // An older file's digest has nowhere else to go, so it stays.
    storeAsAnOlderFileDoes(device);
    EXPECT_EQ(digestOf(device), DIGEST);
    waitForComplaint();
    EXPECT_THAT(digestColumn(device), ElementsAre(DIGEST));
    // The complaint may tell of the failure but must not quote the digest.
    EXPECT_THAT(device.errorLog().toStdString(), Not(HasSubstr(DIGEST.toStdString())));
}

TEST(Keyring, WithoutOneAnOlderFilesDigestOutlivesEverySignIn)
{
    const QTemporaryDir folder;
    standin::StandIn server(folder.path());
    Device first({.baseUrl = server.baseUrl()});
    first.signUp();
    const QString digest = first.keyring->secrets.value(u"account"_s);
    ASSERT_FALSE(digest.isEmpty());

    DeviceOptions options = withRealKeyring();
    options.baseUrl = server.baseUrl();
    // Signing in needs the server, so the setting that keeps the other tests off the network is
    // taken out again.
    options.settings.remove(u"disablenetwork"_s);
    Device device(options);
    device.sql(
        u"REPLACE INTO user (dbkey, username, passhash) VALUES ('record1', '%1', '%2')"_s.arg(Device::USER, digest));
    // The second start needs the digest once more, so it fails if the first successful sign-in
    // cleared the column.
    for (int start = 0; start < 2; ++start) {
        device.restart();
        device.settle();
        ASSERT_TRUE(waitUntil([&] { return device.errorLog().contains(u"kept for this run only"); }));
        EXPECT_TRUE(device->mobile.loggedIn) << start;
        EXPECT_THAT(digestColumn(device), ElementsAre(digest));
    }
}
