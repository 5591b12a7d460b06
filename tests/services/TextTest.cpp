/*
 * Pins down the exact output of the text helpers: bracket escaping, URL encoding, SHA-1 and colour
 * strings. Several results differ from what a standard routine would give, and stored or sent
 * texts depend on them, so a change here is a change of format.
 */
#include "services/RGBConversions.h"
#include "services/SHA1.h"
#include "services/StaticUtils.h"
#include "services/URLEncoding.h"
#include "support/Device.h"

TEST(StaticUtils, OnlyTheFirstBracketsAreEscapedAndNeverTwice)
{
    // Only the first bracket of each kind is replaced, and text that is already escaped passes
    // through unchanged.
    const QString escaped = u"a&lt;b<c&gt;d>"_s;
    EXPECT_EQ(StaticUtils::EncodeAngleBrackets(u"a<b<c>d>"_s), escaped);
    EXPECT_EQ(StaticUtils::DecodeAngleBrackets(u"&lt;&lt;&gt;&gt;"_s), u"<&lt;>&gt;"_s);
    EXPECT_EQ(StaticUtils::escapedForUpload(escaped), escaped);
    // With the flag set the call only reports whether there was a bracket to escape: a marker text
    // if so, a null string if not.
    EXPECT_EQ(StaticUtils::EncodeAngleBrackets(u"a>"_s, true), u"FOUND"_s);
    EXPECT_TRUE(StaticUtils::EncodeAngleBrackets(u"a"_s, true).isNull());
}

TEST(StaticUtils, AFreeTextReadsBackAsTypedWhateverItHolds)
{
    // These mix typed brackets with typed entities, which must not be confused once the text has
    // been escaped.
    for (const QString &typed : {u""_s, u"&lt;"_s, u"&amp;"_s, u"&amp;lt;"_s, u"&amp;amp;gt;"_s, u"&&lt;&"_s, u"&lt"_s,
                                 u"<&lt;>&gt;"_s, u"a<b<c>d>"_s, u"Tom & Jerry &amp; co"_s}) {
        const QString sent = StaticUtils::serverText(typed);
        EXPECT_EQ(StaticUtils::typedText(sent), typed) << sent.toStdString();
        EXPECT_EQ(StaticUtils::escapedForUpload(sent), sent);
    }
    // As earlier versions have stored and sent texts, so they still read.
    EXPECT_EQ(StaticUtils::serverText(u"a<b<c>d> & e"_s), u"a&lt;b<c&gt;d> & e"_s);
    for (const auto &[stored, typed] : {std::pair(u"a&lt;b<c&gt;d>"_s, u"a<b<c>d>"_s),
                                        {u"a<b"_s, u"a<b"_s},
                                        {u"Tom &amp; Jerry"_s, u"Tom &amp; Jerry"_s}})
        EXPECT_EQ(StaticUtils::typedText(stored), typed);
}

TEST(URLEncoding, EncodesUnitByUnit)
{
    // Each UTF-16 unit is encoded by itself, so the emoji's surrogates D83D and DE00 become three
    // bytes each, not the usual four for the pair. A CR LF pair and a lone CR both become one line
    // feed.
    EXPECT_EQ(URLEncoding::encode(u"a é~\r\n\r😀"_s), u"a%20%C3%A9~%0A%0A%ED%A0%BD%ED%B8%80"_s);
}

TEST(SHA1, DigestsTheLowBytes)
{
    EXPECT_EQ(SHA1::hash(u"abc"_s), u"a9993e364706816aba3e25717850c26c9cd0d89d"_s);
    // U+0161 has the low byte 0x61, which is the letter a, so both texts have the same digest.
    EXPECT_EQ(SHA1::hash(u"\u0161bc"_s), SHA1::hash(u"abc"_s));
    EXPECT_EQ(SHA1::hashToBase64(u"abc"_s), u"qZk+NkcGgWq6PiVxeFDCbJzQ2J0="_s);
}

TEST(RGBConversions, WritesSixCappedDigits)
{
    // 300 is capped at 255, giving ff, and 100 is 64 in hexadecimal.
    EXPECT_EQ((RGBConversions{300, 0, 100}.getOctalString()), u"0xff0064"_s);
    // The top byte, FF, is dropped.
    EXPECT_EQ(RGBConversions::uintToRGBHex(0xFF0A0B0C), u"0a0b0c"_s);
}
