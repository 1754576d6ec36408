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
// place. A press of Compute Payments runs the payment request against this window.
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
    void showMessage(const QString &message) override;

private:
    void computePayments();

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
