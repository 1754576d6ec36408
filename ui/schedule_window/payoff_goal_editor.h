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

    // The date to start from: the loan's last payment as it stands.
    void setPayOffBy(QDate date);
    // The goal's answer, in words.
    void showNote(const QString &note);
    void refuse(const QString &refusal);

    QLabel *note() const { return m_note; }
    QLabel *problem() const { return m_problem; }

signals:
    // Find Extra was pressed: the smallest extra each month that repays the loan by this date is asked for.
    void payOffByRequested(QDate date);

private:
    QDateEdit *m_payOffBy;
    QLabel *m_problem;
    QLabel *m_note;
};
