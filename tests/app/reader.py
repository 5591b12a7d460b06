"""Plays a screen reader's user on the real accessibility bus: it walks the program's tree as a reader reads it, does
the reader's actions, and prints one line for each thing heard, which the test compares with what it expects."""
import sys
import time

import pyatspi

STATES = {pyatspi.STATE_FOCUSED: 'focused', pyatspi.STATE_CHECKED: 'checked'}


def program():
    for each in pyatspi.Registry.getDesktop(0):
        if each is not None and each.name == 'Solvane':
            return each
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find(name, role=None, wait=10.0):
    """The first object on show named so, or described so where it has no name, waiting for it to come."""
    until = time.monotonic() + wait
    while time.monotonic() < until:
        root = program()
        for node in walk(root) if root else []:
            if name in (node.name, node.description) and node.getState().contains(pyatspi.STATE_SHOWING) and \
                    (role is None or node.getRoleName() == role):
                return node
        time.sleep(0.1)
    sys.exit('never heard of %r' % name)


def heard(node):
    states = [word for state, word in STATES.items() if node.getState().contains(state)]
    return ' '.join([node.getRoleName(), repr(node.name), repr(node.description)] + states)


def focused(expected, wait=10.0):
    """What has the focus, once it is what the test expects or the wait is over: focus moves on a later turn."""
    until = time.monotonic() + wait
    while True:
        root = program()
        found = [node for node in (walk(root) if root else []) if
                 node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != 'dialog']
        if (found and found[0].name == expected) or time.monotonic() > until:
            return 'focus: ' + (heard(found[0]) if found else 'nothing')
        time.sleep(0.1)


def checked(name, wait=10.0):
    """The object once it is checked, or as it is when the wait is over."""
    until = time.monotonic() + wait
    while not find(name).getState().contains(pyatspi.STATE_CHECKED) and time.monotonic() < until:
        time.sleep(0.1)
    return heard(find(name))


def act(name, action='Press', role=None):
    node = find(name, role)
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    if action not in names:
        sys.exit('%s offers %s, not %s' % (heard(node), names, action))
    actions.doAction(names.index(action))


print(focused('Skip'))
act('Sign Up')
password = find('Password', 'password text')
print(heard(password))
# What is typed into a password field is heard as the echo characters on screen, never as itself.
password.queryEditableText().insertText(0, 'hunter2', 7)
time.sleep(0.5)
print('reads %r' % password.queryText().getText(0, -1))
act('Back')
act('Skip')
print(heard(find('Welcome to Solvane', 'dialog')))
print(focused('OK'))
act('OK')
print(focused('Rituals and settings'))
act('Rituals and settings')
act('Add')
print(focused('Help'))
act('Monday', 'Toggle')
print(checked('Monday'))
print(heard(find('Deactivate, but keep its pearls')))
