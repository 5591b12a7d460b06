#pragma once

#include "models/Context.h"

/// Records a request that failed: in the error log, on the sync icon, and against the run that is under way.
class FaultHandler {
public:
    explicit FaultHandler(const Context &context) : _context(context) {}

    /// Also puts "Sync Failed" on the strip.
    void recordFault(const QString &fault) const;
    void recordFaultEx(const QString &fault) const;

private:
    Context _context;
};
