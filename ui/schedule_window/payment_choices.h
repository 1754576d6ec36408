// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan.h"

#include <QWidget>

class QComboBox;
class QLabel;

// How the loan is paid and how its interest is rounded, chosen from two lists on one line:
// "Payments" (monthly, twice a month, every two weeks or every week, accelerated or not) and
// "Round interest" (to the nearest cent, halves to even or up, or down to the cent). A choice the
// schedule cannot follow is refused in words under the lists (refuse()), and the lists show the
// loan shown again.
class PaymentChoices : public QWidget
{
    Q_OBJECT

public:
    explicit PaymentChoices(const Loan &loan, QWidget *parent = nullptr);

    PaymentPeriod period() const;
    InterestRounding rounding() const;
    // Shows how the loan shown is paid and rounded, without choosing it.
    void showChoices(const Loan &loan);
    // Says why the choice just made is not the schedule's, and shows the loan shown again; an empty
    // text takes a refusal away.
    void refuse(const QString &why, const Loan &shown);

signals:
    // A period or a rounding was chosen.
    void chosen(PaymentPeriod period, InterestRounding rounding);

private:
    QComboBox *m_period;
    QComboBox *m_rounding;
    QLabel *m_problem;
    // The list the last choice was made in, which a refusal is said of.
    QWidget *m_lastChosen = nullptr;
};
