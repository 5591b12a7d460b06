/*
 * Keeps a stack of screens for each tab and moves between them along one path, change(). The
 * public functions check that a move is possible and pass a small rearrangement of the tabs to
 * change(), which leaves the old screen, applies it, makes the new top screen if there is none,
 * and activates it. An entry keeps its destination after its screen is dropped, so the screen can
 * be made again.
 */
#include "navigation/TabbedNavigator.h"

#include "navigation/Screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

TabbedNavigator::TabbedNavigator() = default;

TabbedNavigator::~TabbedNavigator() = default;

void TabbedNavigator::showHome()
{
    replaceTabs({{u"Rituals"_s, {ScreenId::UpdateGoals}}}, 0);
}

void TabbedNavigator::showSettings(bool helpFirst)
{
    // The position of the help tab in the list below, counted from 0; it moves when tabs are added
    // before it.
    constexpr int HELP_TAB = 3;
    replaceTabs({{u"Rituals"_s, {ScreenId::EditGoals}},
                 {u"Categories"_s, {ScreenId::EditCategories}},
                 {u"Settings"_s, {ScreenId::EditSettings}},
                 {u"Help"_s, {ScreenId::HelpTab}}},
                helpFirst ? HELP_TAB : 0);
}

void TabbedNavigator::showLogin()
{
    replaceTabs(
        {{u"Sign Up"_s, {ScreenId::SignUp}}, {u"Sign In"_s, {ScreenId::SignIn}}, {u"Skip"_s, {ScreenId::SignIn}}}, 0);
}

QStringList TabbedNavigator::labels() const
{
    QStringList labels;
    for (const Tab &tab : _tabs)
        labels.append(tab.label);
    return labels;
}

void TabbedNavigator::select(int index)
{
    if (index != _selected && index >= 0 && index < _tabs.size())
        change(Fade, [&] { _selected = index; });
}

void TabbedNavigator::pushView(const Destination &destination)
{
    // The new entry has no screen yet; change() makes it from the destination.
    if (!_tabs.isEmpty())
        change(Push, [&] { stack().append({destination}); });
}

void TabbedNavigator::popView()
{
    if (!_tabs.isEmpty() && stack().size() > 1)
        change(Pop, [this] { stack().removeLast(); });
}

void TabbedNavigator::popToFirstView(Transition transition)
{
    if (!_tabs.isEmpty() && stack().size() > 1)
        change(transition, [this] { stack().erase(stack().cbegin() + 1, stack().cend()); });
}

bool TabbedNavigator::holds(const Screen *screen) const
{
    return std::ranges::any_of(_tabs, [screen](const Tab &tab) {
        return std::ranges::any_of(tab.stack, [screen](const Entry &entry) { return entry.screen.get() == screen; });
    });
}

void TabbedNavigator::remember(const Screen *screen, const Destination &destination)
{
    for (Tab &tab : _tabs) {
        for (Entry &entry : tab.stack) {
            // This takes effect when the screen is next made, so one that stays alive does not
            // notice it.
            if (entry.screen.get() == screen)
                entry.destination = destination;
        }
    }
}

void TabbedNavigator::replaceTabs(const QList<std::pair<QString, Destination>> &tabs, int selected)
{
    change(Fade, [&] {
        _tabs.clear();
        for (const auto &[label, first] : tabs)
            _tabs.append({label, {{first}}});
        _selected = selected;
    });
}

void TabbedNavigator::change(Transition transition, const std::function<void()> &rearrange)
{
    if (const auto leaving = std::exchange(_active, {})) {
        leaving->setActive(false);
        // This has to come before the rearrangement, while the top of the selected stack is still
        // the entry of the screen being left.
        if (!leaving->staysAlive())
            stack().last().screen.reset();
    }
    rearrange();

    // Relies on the rearrangement leaving a valid selected tab with an entry in it, which is why
    // the pops keep the first screen and select() checks the index.
    Entry &top = stack().last();
    if (!top.screen) {
        // A screen is usually dropped from within one of its own functions, so it goes on a later turn.
        Screen *screen = _factory(top.destination).release();
        // The navigator is the parent as well, so it may delete the screen before the last shared
        // pointer goes; the guarded pointer in the deleter is null by then.
        screen->setParent(this);
        top.screen.reset(screen, [alive = QPointer(screen)](Screen *) {
            if (alive)
                alive->deleteLater();
        });
    }
    // Set before the screen is activated and the signal sent, so that both find the new screen as
    // the active one.
    _active = top.screen;
    _active->setActive(true);
    emit activeViewChanged(transition);
}
