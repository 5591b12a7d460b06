#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>

/// One property of a unit that the user's service manager is asked to make, as its bus interface takes it.
struct UnitProperty {
    QString name;
    QDBusVariant value;
};

/// A further unit made together with the first one; none is, but the call takes a list of them.
struct AuxiliaryUnit {
    QString name;
    QList<UnitProperty> properties;
};

Q_DECLARE_METATYPE(UnitProperty)
Q_DECLARE_METATYPE(AuxiliaryUnit)

QDBusArgument &operator<<(QDBusArgument &argument, const UnitProperty &property);
const QDBusArgument &operator>>(const QDBusArgument &argument, UnitProperty &property);
QDBusArgument &operator<<(QDBusArgument &argument, const AuxiliaryUnit &unit);
const QDBusArgument &operator>>(const QDBusArgument &argument, AuxiliaryUnit &unit);

/// Makes the types above known to the bus; each call after the first does nothing.
void registerUnitProperties();
