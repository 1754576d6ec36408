// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a schedule window for the documentation to a PNG file, or its printout to a PDF file
// when the name ends in .pdf: 10000 over 5 years at 5.5%, or the loan given as rate, years and
// amount after the file name; then, if given, an extra each month, and a month and an amount
// paid once, typed into the window as a user would.
#include "application_title.h"
#include "loan_schedule.h"
#include "monthly_payment.h"
#include "schedule_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    const QStringList arguments = QApplication::arguments();
    const QString path = arguments.value(1, QStringLiteral("schedule.png"));
    const float rate = arguments.value(2, QStringLiteral("5.5")).toFloat();
    const int years = arguments.value(3, QStringLiteral("5")).toInt();
    const double amount = arguments.value(4, QStringLiteral("10000")).toDouble();

    // A fixed first payment, so that the picture does not change with the day it is taken.
    const Loan loan{.amount = *centsOfDecimal(amount),
                    .annualRate = *DecimalRate::of(rate),
                    .payments = qint16(years * 12),
                    .firstPayment = QDate(2027, 1, 1)};
    auto schedule = LoanSchedule::amortize(loan);
    if (const auto *problem = schedule.problem()) {
        std::fprintf(stderr, "%s\n", qPrintable(messageOf(*problem)));
        return 1;
    }
    ScheduleWindow window(std::move(schedule).value(), QLocale::system());
    window.show();
    if (arguments.size() > 5) {
        auto *monthly = window.findChild<QLineEdit *>(QStringLiteral("txtExtraMonthly"));
        monthly->setText(arguments[5]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(monthly, &enter);
    }
    if (arguments.size() > 7) {
        window.findChild<QPushButton *>(QStringLiteral("cmdAddOneTimeExtra"))->click();
        auto *oneTime = window.findChild<QTableWidget *>(QStringLiteral("tblOneTimeExtra"));
        // Add opens an editor on the new row's month: closed, so that the cells show as entered.
        oneTime->closePersistentEditor(oneTime->item(0, 0));
        // The month, and the amount after the month's date.
        oneTime->item(0, 0)->setText(arguments[6]);
        oneTime->item(0, 2)->setText(arguments[7]);
        oneTime->clearSelection();
        window.table()->setFocus();
    }
    // Show the end of the first year, with its subtotal, selected as a reader might.
    window.table()->scrollTo(window.table()->model()->index(6, 0), QAbstractItemView::PositionAtTop);
    window.table()->selectRow(12);
    QApplication::processEvents();
    if (path.endsWith(QStringLiteral(".pdf"))) {
        if (const auto saved = window.saveAsPdf(path); const SaveFailure *failure = saved.problem()) {
            std::fprintf(stderr, "%s\n", qPrintable(messageOf(*failure)));
            return 1;
        }
        return 0;
    }
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
