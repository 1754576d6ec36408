// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "costs_reading.h"
#include "csv_form.h"
#include "extras_reading.h"
#include "loan_schedule.h"
#include "outcome.h"
#include "rate_terms_reading.h"
#include "save_failure.h"
#include "schedule_columns.h"
#include "schedule_pdf.h"

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPalette>
#include <QWidget>

#include <array>

class ExtraPaymentsEditor;
class FirstPaymentField;
class MonthlyCostsEditor;
class OtherTermsTable;
class PayOffGoalEditor;
class PaymentChoices;
class RateChangesEditor;
class QChartView;
class QLabel;
class QSplitter;
class QTableView;
class ScheduleChart;
class ScheduleModel;
struct ExtraPayments;

// A window of its own for the schedule of one line of the result list: the table of months with
// yearly subtotals and totals beside a chart of the years. Extra payments, entered above them,
// change the schedule at once; the summary and the chart compare it with the loan without them.
// Its rows can be copied (tab-separated, so they paste into a spreadsheet as cells), saved as
// CSV, printed or saved as PDF. Given a parent window, it closes with it.
// What a person entered in a schedule window: the first payment, the extras exactly as typed, and
// the extras of the schedule shown (the last that all read).
struct EnteredInputs
{
    QDate firstPayment;
    ExtraTexts extras;
    ExtraPayments shown;
    // The monthly costs' fields as typed.
    HomeCostTexts costs;
    // How the loan shown is paid and its interest rounded.
    PaymentPeriod period = PaymentPeriod::Monthly;
    InterestRounding rounding = InterestRounding::HalvesToEven;
    // The rate changes' fields as typed.
    RateTermTexts rates = RateTermTexts();
};

// The schedule a window opened with these rate changes' fields starts from: `schedule` at the
// rate changes typed, where they read and work out, so that the window does not work the fixed
// loan out for show first; `schedule` itself otherwise, whose window then refuses the fields as
// they are entered.
LoanSchedule withTypedRateChanges(const LoanSchedule &schedule, const RateTermTexts &rates, const QLocale &locale);

class ScheduleWindow : public QWidget
{
    Q_OBJECT

public:
    // A schedule that is not dated is first paid when a loan taken out on `today` usually is.
    ScheduleWindow(LoanSchedule schedule, const QLocale &locale, QWidget *parent = nullptr,
                   QDate today = QDate::currentDate());

    QTableView *table() const { return m_table; }
    QString summary() const { return m_summary; }
    QChartView *chart() const { return m_chart; }
    const ScheduleModel &model() const { return *m_model; }
    OtherTermsTable *otherTerms() const { return m_otherTerms; }
    MonthlyCostsEditor *monthlyCosts() const { return m_costs; }
    RateChangesEditor *rateChanges() const { return m_rates; }

    // Works the schedule out again for a first payment on another date.
    void setFirstPayment(QDate firstPayment);
    // Works the schedule out again paid every `period`, its interest rounded by `rounding`; a
    // period that cannot repay the loan is refused in words under the choices.
    void choosePayments(PaymentPeriod period, InterestRounding rounding);

    // What was entered, and the same entered again, as if typed: a refused field is refused again.
    EnteredInputs enteredInputs() const;
    void enterInputs(const EnteredInputs &inputs);

    // The selected rows, tab-separated, one per line, as the table shows them.
    QString selectedRowsText() const;

    // The file name offered for saving or printing the schedule: "Schedule 1,000 over 1 year at 5.5%.pdf".
    QString suggestedName(const QString &extension) const;

    // Each gives the failure when the file cannot be written. The window's own menu and buttons
    // do the same off the window's thread, with progress and Cancel.
    Outcome<Done, SaveFailure> exportCsv(const QString &path, CsvForm form) const;
    Outcome<Done, SaveFailure> saveAsPdf(const QString &path);

signals:
    // The same loan over another term, chosen in the table of other terms, to be shown in a window
    // of its own with what was entered here.
    void otherTermOpened(const LoanSchedule &schedule, const EnteredInputs &inputs);
    // The window is closing, with what was entered in it.
    void closing(const EnteredInputs &inputs);
    // The user asked to compare offers, starting from this window's loan as it is dated here.
    void compareOffersRequested(const Loan &loan);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyExtras(const ExtraPayments &extras);
    // Works the schedule out again with the rate changes' terms as last read.
    void applyRateTerms();
    // Puts into the extra each month the least that repays the loan in the month of `date`.
    void findExtraToPayOffBy(QDate date);
    void showSchedule(LoanSchedule schedule);
    void tabulate(LoanSchedule schedule);
    void showCosts();
    void openOtherTerm(PaymentCount months);
    // Sets the loan without extras beside the same loan paid monthly, for the summary.
    void compareWithPayingMonthly();
    // The last payment an extra may go with: the term's, or an accelerated loan's last.
    PaymentCount extrasTerm() const;
    void showSummary();
    void showSummaryText();
    void setExtrasBehind(bool behind);
    void setRatesBehind(bool behind);
    int fitColumns();
    void refitTable();
    void shareTheWidth(int room);
    void fitChart();
    void followLook();
    void copySelectedRows() const;
    void askAndExportCsv();
    void askAndPrint();
    void askAndSaveAsPdf();
    QString plannedPayments() const;
    ReportPainter reportPainter() const;
    void savePdfInBackground(const QString &path, const QPageLayout &layout);
    void showFailure(const Outcome<Done, SaveFailure> &saved);

    QLocale m_locale;
    // The schedule as the result list has it, without extras, to compare with; with the rate
    // changes where the rate is adjustable.
    LoanSchedule m_withoutExtras;
    // The same along the worst path of the index, for the highest payment the caps allow, or why it
    // does not work out; the same schedule where the rate is fixed.
    Outcome<LoanSchedule, LoanSchedule::Problem> m_worstWithoutExtras;
    ScheduleModel *m_model;
    QTableView *m_table;
    // The chart is made once and shows each new schedule in place.
    ScheduleChart *m_scheduleChart;
    // The palette and the font the chart was last given.
    QPalette m_lookPalette;
    QFont m_lookFont;
    QChartView *m_chart;
    QSplitter *m_splitter;
    // The width the whole table needs, its columns fitted to their texts.
    int m_tableWidth = 0;
    // The widest text each column was fitted to: a column whose widest text stays is not measured again.
    // Each is the column's title and that text, since the costs' columns come and go.
    std::vector<QString> m_fittedTexts;
    FirstPaymentField *m_firstPayment;
    PaymentChoices *m_paymentChoices;
    PayOffGoalEditor *m_payOffGoal;
    ExtraPaymentsEditor *m_extras;
    MonthlyCostsEditor *m_costs;
    RateChangesEditor *m_rates;
    OtherTermsTable *m_otherTerms;
    QLabel *m_summaryLabel;
    QString m_summary;
    // The loan without extras beside the same loan paid monthly, in words; empty where it is paid
    // monthly.
    QString m_periodComparison;
    // The extras as typed are refused, or give no schedule: the one shown is that of earlier ones.
    bool m_extrasBehind = false;
    // The same for the rate changes.
    bool m_ratesBehind = false;
    // The extras the payoff goal's answer was found with, while it stands.
    ExtraPayments m_goalExtras;
    // Why the monthly costs given cannot be worked out for the schedule shown; empty where they are.
    QString m_costsProblem;
    // Why the extras, each of which reads, give no schedule.
    QLabel *m_scheduleProblem;
};
