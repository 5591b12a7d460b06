/*
 * Checks the parts of an exported note and the rules for service addresses. NoteContent::of turns
 * a ritual's name, its category, a month and that month's counts into a title, a body and tags,
 * while metDaysBar draws the counts as the bar inside the body. The whole body is compared as one
 * string, so even a changed blank in its markup fails. The address tests need no note.
 */
#include "export/NoteContent.h"
#include "export/MetDaysBar.h"
#include "export/ServiceAddress.h"
#include "support/Device.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {
const QDate JUNE(2026, 6, 15);
}

TEST(NoteContent, HasTheBodyThatReadersOfOlderNotesKnow)
{
    const MonthStats stats{.daysInMonth = 30, .yellowDays = 7, .targets = 9, .goalName = u"Run"_s};
    // ENML ties an en-media element to its picture by the MD5 of the picture's bytes, so the hash
    // expected below is that of "abc".
    const auto note = NoteContent::of({{}, u"Run"_s, u"Health"_s, JUNE, stats}, NotePicture{u"a.png"_s, "abc"});
    const std::string opening = "<?xml version='1.0' encoding='UTF-8' ?><!DOCTYPE en-note SYSTEM "
                                "'http://xml.evernote.com/pub/enml2.dtd'><en-note><div>";
    EXPECT_EQ(note.body.toStdString(),
              opening +
                  "<div><en-media type='image/png' hash='900150983cd24fb0d6963f7d28e17f72' width='300px' /></div><br/>"
                  "<div style='width:300px; background: #333; padding: 3px; position:relative; -webkit-border-radius: "
                  "15px; -moz-border-radius: 15px; border-radius: 15px'><div style='background: #008000; width: 78%;"
                  "color: #FFFFFF;font-size: 24px; padding: 5px 0px 15px 0px; vertical-align: middle; text-align:center"
                  "; height: 20px;  -webkit-border-radius: 13px; -moz-border-radius: 13px; border-radius: 13px;'>"
                  "<span>7 </span></div></div><div style='width:300px; text-align:center; font-size: 24px; color: "
                  "#000;'>Met Days (78&#37;)</div></div></en-note>");
    // With neither counts nor a picture, both blocks drop out, but the outer div stays and the
    // body is still a complete document.
    EXPECT_EQ(NoteContent::of({.month = JUNE}, std::nullopt).body.toStdString(), opening + "</div></en-note>");
}

TEST(NoteContent, TheBarTakesItsWidthAndColoursFromTheMetDays)
{
    // The percentage is gold pearls over targets, rounded: 8 of 9 is 88.9, shown as 89. Colours
    // change between 25 and 26, 80 and 81, and 89 and 90. 12 of 9 stops at 100. Without targets
    // the bar is full and bears no percentage. Awesomeness is measured against the days of the
    // month instead, so 15 of 30 gives 50 although 15 targets are set, and 0 is still drawn 10%
    // wide.
    const std::tuple<const char *, int, int, const char *, const char *> bars[] = {
        {"Run", 12, 9, "#9D1309; width: 100%;color: #FFFFFF", " (100&#37;)"},
        {"Run", 9, 10, "#9D1309; width: 90%;color: #FFFFFF", " (90&#37;)"},
        {"Run", 8, 9, "#3EA055; width: 89%;color: #000000", " (89&#37;)"},
        {"Run", 13, 16, "#3EA055; width: 81%;color: #000000", " (81&#37;)"},
        {"Run", 8, 10, "#008000; width: 80%;color: #FFFFFF", " (80&#37;)"},
        {"Run", 8, 31, "#008000; width: 26%;color: #FFFFFF", " (26&#37;)"},
        {"Run", 1, 4, "#8B0000; width: 25%;color: #FFFFFF", " (25&#37;)"},
        {"Run", 1, 8, "#8B0000; width: 13%;color: #FFFFFF", " (13&#37;)"},
        {"Run", 3, 0, "#9D1309; width: 100%;color: #FFFFFF", ""},
        {"Awesomeness", 0, 0, "#8B0000; width: 10%;color: #FFFFFF", " (0&#37;)"},
        {"Awesomeness", 15, 15, "#008000; width: 50%;color: #FFFFFF", " (50&#37;)"},
    };
    for (const auto &[name, gold, targets, look, label] : bars) {
        const MonthStats stats{
            .daysInMonth = 30, .yellowDays = gold, .targets = targets, .goalName = QString::fromUtf8(name)};
        EXPECT_THAT(metDaysBar(stats).toStdString(),
                    AllOf(HasSubstr(look), HasSubstr("<span>" + std::to_string(gold) + " <"),
                          HasSubstr(std::string("Met Days") + label + "</div>")));
    }
}

