#pragma once

#include <edam/notestore_types.h>

namespace standin {

/// Throws the service's exception for an error code; `parameter` names what was wrong. A reached rate limit is a
/// system exception that tells when to try again, and names nothing.
[[noreturn]] void refuse(int errorCode, const std::string &parameter, int rateLimitDuration = 0);

/// Throws what the service answers to a note whose title, tags, content or attachments it does not accept.
void checkNote(const edam::Note &note);

void checkNotebookName(const std::string &name);

} // namespace standin
