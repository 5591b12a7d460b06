#pragma once

#include "standins/Http.h"

namespace standin {

class Evernote;

/// Carries out the Thrift call in the request's body.
Response answerNoteStoreCall(Evernote &service, const Request &request);

} // namespace standin
