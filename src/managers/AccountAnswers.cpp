/*
 * Turns the server's answers about the account into the state of the report e-mails and into a few
 * app-wide settings. Every change to that state is made in _notifyVO first and announced with
 * notifyVOChanged afterwards, so that listeners read the new state through notifyVO(). The mobile
 * side holds a number beside it: -1 once the account is forgotten, then 1 or 0 as an answer says
 * that the reports are on or off.
 */
#include "managers/AccountAnswers.h"

#include "enum/Setting.h"
#include "events/NotificationEvent.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int NO_TIME_ZONE = -1;

QString sentenceFor(const NotifyVO &status)
{
    if (!status.emailverified)
        return u"Email needs to be verified before it can be used for notifications"_s;
    return status.emailstatuscode == NotifyVO::Status::Verified
               ? u"Email has been successfully verified for notifications."_s
               : u"Email has been verified and can be used for notifications."_s;
}

NotifyVO unknownState()
{
    return {.email = u"None Specified"_s,
            .emailstatusmsg = u"You will need to sign in/up if you want to enable email reports!"_s};
}

} // namespace

AccountAnswers::AccountAnswers(const Context &context) : _context(context), _notifyVO(unknownState()) {}

void AccountAnswers::forgetAccount()
{
    _notifyVO = unknownState();
    _context.mobile.nLatestEmailNotificationStatus = -1;
    emit notifyVOChanged();
}

void AccountAnswers::showEmailMessage(const QString &message)
{
    // Only the code and the sentence change; the address and its two flags stay as they were.
    _notifyVO.emailstatuscode = NotifyVO::Status::LocalMessage;
    _notifyVO.emailstatusmsg = message;
    emit notifyVOChanged();
}

void AccountAnswers::emailCodeReturned(const EntityList &entities, EmailAnswer mode)
{
    if (entities.isEmpty()) {
        // A switch that the user has just flipped goes back to what the account really has.
        emit notifyVOChanged();
        return;
    }
    // The status is built afresh, so a sentence that showEmailMessage put in place ends with the
    // next answer.
    const Entity &answer = entities.first();
    NotifyVO status{.email = answer.text(u"email"),
                    .emailenabled = answer.flag(u"emailnotifications"),
                    .emailverified = answer.flag(u"emailcodeverified")};
    // The code has to be settled here, before sentenceFor reads it.
    if (mode == EmailAnswer::Status) {
        status.emailstatuscode = status.emailverified ? NotifyVO::Status::Verified : NotifyVO::Status::NotVerified;
        // A time zone other than -1 is left as the account has it.
        if (status.emailverified && answer.integer(u"timezone") == NO_TIME_ZONE)
            _context.send(NotificationEvent{.type = NotificationEvent::SETTIMEZONE,
                                            .timezone = _context.clock().hoursEastOfUtc()});
    }
    status.emailstatusmsg = sentenceFor(status);
    _notifyVO = status;
    _context.mobile.nLatestEmailNotificationStatus = status.emailenabled ? 1 : 0;
    emit notifyVOChanged();
}

void AccountAnswers::successfulCall(std::string_view type)
{
    if (type == NotificationEvent::SETCALENDARTYPE.name)
        _context.mobile.setPersistenceProperty(Setting::START_WEEK_DUBIOUS, u"false"_s);
}

void AccountAnswers::pearlTypeReturned(const EntityList &entities)
{
    // An empty answer leaves the pearl type as it is.
    if (!entities.isEmpty())
        _context.app.setPearlType(entities.first().integer(u"pearltype"));
}
