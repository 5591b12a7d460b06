#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The layout states of the screens. A screen chooses one, and its layout reads it as `LayoutState.PortraitPhone`.
namespace LayoutStates {
Q_NAMESPACE
QML_NAMED_ELEMENT(LayoutState)

enum class LayoutState {
    PortraitPhone,
    LandscapePhone,
    PortraitTablet,
    LandscapeTablet,
    NoRituals,
    EditRituals, ///< The ritual list, which has rituals to list.
};
Q_ENUM_NS(LayoutState)
} // namespace LayoutStates

// QML needs the namespace; C++ names the state without it.
using LayoutStates::LayoutState; // NOLINT(misc-unused-using-decls)
