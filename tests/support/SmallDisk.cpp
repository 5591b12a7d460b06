/*
 * Mounts a tmpfs of one megabyte over a temporary folder, and detaches it before that folder is
 * removed.
 */
#include "support/SmallDisk.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

SmallDisk::SmallDisk()
    : _mounted(::mount("tmpfs", QFile::encodeName(_mountPoint.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       "size=1m,mode=0700") == 0)
{
}

SmallDisk::~SmallDisk()
{
    if (_mounted)
        ::umount2(QFile::encodeName(_mountPoint.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill(int pages) const
{
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    QFile filler(path(u"filler"_s));
    ASSERT_TRUE(filler.open(QIODevice::Append | QIODevice::Unbuffered));
    const QByteArray chunk(page, 'x');
    while (filler.write(chunk) == chunk.size()) {
    }
    // Cuts whole pages off the end: with pages of 4096 bytes, `fill(2)` frees 8192 bytes. A later
    // `fill()` appends to the same file and takes them up again.
    ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - pages * page)));
}
