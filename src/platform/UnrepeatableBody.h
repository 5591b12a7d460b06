#pragma once

#include <QIODevice>

/// The body of a request that Qt Network can read once and never rewind. Qt sends a request again when its
/// connection closes before the answer, even after the server has acted on it; with this body it cannot, and the
/// request ends in a content resend error instead.
class UnrepeatableBody final : public QIODevice {
public:
    UnrepeatableBody(QByteArray bytes, QObject *parent);

    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override;
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char * /*data*/, qint64 /*maxSize*/) override { return -1; }

private:
    QByteArray _bytes;
    qint64 _read = 0;
};
