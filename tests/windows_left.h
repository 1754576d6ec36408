// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

// The top-level windows still there, each by its class and name. Every window test's cleanup()
// checks that none is left, so that no test leaks a window or a box into the next one.
inline QStringList windowsLeft()
{
    QStringList windows;
    for (const QWidget *window : QApplication::topLevelWidgets())
        windows << QLatin1StringView(window->metaObject()->className()) + u' ' + window->objectName();
    return windows;
}
