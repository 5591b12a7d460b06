#pragma once

#include "export/NoteStoreClient.h"

/// Writes one note for each entry into the app's own notebook in the user's Evernote account, which it finds or makes.
class PublishEvernote : public Publish {
public:
    static constexpr QLatin1StringView SERVICE_TYPE{"evernote"};
    /// Also the key of the setting that remembers the notebook's guid.
    static constexpr QLatin1StringView NOTEBOOK_NAME{"Solvane"};

    /// The `errorCode` of a failure.
    enum Operation { LIST_NOTEBOOKS = 250, CREATE_NOTEBOOK = 251, CREATE_NOTE = 255 };

    PublishEvernote(const Context &context, EventDispatcher &dispatcher);

    /// Keeps what a sign-in has granted: the token in the credential store, and in the settings only its entry's name.
    static void storeAccess(const Context &context, const QString &token, const QString &noteStoreUrl);

    void publishStart(int numToPublish) override;
    bool checkPublishReady(bool force) override;
    void publishNote(const PublishEntry &entry) override;

private:
    [[nodiscard]] std::optional<QString> storedGuid() const;
    void onSuccessListNotebooks(const QList<Notebook> &notebooks);
    void takeNotebook(const Notebook &notebook);
    void onError(const NoteStoreError &error);
    /// What the user is told when the answer to a call that makes something was lost on the way.
    [[nodiscard]] QString mayHaveBeenMade(const QString &reason) const;
    /// Forgets the token in the credential store and the settings, so that the next run asks for a sign-in.
    void dropAccess();
    [[nodiscard]] std::optional<NotePicture> readPicture(const QString &fileName) const;

    std::unique_ptr<NoteStoreClient> _noteStore; ///< There from the first report of a run.
    std::optional<QString> _notebookGuid;
    int _errorCode = 0;
    QString _noteTitle; ///< Of the note last sent.
};
