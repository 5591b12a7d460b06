#pragma once

#include "components/ItemReader.h"

class QQuickItem;

/// What a screen reader hears of a text field: its role, caption, state, caret and selection, and its text only as the
/// field shows it, so that a password's echo characters are heard and the password itself never leaves the field.
///
/// Qt's own reader of a text field hands its real text to anyone who asks, also of a password field. This one speaks
/// through the field's public properties and methods alone.
class TextFieldReader : public ItemReader, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit TextFieldReader(QQuickItem *field);

    /// Makes the readers of the text fields; installed before the first window, since Qt's own would answer first.
    static QAccessibleInterface *factory(const QString &className, QObject *object);
    static void install();

    [[nodiscard]] QString text(QAccessible::Text type) const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::EditableText; }
    [[nodiscard]] QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                       int *endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const override;
    [[nodiscard]] QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    [[nodiscard]] bool hidesItsText() const;
    /// The text as the field shows it: echo characters in place of what was typed.
    [[nodiscard]] QString shown() const;
    [[nodiscard]] QString spoken(const char *property) const;
    /// Whether a piece of the text runs by its letters alone: echo characters make no words, lines or sentences.
    [[nodiscard]] bool wholeWhenHidden(QAccessible::TextBoundaryType boundaryType) const;
};
