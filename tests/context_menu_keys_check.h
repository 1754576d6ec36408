// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens a widget's context menu from the keyboard and reads it, for the window tests.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Presses the key in the widget and gives the texts of the context menu that opened, or nothing;
// the menu is closed from a timer, since it does not return while it is open.
QStringList contextMenuOpenedBy(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QStringList texts;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        closer.stop();
        for (const QAction *action : menu->actions())
            texts << action->text();
        menu->close();
    });
    // Once a menu that took the activation closes, a window manager gives it back to the window;
    // the offscreen platform has none, so the test does, or the key would reach no window.
    widget->activateWindow();
    if (!QTest::qWaitForWindowActive(widget))
        return texts;
    closer.start();
    // An open menu holds the key press until the timer closes it.
    QTest::keyClick(widget, key, modifiers);
    return texts;
}

} // namespace
