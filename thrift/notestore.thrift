// The three calls of the Evernote note store that publishing needs. The field ids are fixed by the service, whose
// answers carry many more fields; Thrift skips those.

namespace cpp edam

// The exceptions carry a plain i32, because the service has more codes than these.
enum ErrorCode {
    BAD_DATA_FORMAT = 2,
    PERMISSION_DENIED = 3,
    LIMIT_REACHED = 6,
    QUOTA_REACHED = 7,
    INVALID_AUTH = 8,
    AUTH_EXPIRED = 9,
    DATA_CONFLICT = 10,
    ENML_VALIDATION = 11,
    RATE_LIMIT_REACHED = 19,
}

struct Notebook {
    1: optional string guid,
    2: optional string name,
}

struct Data {
    1: optional binary bodyHash, // the 16 bytes of the body's MD5
    2: optional i32 size,
    3: optional binary body,
}

struct ResourceAttributes {
    10: optional string fileName,
}

struct Resource {
    3: optional Data data,
    4: optional string mime,
    11: optional ResourceAttributes attributes,
}

struct Note {
    1: optional string guid,
    2: optional string title,
    3: optional string content,
    11: optional string notebookGuid,
    13: optional list<Resource> resources,
    15: optional list<string> tagNames,
}

exception EDAMUserException {
    1: required i32 errorCode,
    2: optional string parameter,
}

exception EDAMSystemException {
    1: required i32 errorCode,
    2: optional string message,
    3: optional i32 rateLimitDuration, // seconds
}

exception EDAMNotFoundException {
    1: optional string identifier,
    2: optional string key,
}

service NoteStore {
    list<Notebook> listNotebooks(1: string token)
        throws (1: EDAMUserException userException, 2: EDAMSystemException systemException),

    Notebook createNotebook(1: string token, 2: Notebook notebook)
        throws (1: EDAMUserException userException, 2: EDAMSystemException systemException,
                3: EDAMNotFoundException notFoundException),

    Note createNote(1: string token, 2: Note note)
        throws (1: EDAMUserException userException, 2: EDAMSystemException systemException,
                3: EDAMNotFoundException notFoundException),
}
