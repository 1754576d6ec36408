// SPDX-License-Identifier: GPL-3.0-or-later
// Starts like the program does, shows one window and leaves the moment that window has been
// painted for the first time: what the start-up benchmarks time and count, from outside, per
// process. Built four times:
// - as the program itself, with the program's own main(): command line, translations, window;
// - with an empty window of the program window's size;
// - with that empty window showing one label, which is what any text on the screen costs at start;
// - with a plain window of the program window's controls in their places: the same five fields with
//   their presets, five captions, two buttons and a list, in the desktop's font as it comes, with
//   no translations and no command line. What a window like the program's costs at the least.
#include <QApplication>
#include <QEvent>

#include <unistd.h>

#ifndef PROBE_LOAN_PROGRAM
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#endif

namespace {

class LeaveAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window is painted whole in one go, its controls after it; queued, the leaving comes
        // once that is done. _exit leaves out the tear-down, which is not part of starting.
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(
                qApp, [] { _exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

// Run as the application object is made, so that the program's own main() needs no hook: every
// event of the application passes the filter, whichever window is painted first.
void leaveAfterFirstPaint()
{
    qApp->installEventFilter(new LeaveAfterFirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(leaveAfterFirstPaint)

#ifndef PROBE_LOAN_PROGRAM

namespace {

#ifdef PROBE_PLAIN_CONTROLS
using namespace Qt::StringLiterals;

QComboBox *plainCombo(QWidget *window, QRect where, const QStringList &presets)
{
    auto *combo = new QComboBox(window);
    combo->setGeometry(where);
    combo->setEditable(true);
    combo->addItems(presets);
    combo->setCurrentIndex(-1);
    return combo;
}

// In the places of the program window's controls at its opening size, in pixels.
void placePlainControls(QWidget &window)
{
    plainCombo(&window, {296, 80, 81, 21}, {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s});
    (new QLineEdit(&window))->setGeometry(416, 80, 105, 19);
    plainCombo(&window, {296, 176, 81, 21},
               {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s});
    plainCombo(&window, {296, 240, 81, 21},
               {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s});
    plainCombo(&window, {416, 176, 81, 21}, {u"0.1"_s, u"0.5"_s, u"1.0"_s, u"2.0"_s});
    (new QListWidget(&window))->setGeometry(24, 48, 257, 238);
    (new QPushButton(u"Compute Payments"_s, &window))->setGeometry(40, 304, 81, 33);
    (new QPushButton(u"Quit"_s, &window))->setGeometry(176, 304, 81, 33);
    (new QLabel(u"Number of Years"_s, &window))->setGeometry(296, 56, 97, 17);
    (new QLabel(u"First Interest Rate"_s, &window))->setGeometry(296, 152, 97, 17);
    (new QLabel(u"Last Interest Rate"_s, &window))->setGeometry(296, 216, 89, 17);
    (new QLabel(u"Loan Amount"_s, &window))->setGeometry(416, 56, 65, 17);
    (new QLabel(u"Interest Rate Step Size"_s, &window))->setGeometry(416, 152, 113, 17);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.setFixedSize(556, 368);
#ifdef PROBE_ONE_LABEL
    auto *label = new QLabel(QStringLiteral("Number of Years"), &window);
    label->move(296, 56);
#endif
#ifdef PROBE_PLAIN_CONTROLS
    placePlainControls(window);
#endif
    window.show();
    return QApplication::exec();
}

#endif
