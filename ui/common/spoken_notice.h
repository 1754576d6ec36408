// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

// What a window says to a screen reader of its own accord: a refusal, or a result that changed
// away from the focus. Qt has no event that asks a screen reader to speak, and screen readers such
// as Orca speak a change of focus, or an object of the notification role that comes into view. So
// a window says something by showing such an object for a moment, named with the words: it has no
// pixels of its own, takes no clicks and no focus, and is hidden again at once, so that nothing
// stale is left for the user to come across. What is said in one pass of the event loop is said
// together, in order.
class SpokenNotice : public QWidget
{
    Q_OBJECT

public:
    // Says `words` from the window that holds `widget`.
    static void say(QWidget *widget, const QString &words);

    explicit SpokenNotice(QWidget *window);

private:
    void speak();

    QStringList m_waiting;
};
