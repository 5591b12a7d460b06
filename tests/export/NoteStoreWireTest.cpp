#include "export/wire/NoteStoreWire.h"
#include "support/Device.h"

#include <QtEndian>

#include <sys/resource.h>

namespace {

/// The opening of an answer to `listNotebooks`.
const QByteArray REPLY = QByteArray::fromHex("800100020000000d") + "listNotebooks" + QByteArray(4, 0);

std::optional<NoteStoreError> decodeList(const QByteArray &answer)
{
    std::vector<edam::Notebook> notebooks;
    return NoteStoreWire::decode(answer, [&](auto &wire) { wire.recv_listNotebooks(notebooks); });
}

long peakKibibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

TEST(NoteStoreWire, SkipsUnknownFieldsAndRefusesEveryTruncation)
{
    // One notebook with a guid, and a number that this app knows nothing of.
    const QByteArray whole = REPLY + QByteArray::fromHex("0f0000 0c00000001 0b0001 0000000167 080063 00000007 00 00");
    EXPECT_FALSE(decodeList(whole));
    for (int length = 0; length < whole.size(); ++length)
        EXPECT_TRUE(decodeList(whole.left(length))) << length;
}

TEST(NoteStoreWire, ClaimsOfSizeAndDepthCostNoMemory)
{
    const long before = peakKibibytes();
    for (const QByteArray &claim : {
             QByteArray::fromHex("0f0000 0c01000000"),                 // 16 million notebooks
             QByteArray::fromHex("0f0000 0cffffffff"),                 // fewer than none
             QByteArray::fromHex("0f0000 0c00000001 0b0001 7fffffff"), // a guid of 2 GiB
             QByteArray::fromHex("0c0063").repeated(100'000),          // records within records
         })
        EXPECT_TRUE(decodeList(REPLY + claim)) << claim.left(20).toHex().constData();
    EXPECT_TRUE(decodeList(QByteArray::fromHex("80010002 7fffffff")));
    EXPECT_LT(peakKibibytes() - before, 20 * 1024);
}

TEST(NoteStoreWire, RefusesATypeCodeThatNamesNoTypeBeforeReadingIt)
{
    const QByteArray header = QByteArray::fromHex("0000000d") + "listNotebooks" + QByteArray(4, 0);
    for (const QByteArray &answer : {
             REPLY + QByteArray::fromHex("7f 0000 00"),                        // a field of no type
             REPLY + QByteArray::fromHex("ff 0000 00"),                        // a negative one
             REPLY + QByteArray::fromHex("11 0000 00"),                        // one that this protocol lacks
             REPLY + QByteArray::fromHex("0f 0000 7f 00000001 00"),            // notebooks of no type
             REPLY + QByteArray::fromHex("0f 0000 0c 00000001 50 0001 00 00"), // in a notebook
             REPLY + QByteArray::fromHex("0d 0063 7f 0b 00000001 00 00"),      // a map's keys, when skipped
             REPLY + QByteArray::fromHex("0d 0063 0b 90 00000001 00 00"),      // its values
             REPLY + QByteArray::fromHex("0e 0063 40 00000000 00"),            // a set's elements
             QByteArray::fromHex("80010010") + header + QByteArray(1, 0),      // a message of no kind
             QByteArray::fromHex("800100ff") + header + QByteArray(1, 0),
         }) {
        const auto error = decodeList(answer);
        ASSERT_TRUE(error) << answer.toHex().constData();
        EXPECT_EQ(error->text, u"The service's answer could not be read"_s);
    }
}

TEST(NoteStoreWire, TellsHowLongTheRateLimitLasts)
{
    const struct {
        std::optional<int32_t> seconds;
        QString wait;
    } cases[] = {
        {std::nullopt, u"Please try again later."_s},
        {0, u"Please try again later."_s},
        {-5, u"Please try again later."_s},
        {1, u"Please wait 1 second and try again."_s},
        {119, u"Please wait 119 seconds and try again."_s},
        {120, u"Please wait 2 minutes and try again."_s},
        {121, u"Please wait 3 minutes and try again."_s},
        {7199, u"Please wait 120 minutes and try again."_s},
        {7200, u"Please wait 2 hours and try again."_s},
        {INT32_MAX, u"Please wait 596524 hours and try again."_s},
    };
    for (const auto &[seconds, wait] : cases) {
        QByteArray duration;
        if (seconds) {
            duration = QByteArray::fromHex("080003") + QByteArray(4, 0);
            qToBigEndian(*seconds, duration.data() + 3);
        }
        // A system exception with the error code and, perhaps, the wait.
        const QByteArray answer = REPLY + QByteArray::fromHex("0c0002 080001 00000013") + duration + QByteArray(2, 0);
        const auto error = decodeList(answer);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->text, u"Rate limit reached. "_s + wait);
    }
}
