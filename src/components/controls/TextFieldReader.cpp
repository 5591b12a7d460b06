#include "components/controls/TextFieldReader.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

/// The field's `Accessible` attached object, which is its child; its type is Qt's own, so it is read by its properties.
const QObject *attachedTo(const QObject *field)
{
    for (const QObject *child : field->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

} // namespace

TextFieldReader::TextFieldReader(QQuickItem *field) : ItemReader(field) {}

QAccessibleInterface *TextFieldReader::factory(const QString & /*className*/, QObject *object)
{
    // Qt's reader answers for the most derived class of a field, a type of QML's own, so every name is taken here.
    // A reader is asked for while the field is still being made, before its echo mode is bound, so every text input
    // that a reader may know is read here, and whether it hides its text is asked each time.
    auto *field = qobject_cast<QQuickItem *>(object);
    return field && field->inherits("QQuickTextInput") && attachedTo(field) ? new TextFieldReader(field) : nullptr;
}

void TextFieldReader::install()
{
    QAccessible::installFactory(&TextFieldReader::factory);
}

bool TextFieldReader::hidesItsText() const
{
    // `TextInput.Normal` is the one echo mode that shows what was typed.
    const QMetaObject *type = item()->metaObject();
    const QMetaProperty echo = type->property(type->indexOfProperty("echoMode"));
    return echo.read(item()).toInt() != echo.enumerator().keyToValue("Normal");
}

QString TextFieldReader::shown() const
{
    return item()->property("displayText").toString();
}

QString TextFieldReader::spoken(const char *property) const
{
    const QObject *attached = attachedTo(item());
    return attached ? attached->property(property).toString() : QString();
}

QString TextFieldReader::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return spoken("name");
    case QAccessible::Description:
        return spoken("description");
    case QAccessible::Value:
        return shown();
    default:
        return {};
    }
}

QAccessible::State TextFieldReader::state() const
{
    QAccessible::State state;
    const bool readOnly = item()->property("readOnly").toBool();
    state.focusable = true;
    state.focused = item()->hasActiveFocus();
    state.passwordEdit = hidesItsText();
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.selectableText = true;
    state.disabled = !item()->isEnabled();
    state.invisible = !item()->isVisible();
    return state;
}

void *TextFieldReader::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return nullptr;
}
