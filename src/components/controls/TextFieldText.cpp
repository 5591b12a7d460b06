// The caret, the selection and the edits of a text field as a screen reader moves and makes them: each goes to
// the field's own properties and methods, so that typing and reading back behave exactly as on screen.
#include "components/controls/TextFieldReader.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

int intOf(const QQuickItem *field, const char *property)
{
    // The property is looked up by name at run time: a misspelt one gives 0 and no compile error.
    return field->property(property).toInt();
}

} // namespace

void TextFieldReader::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // A field has one selection at most, so any other index, or no selection, gives 0 for both
    // ends.
    const bool any = selectionIndex == 0 && selectionCount() == 1;
    *startOffset = any ? intOf(item(), "selectionStart") : 0;
    *endOffset = any ? intOf(item(), "selectionEnd") : 0;
}

int TextFieldReader::selectionCount() const
{
    // Equal ends mean a bare caret, which does not count as a selection.
    return intOf(item(), "selectionStart") == intOf(item(), "selectionEnd") ? 0 : 1;
}

void TextFieldReader::addSelection(int startOffset, int endOffset)
{
    // There is room for one selection alone, so an added one takes the place of the old one.
    setSelection(0, startOffset, endOffset);
}

void TextFieldReader::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(item(), "deselect");
}

void TextFieldReader::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Indexes other than 0 are ignored, as in `removeSelection`.
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
}

int TextFieldReader::cursorPosition() const
{
    return intOf(item(), "cursorPosition");
}

void TextFieldReader::setCursorPosition(int position)
{
    item()->setProperty("cursorPosition", position);
}

QString TextFieldReader::text(int startOffset, int endOffset) const
{
    // The end is exclusive: 2 and 5 give the three characters from offset 2. They are cut from the
    // displayed text, so a hidden field yields echo characters here as well.
    return shown().mid(startOffset, endOffset - startOffset);
}

int TextFieldReader::characterCount() const
{
    return static_cast<int>(shown().size());
}

QRect TextFieldReader::characterRect(int offset) const
{
    // A character's box runs from the caret's place before it to the one after it: carets at x 10
    // and 18 make it 8 wide. The height is the caret's.
    QRectF caret;
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, caret), Q_ARG(int, offset));
    QRectF next;
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, next), Q_ARG(int, offset + 1));
    const QRectF inScene =
        item()->mapRectToScene(QRectF(caret.topLeft(), QSizeF(next.x() - caret.x(), caret.height())));
    const QQuickWindow *window = item()->window();
    // Screen readers work in screen coordinates, which an item has only through its window;
    // without one the box is empty.
    return window ? QRect(window->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize()) : QRect();
}

int TextFieldReader::offsetAtPoint(const QPoint &point) const
{
    // The field's own `positionAt` is for QML alone; a password is short, so its offsets are simply tried in turn.
    const QQuickWindow *window = item()->window();
    if (!window)
        return -1;
    // The point makes the way of `characterRect` backwards, from screen to window to item.
    const qreal x = item()->mapFromScene(window->mapFromGlobal(point)).x();
    for (int offset = 0; offset < characterCount(); ++offset) {
        const QRect box = characterRect(offset);
        // The first character whose right edge lies beyond the point is taken, whatever the
        // point's height. With right edges at 18, 26 and 34, an x of 20 gives offset 1, one left
        // of the text gives 0, and one past 34 gives -1.
        if (box.contains(point) || item()->mapFromScene(window->mapFromGlobal(box.topRight())).x() > x)
            return offset;
    }
    return -1;
}

bool TextFieldReader::wholeWhenHidden(QAccessible::TextBoundaryType boundaryType) const
{
    // Single characters keep Qt's own handling even in a hidden text, because they need no search
    // for a word's bounds.
    return boundaryType != QAccessible::CharBoundary && hidesItsText();
}

// Qt's search for a word's bounds never ends on a text of echo characters, so a hidden text is one piece.
QString TextFieldReader::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    if (!wholeWhenHidden(boundaryType))
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = 0;
    return {};
}

QString TextFieldReader::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
    // For a hidden text the offset plays no part: with six echo characters, each offset gives the
    // range 0 to 6.
    if (!wholeWhenHidden(boundaryType))
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = 0;
    *endOffset = characterCount();
    return shown();
}

QString TextFieldReader::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    if (!wholeWhenHidden(boundaryType))
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = characterCount();
    return {};
}

// Reports no formatting, with an empty range at the offset that was asked for.
QString TextFieldReader::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

void TextFieldReader::deleteText(int startOffset, int endOffset)
{
    QMetaObject::invokeMethod(item(), "remove", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
}

void TextFieldReader::insertText(int offset, const QString &text)
{
    QMetaObject::invokeMethod(item(), "insert", Q_ARG(int, offset), Q_ARG(QString, text));
}

void TextFieldReader::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Removing comes first, so that the start offset still marks the gap: replacing 2 to 5 takes
    // out three characters and inserts at 2. The other way round, the new text would push the old
    // piece along and be cut itself. These are two separate edits, so the field briefly holds
    // neither text.
    deleteText(startOffset, endOffset);
    insertText(startOffset, text);
}
