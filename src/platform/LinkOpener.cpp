/*
 * Passes links on through Qt's QDesktopServices and reports no result.
 */
#include "platform/LinkOpener.h"

#include <QDesktopServices>

void DesktopLinkOpener::open(const QUrl &link)
{
    QDesktopServices::openUrl(link);
}