TEST(NoteContent, TitlesAndTagsAreMadeAcceptable)
{
    // A comma stays in the title but becomes a blank in a tag. The %1 in the name has to come
    // through unchanged; chained QString::arg calls would fill it with a later value.
    const auto odd = NoteContent::of({{}, u" Eat,\tpray\u2028%1,"_s, u"\n"_s, JUNE}, std::nullopt);
    EXPECT_EQ(odd.title, u"Eat, pray %1, (June 2026)"_s);
    EXPECT_EQ(odd.tags, QStringList({u"SV Ritual:  Eat  pray %1"_s, u"SV Category:"_s, u"SV Month: June 2026"_s}));

    // The limits fall in the middle of an emoji, and on a blank.
    const QString runner = u"\U0001F3C3"_s;
    // An emoji takes two UTF-16 units. A title of 255 would split the 128th, so 127 remain. In the
    // tags, 11 units of prefix and 44 emoji make 99 of 100, and 13 + 86 + 1 reach 100 with a blank
    // at the end, which is trimmed.
    const auto cut = NoteContent::of({{}, runner.repeated(200), u"x"_s.repeated(86) + u" y"_s, JUNE}, std::nullopt);
    EXPECT_EQ(cut.title, runner.repeated(127));
    EXPECT_EQ(cut.tags.value(0), u"SV Ritual: "_s + runner.repeated(44));
    EXPECT_EQ(cut.tags.value(1), u"SV Category: "_s + u"x"_s.repeated(86));
}

TEST(ServiceAddress, PlainHttpIsForLoopbackAlone)
{
    for (const QString &host : {u"127.0.0.1:8642"_s, u"localhost"_s, u"[::1]:80"_s})
        EXPECT_EQ(ServiceAddress::originOf(host), u"http://"_s + host);
    // The whole host must match: the second merely begins like a loopback address, and in the
    // third localhost is the user name before the @.
    for (const QString &host : {u"example.org:80"_s, u"127.0.0.1.example.org"_s, u"localhost@example.org"_s})
        EXPECT_EQ(ServiceAddress::originOf(host), u"https://"_s + host);
    EXPECT_TRUE(ServiceAddress::isSafe(QUrl(u"https://example.org/notestore"_s)));
    EXPECT_FALSE(ServiceAddress::isSafe(QUrl(u"file://localhost/notestore"_s)));
}

TEST(ServiceAddress, APageReachesSecureAddressesAndItsOwnData)
{
    for (const QString &address :
         {u"https://example.org/a.js"_s, u"wss://example.org/socket"_s, u"ws://127.0.0.1:8642/socket"_s,
          u"data:image/png;base64,AAAA"_s, u"blob:https://example.org/0b1c"_s, u"about:blank"_s})
        EXPECT_TRUE(ServiceAddress::isSafeForPage(QUrl(address))) << address;
    // Loopback excuses plain ws but not ftp, and about:blank does not open the way to other about
    // addresses.
    for (const QString &address : {u"http://example.org/a.js"_s, u"ws://example.org/socket"_s, u"ftp://127.0.0.1/a"_s,
                                   u"file:///etc/passwd"_s, u"about:config"_s})
        EXPECT_FALSE(ServiceAddress::isSafeForPage(QUrl(address))) << address;
}
