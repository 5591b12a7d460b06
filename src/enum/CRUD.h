#pragma once

/// What a record request asks for.
enum class CRUD {
    NONE = 0,
    CREATE = 1,
    READ = 2,
    UPDATE = 3,
    DELETE = 4,
    SERVER = 5,       ///< Store the key that the server gave a record made here.
    CREATESERVER = 6, ///< Store a record received from the server.
    AWESOME = 7,      ///< Store the awesome log of a week.
};
