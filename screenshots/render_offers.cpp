// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the Compare Offers window for the documentation to a PNG file: 300,000 over 30 years at
// 6.5% with a point and 1,500 of fees, beside the same at 7% with no costs, closing on a fixed day
// so that the picture does not change with the day it is taken.
#include "application_title.h"
#include "loan.h"
#include "offers_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <cstdio>

namespace {

void type(QWidget &window, const char *name, const QString &text)
{
    window.findChild<QLineEdit *>(QLatin1StringView(name))->setText(text);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    const QString path = QApplication::arguments().value(1, QStringLiteral("offers.png"));
    const Loan seed = Loan::monthly(Cents(300000'00), {65, -1}, 360);
    OffersWindow window(seed, QLocale::system(), nullptr, QDate(2027, 3, 20));
    window.show();
    type(window, "txtOfferName", QStringLiteral("Points and fees"));
    type(window, "txtOfferPoints", QStringLiteral("1"));
    type(window, "txtOfferFees", QStringLiteral("1,500"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window.findChild<QLineEdit *>(QStringLiteral("txtOfferFees")), &enter);
    type(window, "txtOfferName", QStringLiteral("No costs"));
    type(window, "txtOfferRate", QStringLiteral("7"));
    type(window, "txtOfferPoints", QString());
    type(window, "txtOfferFees", QString());
    window.findChild<QPushButton *>(QStringLiteral("cmdAddOffer"))->click();
    window.table()->setFocus();
    QApplication::processEvents();
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
