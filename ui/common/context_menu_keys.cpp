// SPDX-License-Identifier: GPL-3.0-or-later
#include "context_menu_keys.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QShortcut>

void addContextMenuKeys(QAbstractItemView *view)
{
    // A shortcut rather than an action: the view's actions are its context menu's items.
    auto *keys = new QShortcut(view);
    keys->setKeys({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    keys->setContext(Qt::WidgetShortcut);
    QObject::connect(keys, &QShortcut::activated, view, [view] {
        // Beside the current item when it is on screen, else at the view's top left corner.
        const QRect item = view->visualRect(view->currentIndex()).intersected(view->viewport()->rect());
        const QPoint inViewport = item.isValid() ? item.center() : QPoint(0, 0);
        const QPoint inView = view->viewport()->mapTo(view, inViewport);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, inView, view->mapToGlobal(inView));
        QCoreApplication::sendEvent(view, &event);
    });
}
