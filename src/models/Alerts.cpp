/*
 * Queues messages and shows the front one until it is answered.
 */
#include "models/Alerts.h"

#include "records/Lookup.h"

void Alerts::show(const Alert &alert)
{
    if (findBy(_waiting, &Alert::text, alert.text))
        return;
    _waiting.append(alert);
    announce();
}

void Alerts::answer(bool withSecondButton)
{
    if (_waiting.isEmpty())
        return;
    // Taken off before its callback runs, so that the callback can show the same text again.
    const Alert answered = _waiting.takeFirst();
    if (withSecondButton && answered.onSecond)
        answered.onSecond();
    announce();
}

void Alerts::announce()
{
    if (showing())
        _front = _waiting.first();
    emit changed();
}
