// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QWidget>

class QDateEdit;
class QLabel;

// The payoff goal: a month to pay the loan off by, and Find Extra, which asks for the least extra
// each month that does it. The goal's answer, or why there is none, is said beside it in words
// (note() and problem(), which the window places where it has room) and to a screen reader.
class PayOffGoalEditor : public QWidget
{
    Q_OBJECT

public:
    PayOffGoalEditor(const QLocale &locale, QWidget *parent = nullptr);

    // The loan's last payment as it stands, which the goal's date follows until the person types
    // one of their own: a date they chose is theirs, and stays.
    void followLastPayment(QDate lastPayment);
    // The goal's answer, in words.
    void showNote(const QString &note);
    void refuse(const QString &refusal);
    // The extras or the first payment have changed since the answer: a note that stands says that
    // it no longer holds.
    void outdateNote();

    QLabel *note() const { return m_note; }
    QLabel *problem() const { return m_problem; }

signals:
    // Find Extra was pressed: the smallest extra each month that repays the loan by this date is asked for.
    void payOffByRequested(QDate date);

private:
    QDateEdit *m_payOffBy;
    // The last payment the date last followed.
    QDate m_followed;
    QLabel *m_problem;
    QLabel *m_note;
};
