#pragma once

#include "standins/Http.h"

namespace standin {

/// The account that a key in server form names: what stands between "VAR_" and the next "__". Empty for a local key
/// and any other.
QString accountIn(const QString &key);

/// Whether an upload under `key` with `fields` keeps to `account`: neither its key nor the keys of the records that it
/// refers to (a ritual's category, a log's ritual) name another account. A real server holds each account's records
/// apart, so it would not take another account's record into this one, nor change another's from this session.
bool keepsTo(const QString &account, const QString &key, const Fields &fields = {});

} // namespace standin
