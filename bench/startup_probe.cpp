// SPDX-License-Identifier: GPL-3.0-or-later
// Starts like the program does, shows one window and leaves the moment that window has been
// painted for the first time: what the start-up benchmark times, from outside, per process.
// Built three times: with the program's own window, with an empty window of the same size, and
// with that empty window showing one label, which is what any text on the screen costs at start.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#ifdef PROBE_LOAN_WINDOW
#include "application_title.h"
#include "loan_calculator_window.h"
#endif
#include <QLabel>

namespace {

class LeaveAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Queued, so the paint itself finishes first; _exit leaves out the tear-down, which is not
        // part of starting.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp, [] { _exit(0); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef PROBE_LOAN_WINDOW
    QApplication::setApplicationName(applicationTitle);
    LoanCalculatorWindow window;
#else
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.setFixedSize(556, 368);
#ifdef PROBE_ONE_LABEL
    auto *label = new QLabel(QStringLiteral("Number of Years"), &window);
    label->move(296, 56);
#endif
#endif
    LeaveAfterFirstPaint leave;
    window.installEventFilter(&leave);
    window.show();
    return QApplication::exec();
}
