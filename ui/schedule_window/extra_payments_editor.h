// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "extra_payments.h"
#include "extras_reading.h"
#include "one_time_use.h"
#include "regional_wording.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

#include <optional>
#include <vector>

class FirstPaymentField;
class PayOffGoalEditor;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// The extra payments of a schedule window: an amount each month from
// a given month (each payment from a given payment, for a loan not paid monthly), an amount each
// year in a calendar month, and a table of one-time amounts. Amounts are read as the main
// window reads the loan amount. Pressing Enter in a field, leaving it, or editing a row reads everything again; a field
// that does not read is refused in words beside it and to a screen reader, and only extras that all read are passed on.
// The one-time table is one stop for Tab, and its cells' editors are named for their columns. The
// first payment's field and the payoff goal stand on the first line, level with the extras' captions.
//
// A one-time amount that reads is shown as money, and edited as a plain number. Each row shows
// its payment's date beside its month, and, once a schedule of these very extras is shown, what
// became of it where it was not used whole: "not used: paid off in month 267", "only $249,751.12
// used". A row's note is its cells' accessible description too, and a new note is said to a
// screen reader.
class ExtraPaymentsEditor : public QWidget
{
    Q_OBJECT

public:
    // Without a first payment's field and a payoff goal, the extras' lines stand alone.
    ExtraPaymentsEditor(PaymentCount termMonths, const QLocale &locale, FirstPaymentField *firstPayment = nullptr,
                        PayOffGoalEditor *payOffGoal = nullptr, QWidget *parent = nullptr);
    ~ExtraPaymentsEditor() override;

    // The loan is paid every `period`, over a term of `termPayments`: the extras are asked for by
    // payment rather than by month where it is not paid monthly, and every field is read again.
    void setTerm(PaymentCount termPayments, PaymentPeriod period);

    // The date of the loan's first payment, from which each row's date is counted. The extra each
    // year falls in its month, until another month is chosen for it.
    void setFirstPayment(QDate firstPayment);
    // The schedule now shown: each row read into its extras says what became of it. While the
    // extras as typed are not this schedule's, the rows say nothing of it.
    void showUse(const LoanSchedule &schedule);

    // Puts an extra each month (one found for a payoff goal) into its field and reads every field.
    void enterMonthly(Cents monthly);
    // The fields as typed, and the same put back into the fields, all read again.
    ExtraTexts texts() const;
    void enterTexts(const ExtraTexts &texts);

signals:
    // Every field reads: these are the extras.
    void extrasEntered(const ExtraPayments &extras);
    // Some field is refused: the extras as they stand give no schedule.
    void extrasRefused();

private:
    // Reads every field after `entered` has been changed or entered.
    void readAll(const QWidget *entered);
    QString oneTimeRefusal(const std::vector<ExtrasReading::RowProblem> &rows) const;
    void addOneTimeRow();
    // A row of empty cells at the end, its month and amount to be typed.
    void appendOneTimeRow();
    void removeOneTimeRows();
    // Each row's date, from its month as typed.
    void showDates();
    // Each row's note, when the extras as last read are those of the schedule shown.
    void showNotes();
    QString noteOf(const OneTimeUse &use) const;
    // The captions that name months for a loan paid monthly, and payments otherwise.
    void showCaptions();

    PaymentCount m_termMonths;
    PaymentPeriod m_period = PaymentPeriod::Monthly;
    QLocale m_locale;
    RegionalWording m_wording;
    QDate m_firstPayment;
    // The extras as last read, if they all read, and the row of each one-time payment in them.
    std::optional<ExtraPayments> m_extrasRead;
    std::vector<qsizetype> m_rowsRead;
    // The extras of the schedule shown, and what became of its one-time payments.
    std::optional<ExtraPayments> m_extrasShown;
    std::vector<OneTimeUse> m_uses;
    // The note last said of each row, so that only a new one is said again.
    QStringList m_notesSaid;
    QLineEdit *m_monthly;
    QLineEdit *m_fromMonth;
    QLineEdit *m_yearly;
    QComboBox *m_yearlyMonth;
    // Whether the user chose the yearly extra's month, which then no longer follows the first payment.
    bool m_yearlyMonthChosen = false;
    QTableWidget *m_oneTime;
    QLabel *m_monthlyCaption;
    QLabel *m_fromMonthCaption;
    QLabel *m_monthlyProblem;
    QLabel *m_fromMonthProblem;
    QLabel *m_yearlyProblem;
    QLabel *m_oneTimeProblem;
};
