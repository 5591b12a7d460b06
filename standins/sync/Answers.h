#pragma once

#include "standins/Database.h"
#include "standins/Http.h"

namespace standin {

/// An entity list with one element for each field of each row.
Response entities(const QList<Row> &rows = {});

/// A typed answer, such as UPDATE or NOTLOGGEDIN.
Response result(const QString &type, const Fields &attributes = {});

Response errorResult(int code);

} // namespace standin
