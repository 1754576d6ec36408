// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"
#include "payment_request.h"

#include <QWidget>

#include <optional>

class PaymentLinesView;
class PaymentListModel;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The program's one window: the five inputs, the result list and the two buttons, each in a fixed
// place when it opens, drawn for text of 9 points and larger as a whole where the desktop's text is
// larger. Enlarged, the list grows with it, its lines' font growing back towards the desktop's,
// the inputs keep their distance from the right edge and the buttons theirs from the bottom one.
// A press of Compute Payments runs the payment request against this window. A line's schedule is
// worked out here and handed on to whoever shows schedules (scheduleOpened), so that this window
// needs no charts or printing.
class LoanCalculatorWindow : public QWidget, public PaymentView
{
    Q_OBJECT

public:
    explicit LoanCalculatorWindow(QWidget *parent = nullptr);

    PaymentListModel *paymentModel() const { return m_paymentList; }

    // What the payment request needs of the window.
    LoanInputs inputs() const override;
    void clearLines() override;
    void showTable(PaymentTable table) override;
    void showProblem(RequestProblem problem) override;

signals:
    // The user asked for the schedule of a line (Show Schedule…, a double-click or Enter), and
    // here it is, worked out.
    void scheduleOpened(const LoanSchedule &schedule);
    // The user asked to compare offers (Compare Offers…), starting from the table's amount and
    // years at the current line's rate.
    void offersOpened(const Loan &seed);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void computePayments();
    void showReadingNote(const QStringList &notes);
    void markStaleLines();
    void fitLinesFont();
    void openSchedule(int row);
    QWidget *fieldOf(RequestProblem problem) const;

    // The window's size and its controls' places when it opens, from which it grows.
    struct Place
    {
        QWidget *control;
        QPoint topLeft;
    };
    QSize m_openingSize;
    QRect m_openingLinesPlace;
    QList<Place> m_byRightEdge;
    QList<Place> m_byBottomEdge;
    // The desktop's font, before the window fitted its own.
    QFont m_usualFont;
    // How much larger than drawn the layout is, for the desktop's text size.
    qreal m_scale = 1;
    // Whether the list's font follows its width and lines, as it does from the first table on.
    bool m_linesFontFitted = false;

    QComboBox *m_years;
    QLineEdit *m_amount;
    QComboBox *m_firstRate;
    QComboBox *m_lastRate;
    QComboBox *m_rateStep;
    PaymentLinesView *m_lines;
    QPushButton *m_calculate;
    QPushButton *m_exit;
    // How the last press read a field whose text goes on past its number in the region's form.
    QLabel *m_readingNote;
    QRect m_openingNotePlace;
    // The inputs of the press whose lines the list shows, while it shows any.
    std::optional<LoanInputs> m_shownInputs;
    QAction *m_showSchedule;
    QAction *m_compareOffers;
    PaymentListModel *m_paymentList;
};
