#pragma once

#include "app/MainWindow.h"

#include <QAccessible>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

/// The app's real window, used as a person would. Controls are found by their `objectName`, and only while visible;
/// "idList/idRow" looks for one inside another. Every action waits until the window has come to rest.
class Window {
public:
    enum class Pointer { Mouse, Finger };

    explicit Window(SolvaneMobileVede &application);

    [[nodiscard]] QQuickWindow *quick() const { return _main.window(); }
    /// Null when no such control is visible. A pop-up's controls come before the screen's.
    [[nodiscard]] QQuickItem *find(const QString &name) const;
    [[nodiscard]] bool shows(const QString &name) const { return find(name) != nullptr; }
    /// A missing control fails the test.
    [[nodiscard]] QVariant property(const QString &name, const char *property) const;
    [[nodiscard]] QString text(const QString &name) const { return property(name, "text").toString(); }
    /// In window coordinates.
    [[nodiscard]] QRectF bounds(const QString &name) const;
    /// What a screen reader finds of a control on show; a missing one fails the test. Qt's controls change what they
    /// tell when a reader comes, so each call tells them again that one has come.
    [[nodiscard]] QAccessibleInterface *reader(const QString &name) const;
    /// Does a screen reader's action on a control, as a screen reader names it, and waits until the window has come to
    /// rest; false when the control does not offer it.
    bool act(const QString &name, const QString &action);

    /// Scrolls the control into view and taps its middle.
    void tap(const QString &name);
    void tapAt(QPointF point);
    /// Taps a field and replaces its text.
    void type(const QString &name, const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// The name of the item that has the keyboard; empty for none.
    [[nodiscard]] QString focused() const;
    /// `whileHeld` runs at the end of the way, before the pointer lets go.
    void drag(QPointF from, QPointF to, const std::function<void()> &whileHeld = {});
    /// Drags from the middle of the window.
    void swipe(QPointF by);
    void rotate();
    void settle() const;
    [[nodiscard]] QImage grab() const;
    /// Every text on show that its item cuts short: one that is elided or wider or taller than its item, or that
    /// reaches past the window or past the area that clips it. A text whose item elides on purpose is left out.
    [[nodiscard]] QStringList misfits() const;

    Pointer pointer = Pointer::Mouse;

private:
    enum class Phase { Press, Move, Release };
    void point(Phase phase, QPointF position);

    MainWindow _main;
};
