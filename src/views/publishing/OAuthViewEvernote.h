#pragma once

#include "export/EvernoteOAuth.h"
#include "navigation/Screen.h"

/// The screen on which the user lets the app into an Evernote account. It leaves by itself once it has the token.
class OAuthViewEvernote : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(Mode mode MEMBER _nMode NOTIFY modeChanged)
    Q_PROPERTY(QUrl authorisationPage READ authorisationPage NOTIFY modeChanged)
    /// Why the sign-in failed; empty when it has not.
    Q_PROPERTY(QString message MEMBER _message NOTIFY modeChanged)

public:
    enum Mode {
        MODE_ENDED = 0, ///< Without a token.
        MODE_OBTAIN_TEMPORARY_CREDENTIALS = 1,
        MODE_RESOURCE_OWNER_AUTHORIZATION = 2,
        MODE_TOKEN_CREDENTIALS = 3,
    };
    Q_ENUM(Mode)

    explicit OAuthViewEvernote(const ScreenSetup &setup);

    [[nodiscard]] QUrl authorisationPage() const { return _oauth.authorisationPage(_temporary.token); }

    /// Holds every request of the web view's pages to secure addresses; false when the page must not be loaded.
    Q_INVOKABLE bool guard(QObject *profile);
    // Reports of the web view
    /// Whether the web view may go on to the address.
    Q_INVOKABLE bool locationChanging(const QUrl &address);
    Q_INVOKABLE void pageLoaded(const QString &title);
    Q_INVOKABLE void pageFailed(const QString &errorText);

signals:
    void modeChanged();

protected:
    void activate() override { authorize(); }

private:
    void authorize();
    void takeTemporaryCredentials(const HttpResult &answer);
    void requestToken(const QString &verifier);
    /// The moment of a request about to be made, which the service reads as its age.
    [[nodiscard]] OAuthStamp stamp() const;
    void setMode(Mode mode);
    void fail(const QString &reason);

    EvernoteOAuth _oauth;
    Mode _nMode = MODE_OBTAIN_TEMPORARY_CREDENTIALS;
    TemporaryCredentials _temporary;
    QString _message;
};
