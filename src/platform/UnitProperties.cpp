/*
 * Writes and reads the two unit types as D-Bus structures, and registers them with Qt's bus types.
 * Each reader takes the fields in its writer's order, which is the order that the bus signature
 * fixes. An `AuxiliaryUnit` holds a list of `UnitProperty`, so its operators rely on those of the
 * other type.
 */
#include "platform/UnitProperties.h"

#include <QDBusMetaType>

QDBusArgument &operator<<(QDBusArgument &argument, const UnitProperty &property)
{
    argument.beginStructure();
    argument << property.name << property.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, UnitProperty &property)
{
    argument.beginStructure();
    argument >> property.name >> property.value;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const AuxiliaryUnit &unit)
{
    argument.beginStructure();
    // On the bus this is `(sa(sv))`: a name and an array of name and variant pairs.
    argument << unit.name << unit.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, AuxiliaryUnit &unit)
{
    argument.beginStructure();
    argument >> unit.name >> unit.properties;
    argument.endStructure();
    return argument;
}

void registerUnitProperties()
{
    // The static's initialiser runs once, even when threads arrive together.
    static const bool once = [] {
        qDBusRegisterMetaType<UnitProperty>();
        qDBusRegisterMetaType<QList<UnitProperty>>();
        qDBusRegisterMetaType<AuxiliaryUnit>();
        qDBusRegisterMetaType<QList<AuxiliaryUnit>>();
        qDBusRegisterMetaType<QList<uint>>();
        return true;
    }();
    Q_UNUSED(once)
}
