#pragma once

#include <edam/notestore_types.h>

namespace standin {

/// Whether the note's content is ENML that the service takes: well-formed, under an `en-note` root, without the
/// forbidden elements and attributes, and with every `en-media` naming one of the note's own resources.
[[nodiscard]] bool isEnml(const edam::Note &note);

} // namespace standin
