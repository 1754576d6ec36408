// SPDX-License-Identifier: GPL-3.0-or-later
#include "named_action.h"

#include <QAction>
#include <QWidget>

QAction *addNamedAction(QWidget *widget, const char *objectName, const QString &text, Qt::ShortcutContext context,
                        const QKeySequence &shortcut)
{
    auto *action = new QAction(text, widget);
    action->setObjectName(QLatin1StringView(objectName));
    action->setShortcut(shortcut);
    action->setShortcutContext(context);
    widget->addAction(action);
    return action;
}
