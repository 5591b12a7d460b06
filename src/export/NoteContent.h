#pragma once

#include "export/Publish.h"

#include <QCryptographicHash>

/// A file that goes with a note.
struct NotePicture {
    static constexpr QLatin1StringView MIME{"image/png"};

    QString fileName;
    QByteArray body;

    /// The 16 bytes by which the note's body refers to the picture.
    [[nodiscard]] QByteArray md5() const { return QCryptographicHash::hash(body, QCryptographicHash::Md5); }
};

/// The note about one ritual's month, in a form that the service accepts.
struct NoteContent {
    QString title;
    QStringList tags;
    QString body; ///< ENML
    std::optional<NotePicture> picture;

    [[nodiscard]] static NoteContent of(const PublishEntry &entry, const std::optional<NotePicture> &picture);
    /// "March 2026", in the device's language.
    [[nodiscard]] static QString monthText(QDate date);
};
