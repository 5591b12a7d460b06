/*
 * Links the drag rows to the derived screen, which opens the dialogs and stores the order.
 */
#include "views/editing/ListScreen.h"

#include "events/BatchEvent.h"

ListScreen::ListScreen(const ScreenSetup &setup, RecordKind kind, ScreenId dialog)
    : Screen(setup), _rows(app(), kind), _dialog(dialog)
{
    connect(&_rows, &DragRows::dropped, this, [this](int row) {
        // The function refers to the row by reference, so the batch has to run it before send
        // returns.
        if (isActive())
            send(BatchEvent{BatchEvent::BATCH, [&] { storeOrder(_rows.keys(), row); }});
    });
}

void ListScreen::add()
{
    mobile().closeTourTip();
    if (mobile().signInUpInProgress)
        emit addRefused();
    else
        push({_dialog});
}

void ListScreen::edit(int row)
{
    // A row out of range gives an empty key.
    openDialog(_rows.keys().value(row));
}

void ListScreen::toggleReorder()
{
    mobile().closeTourTip();
    _rows.setReordering(!_rows.isReordering());
}
