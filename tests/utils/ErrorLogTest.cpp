/*
 * Counts line breaks in the error log to see when it begins again.
 */
#include "support/Device.h"

TEST(ErrorLog, StartsAnewInEachRunAndAfterFiftyOneEntries)
{
    Device device;
    EXPECT_EQ(device->mobile.utils.errorLogsContents(), std::nullopt);
    for (int entry = 1; entry <= 51; ++entry)
        device->mobile.utils.errorLogs(u"two\nlines"_s);
    // One break for each entry, so the one inside the logged text is not kept.
    EXPECT_EQ(device.errorLog().count(u'\n'), 51);

    device->mobile.utils.errorLogs(u"é"_s);
    EXPECT_EQ(device.errorLog(), u"[Wed Jul 1 12:00:00 2026] é\n"_s);

    device.restart();
    device->mobile.utils.errorLogs(u"next run"_s);
    EXPECT_EQ(device.errorLog().count(u'\n'), 1);
}
