#pragma once

#include <QList>
#include <QString>

#include <utility>

/// One record of a server's answer: named fields, each a text that the reader interprets.
class Entity {
public:
    Entity() = default;
    Entity(std::initializer_list<std::pair<QString, QString>> fields) : _fields(fields) {}

    void reserve(qsizetype fields) { _fields.reserve(fields); }
    void add(QString name, QString text) { _fields.emplaceBack(std::move(name), std::move(text)); }

    /// A missing field reads as empty, as 0 and as false.
    [[nodiscard]] QString text(QStringView name) const;
    [[nodiscard]] int integer(QStringView name) const;
    [[nodiscard]] bool flag(QStringView name) const;

private:
    QList<std::pair<QString, QString>> _fields;
};

using EntityList = QList<Entity>;
