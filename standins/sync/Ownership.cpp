/*
 * Reads the owning account out of a record's key and tells whether a request keeps to one account.
 */
#include "standins/sync/Ownership.h"

using namespace Qt::StringLiterals;

namespace standin {

QString accountIn(const QString &key)
{
    constexpr QStringView Prefix = u"VAR_";
    if (!key.startsWith(Prefix))
        return {};
    // "VAR_u1__7" gives "u1"; without the second separator there is no owner.
    const qsizetype end = key.indexOf(u"__", Prefix.size());
    return end < 0 ? QString() : key.sliced(Prefix.size(), end - Prefix.size());
}

bool keepsTo(const QString &account, const QString &key, const Fields &fields)
{
    // Missing fields are empty and name no owner, so they pass, as do keys of another form.
    for (const QString &named :
         {key, fields.value(u"key"_s), fields.value(u"goalkey"_s), fields.value(u"categorykey"_s)}) {
        if (const QString owner = accountIn(named); !owner.isEmpty() && owner != account)
            return false;
    }
    return true;
}

} // namespace standin
