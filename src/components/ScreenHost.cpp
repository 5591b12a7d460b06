/*
 * Keeps a QML form for each screen it has shown and swaps forms when the navigator's active view
 * changes. `showActiveView` gets the form from `formOf`, shows it, gives it the keyboard and runs
 * the animation whose value becomes `progress`; the leaving form stays visible until the animation
 * finishes. `putAwayAllBut` then hides it, and discards it if the navigator no longer holds its
 * screen. Apart from that, `catchFocus` follows the window's focus and brings the keyboard back to
 * the active form.
 */
#include "components/ScreenHost.h"

#include "records/Lookup.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int TRANSITION_MS = 220;
}

ScreenHost::ScreenHost(QQuickItem *parent) : QQuickItem(parent)
{
    _animation.setStartValue(0.0);
    _animation.setEndValue(1.0);
    _animation.setDuration(TRANSITION_MS);
    _animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _progress = value.toDouble();
        emit progressChanged();
    });
    connect(&_animation, &QVariantAnimation::finished, this, [this] { putAwayAllBut(nullptr); });
}

ScreenHost::~ScreenHost()
{
    _animation.disconnect(this);
    // Deleted here while `_shown` still holds their screens; left to the QObject parent, the forms
    // would go after the list.
    for (const Shown &shown : std::as_const(_shown))
        delete shown.form;
}

void ScreenHost::componentComplete()
{
    QQuickItem::componentComplete();
    connect(_navigator, &TabbedNavigator::activeViewChanged, this, &ScreenHost::showActiveView);
    const auto watchFocus = [this](QQuickWindow *window) {
        // Queued, so that the check sees where the focus has settled rather than a step on the
        // way.
        if (window)
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &ScreenHost::catchFocus, Qt::QueuedConnection);
    };
    watchFocus(window());
    connect(this, &QQuickItem::windowChanged, this, watchFocus);
    showActiveView(TabbedNavigator::Fade);
}

void ScreenHost::showActiveView(TabbedNavigator::Transition transition)
{
    const std::shared_ptr<Screen> screen = _navigator->activeView();
    QQuickItem *form = screen ? formOf(screen) : nullptr;
    // Without a screen, or when its form cannot be made, the form before stays on show.
    if (!form || form == _activeForm)
        return;
    const QQuickItem *leaving = std::exchange(_activeForm, form);
    // If a move from A to B is still running when C comes, B is now the leaving form and A is put
    // away at once.
    putAwayAllBut(leaving);
    form->setVisible(true);
    focusFirstControl(form);
    if (!leaving)
        return;

    // start() does nothing on a running animation, hence the stop; stop() does not emit finished,
    // which would put the leaving form away.
    _animation.stop();
    _transition = transition;
    _progress = 0;
    emit progressChanged();
    _animation.start();
}

void ScreenHost::focusFirstControl(QQuickItem *form)
{
    const QQuickItem *before = window() ? window()->activeFocusItem() : nullptr;
    const QVariant reason = before ? before->property("focusReason") : QVariant();
    // The ring shows where the keyboard goes only for those who came by keys.
    const bool byKeys =
        reason.isValid() && (reason.toInt() == Qt::TabFocusReason || reason.toInt() == Qt::BacktabFocusReason);
    bool inPopUp = false;
    for (const QQuickItem *item = before; item && !inPopUp; item = item->parentItem())
        inPopUp = item->inherits("QQuickPopupItem");
    // The focus chain runs on beyond the form, so a form with no control of its own can yield an
    // item elsewhere; the form itself then takes the focus.
    QQuickItem *first = form->nextItemInFocusChain(true);
    if (!first || !form->isAncestorOf(first))
        first = form;
    // Within the form only, which does not take the keyboard from a pop-up.
    first->setFocus(true);
    if (!inPopUp)
        first->forceActiveFocus(byKeys ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void ScreenHost::catchFocus()
{
    QQuickWindow *shown = window();
    if (!shown || !_activeForm)
        return;
    QQuickItem *focused = shown->activeFocusItem();
    // Asked of the items that may hold it, never of the focused item itself: that may be one of the web view's own,
    // whose type its library keeps to itself. The pop-ups' items lie in the overlay over the window's content.
    const auto holds = [focused](const QQuickItem *item) { return item == focused || item->isAncestorOf(focused); };
    const QList<QQuickItem *> layers = shown->contentItem()->childItems();
    const bool inPopUp = std::ranges::any_of(
        layers, [&](const QQuickItem *layer) { return layer->inherits("QQuickOverlay") && holds(layer); });
    if (focused && (holds(_activeForm) || inPopUp))
        return;
    _activeForm->forceActiveFocus();
}

QQuickItem *ScreenHost::formOf(const std::shared_ptr<Screen> &screen)
{
    if (const Shown *shown = findBy(_shown, &Shown::screen, screen))
        return shown->form;

    const QByteArray name = screen->metaObject()->className();
    QQmlComponent *&component = _components[name];
    if (!component) {
        component = new QQmlComponent(qmlEngine(this), this);
        component->setData("import Solvane\n" + name + "Form {}", {});
    }
    QObject *made = component->createWithInitialProperties({{u"screen"_s, QVariant::fromValue(screen.get())},
                                                            {u"host"_s, QVariant::fromValue(this)},
                                                            {u"parent"_s, QVariant::fromValue(this)}});
    auto *form = qobject_cast<QQuickItem *>(made);
    if (!form) {
        qWarning().noquote() << component->errorString();
        return nullptr;
    }
    // The `parent` property above places the form in the scene; this makes the host its owner.
    form->setParent(this);
    _shown.append({screen, form});
    return form;
}

void ScreenHost::putAwayAllBut(const QQuickItem *leaving)
{
    _shown.removeIf([&](const Shown &shown) {
        if (shown.form == _activeForm || shown.form == leaving)
            return false;
        shown.form->setVisible(false);
        // Kept hidden in the list, so that coming back to the screen finds the same form with its
        // state.
        if (_navigator->holds(shown.screen.get()))
            return false;
        shown.form->deleteLater();
        return true;
    });
}
