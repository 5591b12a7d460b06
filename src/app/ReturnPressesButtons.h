#pragma once

#include <QObject>

/// Lets the Return and Enter keys press the button that has the keyboard, as the space bar does, in the one window.
class ReturnPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
