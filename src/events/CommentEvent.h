#pragma once

#include "enum/CRUD.h"
#include "events/EventSequenceDispatcher.h"
#include "records/CommentVO.h"

/// Requests for comments. No screen sends them yet.
struct CommentEvent {
    using Type = EventType<CommentEvent>;

    // To the manager
    static constexpr Type COMMENTEVENT{"mainCommentEvent"};
    static constexpr Type GETWEEK{"getWeekComments"};

    // To the database
    static constexpr Type DBGETCOMMENTS{"getCommentsFromDatabase"};
    static constexpr Type DBPOSTCOMMENT{"postCommentDatabase"};
    static constexpr Type DBDELETECOMMENT{"deleteCommentDatabase"};

    // To the server
    static constexpr Type POSTNEWCOMMENT{"postNewComment"};
    static constexpr Type POSTEDITCOMMENT{"postEditComment"};
    static constexpr Type POSTDELETECOMMENT{"postDeleteComment"};

    // Reserved: nothing sends these.
    static constexpr Type GETCOMMENTS{"getComments"};

    Type type;
    CRUD nType = CRUD::NONE;
    CommentVO commentvo;
    int weeknum = 0;
    int dow = CommentVO::WHOLE_WEEK;
    Sequence sequence = nullptr;
};
