#pragma once

#include "models/Context.h"
#include "server/ServerAnswer.h"

/// Turns the server's confirmations and refusals into events, whichever request they answer.
class GaeParser {
public:
    GaeParser(const Context &context, SyncRun &run) : _context(context), _run(run) {}

    /// The events have been handled when this returns.
    void parseXML(const ServerAnswer &answer) const;
    /// Asks for a new sign-in, unless one has been made for this reason since the last good run.
    void notLoggedIn() const;

private:
    void confirm(const ServerAnswer &answer) const;

    Context _context;
    SyncRun &_run;
};
