// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <Qt>

class QAction;
class QToolButton;
class QString;
class QWidget;

// Makes an action named `objectName`, owned by `widget` and added to its actions, whose shortcut
// works in `context`: the widget alone while it has the focus, or its whole window.
QAction *addNamedAction(QWidget *widget, const char *objectName, const QString &text, Qt::ShortcutContext context,
                        const QKeySequence &shortcut = {});

// A button that triggers `action`, showing its text, enabled as it is, and named for it:
// actScheduleCopy's button is cmdScheduleCopy.
QToolButton *buttonFor(QAction *action);
