#pragma once

#include "payment_request.h"

#include <QWidget>

class PaymentLinesView;
class PaymentListModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The program's one window: the five inputs, the result list and the two buttons, each in a fixed
// place when it opens. Enlarged, the list grows with it, the inputs keep their distance from the
// right edge and the buttons theirs from the bottom one. A press of Compute Payments runs the
// payment request against this window.
class LoanCalculatorWindow : public QWidget, public PaymentView
{
    Q_OBJECT

public:
    explicit LoanCalculatorWindow(QWidget *parent = nullptr);

    PaymentListModel *paymentList() const { return m_paymentList; }

    // What the payment request needs of the window.
    LoanInputs inputs() const override;
    void clearLines() override;
    void showTable(PaymentTable table) override;
    void showProblem(RequestProblem problem) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void computePayments();
    void fitLinesFont();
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

    QComboBox *m_years;
    QLineEdit *m_amount;
    QComboBox *m_firstRate;
    QComboBox *m_lastRate;
    QComboBox *m_rateStep;
    PaymentLinesView *m_lines;
    QPushButton *m_calculate;
    QPushButton *m_exit;
    PaymentListModel *m_paymentList;
};
