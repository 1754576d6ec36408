// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program says to a screen reader of its own accord, heard as a screen reader hears it:
// the words of each object of the notification role that comes into view while a SpokenWords
// lives. (The offscreen platform sends no accessibility events, so they are caught as the objects
// are shown.)

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

class SpokenWords : public QObject
{
public:
    SpokenWords() { qApp->installEventFilter(this); }

    QStringList said;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(watched);
            if (shown && shown->role() == QAccessible::Notification)
                said << shown->text(QAccessible::Name);
        }
        return QObject::eventFilter(watched, event);
    }
};
