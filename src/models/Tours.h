#pragma once

#include <QStringList>

/// The pages of one help tour: a button title and a text for each.
struct Tour {
    enum Id {
        NONE = 0,
        WEEK = 1,
        MONTH = 2,
        RITUAL_LIST = 3,
        RITUAL_DIALOG = 4,
        CATEGORY_LIST = 5,
        SETTINGS = 6,
        EMAIL = 7,
        CATEGORY_DIALOG = 8,
        WELCOME = 101,
    };

    QStringList titles;
    QStringList messages;

    /// A tour without pages for an unknown id.
    [[nodiscard]] static Tour withId(int id);
};
