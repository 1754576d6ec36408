// SPDX-License-Identifier: GPL-3.0-or-later
#include "named_action.h"

#include <QAction>
#include <QToolButton>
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

QToolButton *buttonFor(QAction *action)
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("cmd") + action->objectName().mid(3));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}
