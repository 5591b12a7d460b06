/*
 * Defines `fsync` and `fdatasync` in this program, notes which file each call is for, and then
 * passes it on or refuses it. The counts only grow, so a test compares the numbers from before and
 * after.
 */
#include "support/SyncCount.h"

#include <QFile>

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <vector>

namespace {

using Sync = int (*)(int);

// Device and inode name the file itself: a descriptor is reused after closing, and a path may
// change by renaming.
struct Synced {
    dev_t device;
    ino_t inode;
};

std::mutex guard;
std::vector<Synced> synced;
std::atomic<bool> refused = false;

int counted(int descriptor, Sync real)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0) {
        const std::scoped_lock lock(guard);
        synced.push_back({status.st_dev, status.st_ino});
    }
    // A refused sync has been counted already, and the device is not asked at all.
    if (refused) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

} // namespace

extern "C" int fsync(int descriptor)
{
    static const auto real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    return counted(descriptor, real);
}

extern "C" int fdatasync(int descriptor)
{
    static const auto real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
    return counted(descriptor, real);
}

int SyncCount::total()
{
    const std::scoped_lock lock(guard);
    return static_cast<int>(synced.size());
}

int SyncCount::of(const QString &path)
{
    struct stat status = {};
    // Nothing at the path counts as no syncs.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    const std::scoped_lock lock(guard);
    return static_cast<int>(std::ranges::count_if(
        synced, [&](const Synced &each) { return each.device == status.st_dev && each.inode == status.st_ino; }));
}

SyncCount::Refused::Refused()
{
    refused = true;
}

SyncCount::Refused::~Refused()
{
    refused = false;
}
