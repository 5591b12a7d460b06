/*
 * Logs a fault, sets the red slash icon and then fails the run; one variant first puts a notice on
 * the strip.
 */
#include "server/FaultHandler.h"

void FaultHandler::recordFault(const QString &fault) const
{
    _context.app.uiFeedbackVerbose(SyncNotice::Failed);
    recordFaultEx(fault);
}

void FaultHandler::recordFaultEx(const QString &fault) const
{
    _context.mobile.utils.errorLogs(fault);
    _context.app.setLastSyncMode(StatusIcon::RedSlash);
    _run.fail(fault);
}
