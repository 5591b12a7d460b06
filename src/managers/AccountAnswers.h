#pragma once

#include "models/Context.h"
#include "records/Entity.h"
#include "records/NotifyVO.h"

/// Takes the server's answers about the account's settings, and holds the state of the report e-mails.
class AccountAnswers : public QObject {
    Q_OBJECT

public:
    /// Which request an e-mail status answers.
    enum class EmailAnswer { Status = 1, Switched = 3 };

    explicit AccountAnswers(const Context &context);

    [[nodiscard]] const NotifyVO &notifyVO() const { return _notifyVO; }
    /// Another account has signed in, whose e-mail state is yet to be asked for.
    void forgetAccount();
    /// Puts a sentence of the app's own in place of the server's status.
    void showEmailMessage(const QString &message);

    void emailCodeReturned(const EntityList &entities, EmailAnswer mode = EmailAnswer::Status);
    /// The server took the request of this type.
    void successfulCall(std::string_view type);
    void pearlTypeReturned(const EntityList &entities);

signals:
    void notifyVOChanged();

protected:
    Context _context;

private:
    NotifyVO _notifyVO;
};
