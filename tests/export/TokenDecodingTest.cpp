#include "services/URLEncoding.h"
#include "support/Device.h"

// The sign-in stores the token and the note store's address as the service's answer holds them, decoded once.
TEST(URLEncoding, DecodesEachEscapeOnceAndReadsTheBytesAsUtf8)
{
    const struct {
        QString encoded;
        QString decoded;
    } table[] = {
        {u"a+b%41"_s, u"a bA"_s},
        {u"%2541"_s, u"%41"_s},
        {u"%252541"_s, u"%2541"_s},
        {u"S%3Ds1%3AU%3D1%3AE%3D19b%3AH%3Dab"_s, u"S=s1:U=1:E=19b:H=ab"_s},
        {u"https%3A%2F%2Fwww.example.org%2Fshard%2Fs1%2Fnotestore"_s, u"https://www.example.org/shard/s1/notestore"_s},
        {u"%c3%a9t%C3%A9"_s, u"été"_s},
        {u"%F0%9F%98%80"_s, u"😀"_s},
        {u"%2B%%4%zz%"_s, u"+%%4%zz%"_s},
        {u"été"_s, u"été"_s},
        {{}, {}},
    };
    for (const auto &[encoded, decoded] : table)
        EXPECT_EQ(URLEncoding::decode(encoded), decoded) << encoded;
}
