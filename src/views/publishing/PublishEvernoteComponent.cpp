/*
 * Steers the publish panel between its start dialog, its month dialog and the run; the dialogs'
 * own actions are ignored unless their dialog is open. The chooser holds a month still being
 * picked, while _selDate holds the one settled on, which upload hands to the run.
 */
#include "views/publishing/PublishEvernoteComponent.h"

PublishEvernoteComponent::PublishEvernoteComponent(const Context &context, PublishSource &source)
    : _context(context), _source(source), _chooser(context.clock().now().date()), _run(context, source, _log)
{
    connect(&context.mobile, &MobileAppDataModel::onlineStatusChanged, this, &PublishEvernoteComponent::onlineChanged);
    connect(&_run, &PublishRun::runningChanged, this, &PublishEvernoteComponent::runningChanged);
}

void PublishEvernoteComponent::publishStartsHere(int numRituals, std::optional<QDate> month)
{
    _numRituals = numRituals;
    _chooser.setMonthOf(month.value_or(_context.clock().now().date().addMonths(-1)));
    _selDate = _chooser.date();
    open(StartDialog);
}

void PublishEvernoteComponent::abandon()
{
    _run.stop();
    open(NoDialog);
}

void PublishEvernoteComponent::chooseMonth()
{
    if (_dialog == StartDialog)
        open(MonthDialog);
}

void PublishEvernoteComponent::monthChosen(bool accepted)
{
    if (_dialog != MonthDialog)
        return;
    if (!accepted)
        _chooser.setMonthOf(_selDate);
    // Takes over the chooser's month and compares it with the previous one, so the source is asked
    // for a month only if it changed. After a refusal both are equal and nothing is set up.
    if (std::exchange(_selDate, _chooser.date()) != _chooser.date())
        _source.setupMonth(_selDate);
    open(StartDialog);
}

void PublishEvernoteComponent::cancel()
{
    if (_dialog != StartDialog)
        return;
    open(NoDialog);
    _source.finishedPublishing();
}

void PublishEvernoteComponent::upload()
{
    if (_dialog != StartDialog || !isOnline())
        return;
    open(NoDialog);
    // Must follow open, which closes the log that the run writes to.
    _run.start(_selDate, _numRituals);
}

void PublishEvernoteComponent::open(Dialog dialog)
{
    _log.close();
    _dialog = dialog;
    emit dialogChanged();
}
