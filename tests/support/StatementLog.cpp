/*
 * Defines SQLite's own prepare function in this program, notes the text of each call while noting
 * is on, and passes the call on to the real library. `start` and `stop` switch the noting and
 * share the list with it under one mutex.
 */
#include "support/StatementLog.h"

#include <dlfcn.h>

#include <mutex>

namespace {

struct Database;
struct Statement;
using Prepare = int (*)(Database *, const void *, int, Statement **, const void **);

std::mutex guard;
bool noting = false;
QStringList noted;

} // namespace

extern "C" int sqlite3_prepare16_v2(Database *database, const void *sql, int bytes, Statement **statement,
                                    const void **tail)
{
    // The driver's plugin loads SQLite for itself alone, where a search for the next definition does not look.
    static const auto real = reinterpret_cast<Prepare>(
        ::dlsym(::dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD), "sqlite3_prepare16_v2"));
    {
        const std::scoped_lock lock(guard);
        if (noting) {
            const auto *text = static_cast<const char16_t *>(sql);
            // The length is in bytes and the text in units of two, so 10 bytes are 5 units; a
            // negative length means up to the terminator.
            const QString statementText =
                bytes < 0 ? QString::fromUtf16(text) : QString::fromUtf16(text, bytes / qsizetype(sizeof(char16_t)));
            if (!noted.contains(statementText))
                noted.append(statementText);
        }
    }
    // The lock is released by now, so threads can still prepare statements side by side.
    return real(database, sql, bytes, statement, tail);
}

void StatementLog::start()
{
    const std::scoped_lock lock(guard);
    noted.clear();
    noting = true;
}

QStringList StatementLog::stop()
{
    const std::scoped_lock lock(guard);
    noting = false;
    return noted;
}
