#pragma once

#include "models/Context.h"

/// Records a request that failed: in the error log, on the sync icon, and against the run that is under way.
class FaultHandler {
public:
    FaultHandler(const Context &context, SyncRun &run) : _context(context), _run(run) {}

    /// Also puts "Sync Failed" on the strip.
    void recordFault(const QString &fault) const;
    void recordFaultEx(const QString &fault) const;

private:
    Context _context;
    SyncRun &_run;
};
