// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks of windows do as a person would: type into a field and press Enter, open a
// window until it is shown and painted, and type extras into a schedule window.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <memory>

inline void typeInto(QLineEdit *field, const QString &text)
{
    field->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
}

// Times the windows `open` makes, each from its making until it is shown and painted, in a Google
// Benchmark's state (a template, so that programs without the library can type into fields). Closing
// is not opening: the program deletes a closed window once its events are done, untimed here.
template<typename State, typename Open>
void timeOpening(State &state, Open open)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = open();
        window->show();
        window->repaint();
        QCoreApplication::processEvents();
        // Its native window made, as a shown window's is.
        (void)window->winId();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// Times an extra each month from payment `fromMonth` typed into a schedule window and Enter pressed,
// until the new schedule is painted, the extra alternating between two amounts.
template<typename State>
void timeTypingExtras(State &state, QWidget &window, qint64 fromMonth)
{
    window.show();
    QCoreApplication::processEvents();
    typeInto(window.findChild<QLineEdit *>(QStringLiteral("txtExtraFromMonth")), QString::number(fromMonth));
    auto *monthly = window.findChild<QLineEdit *>(QStringLiteral("txtExtraMonthly"));
    bool more = false;
    for (auto _ : state) {
        typeInto(monthly, (more = !more) ? QStringLiteral("200") : QStringLiteral("100"));
        window.repaint();
        QCoreApplication::processEvents();
    }
}
