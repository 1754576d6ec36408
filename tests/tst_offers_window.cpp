// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_reader.h"
#include "fixtures.h"
#include "loan_calculator_window.h"
#include "offers_model.h"
#include "offers_window.h"
#include "open_schedules.h"
#include "schedule_model.h"
#include "schedule_window.h"
#include "schedule_window_opener.h"
#include "spoken_words.h"
#include "window_inputs.h"
#include "windows_left.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// 250,000.00 at 6.5% over 30 years, as a line of the list hands it on.
const Loan seed = Loan::monthly(Cents(250000'00), {65, -1}, 360);
const QDate today(2027, 3, 20);

QLineEdit *edit(const QWidget &window, const QString &name)
{
    return window.findChild<QLineEdit *>(name);
}

// Types into a field and presses Enter, as a user would.
void enter(const QWidget &window, const QString &name, const QString &text)
{
    QLineEdit *field = edit(window, name);
    QVERIFY2(field, qPrintable(name));
    field->setFocus();
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

QString cell(const OffersWindow &window, int row, int column)
{
    return window.model().index(row, column).data().toString();
}

QStringList names(const OffersWindow &window)
{
    QStringList rows;
    for (int row = 0; row < window.model().rowCount(); ++row)
        rows << cell(window, row, OffersModel::Name);
    return rows;
}

} // namespace

class TestOffersWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QTRY_COMPARE(windowsLeft(), QStringList());
        forgetEnteredInputs();
    }

    void opensWithTheSeededOfferSelected()
    {
        OffersWindow window(seed, usEnglish, nullptr, today);
        QAbstractItemModelTester tester(window.table()->model());
        QCOMPARE(window.objectName(), u"frmOffers"_s);
        QCOMPARE(window.windowTitle(), u"Compare Offers"_s);
        QCOMPARE(names(window), QStringList{u"Offer 1"_s});
        QCOMPARE(window.selectedOffer(), std::optional<std::size_t>(0));
        QCOMPARE(window.table()->currentIndex().row(), 0);
        QCOMPARE(edit(window, u"txtOfferAmount"_s)->text(), u"250,000.00"_s);
        QCOMPARE(edit(window, u"txtOfferRate"_s)->text(), u"6.5"_s);
        QCOMPARE(edit(window, u"txtOfferYears"_s)->text(), u"30"_s);
        QCOMPARE(edit(window, u"txtKeepYears"_s)->text(), u"5"_s);
        QCOMPARE(window.findChild<QDateEdit *>(u"dteClosing"_s)->date(), today);
        QCOMPARE(window.findChild<QDateEdit *>(u"dteOfferFirstPayment"_s)->date(), QDate(2027, 5, 1));
        QCOMPARE(window.findChild<QComboBox *>(u"cboAprMethod"_s)->currentText(),
                 u"Annual percentage rate (United States)"_s);
        // The payment is the schedule's exact one, and the figures are there.
        QCOMPARE(cell(window, 0, OffersModel::MonthlyPayment), u"$1,580.17"_s);
        QVERIFY(cell(window, 0, OffersModel::Apr).endsWith(u'%'));
        QCOMPARE(window.model().headerData(OffersModel::KeptCost, Qt::Horizontal).toString(), u"In 5 years: cost"_s);

        // Every control is named, for a screen reader as for the tests.
        for (const QString &name : {u"txtOfferName"_s, u"txtOfferAmount"_s, u"txtOfferRate"_s, u"txtOfferYears"_s,
                                    u"txtOfferPoints"_s, u"txtOfferFees"_s, u"txtOfferOtherCosts"_s, u"txtKeepYears"_s,
                                    u"txtCurrentBalance"_s, u"txtCurrentRate"_s, u"txtCurrentPaymentsLeft"_s}) {
            QVERIFY2(edit(window, name) && !edit(window, name)->accessibleName().isEmpty(), qPrintable(name));
        }
        for (const QString &name : {u"cmdAddOffer"_s, u"cmdRemoveOffer"_s, u"chkRefinance"_s, u"tblOffers"_s,
                                    u"dteClosing"_s, u"dteOfferFirstPayment"_s, u"cboAprMethod"_s})
            QVERIFY2(window.findChild<QWidget *>(name), qPrintable(name));

        // Each caption and button is reached by a letter of its own.
        QStringList letters;
        const auto takeLetter = [&letters](const QString &text) {
            const qsizetype at = text.indexOf(u'&');
            if (at >= 0 && at + 1 < text.size())
                letters << text.at(at + 1).toLower();
        };
        for (const QLabel *label : window.findChildren<QLabel *>())
            takeLetter(label->text());
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
            takeLetter(button->text());
        QVERIFY(letters.size() >= 16);
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }

    void aprMethodFollowsTheRegion_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("method");
        QTest::newRow("United States") << usEnglish << u"Annual percentage rate (United States)"_s;
        QTest::newRow("Germany") << german << u"APRC (European Union)"_s;
        QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                        << u"APRC (European Union)"_s;
    }

    void aprMethodFollowsTheRegion()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, method);
        OffersWindow window(seed, locale, nullptr, today);
        QCOMPARE(window.findChild<QComboBox *>(u"cboAprMethod"_s)->currentText(), method);
    }

    void addEditAndRemoveOffers()
    {
        OffersWindow window(seed, usEnglish, nullptr, today);
        window.show();
        // A second offer: 7% with no costs.
        edit(window, u"txtOfferName"_s)->setText(u"No costs"_s);
        edit(window, u"txtOfferRate"_s)->setText(u"7"_s);
        window.findChild<QPushButton *>(u"cmdAddOffer"_s)->click();
        QCOMPARE(names(window), (QStringList{u"Offer 1"_s, u"No costs"_s}));
        QCOMPARE(window.selectedOffer(), std::optional<std::size_t>(1));
        QCOMPARE(window.table()->currentIndex().row(), 1);

        // Selecting the first row loads it into the fields; Enter there changes that offer.
        window.table()->setCurrentIndex(window.model().index(0, 0));
        QCOMPARE(edit(window, u"txtOfferRate"_s)->text(), u"6.5"_s);
        QCOMPARE(edit(window, u"txtOfferName"_s)->text(), QString());
        enter(window, u"txtOfferPoints"_s, u"1.5"_s);
        enter(window, u"txtOfferFees"_s, u"$750.00"_s);
        QCOMPARE(window.offers()[0].points, u"1.5"_s);
        QCOMPARE(cell(window, 0, OffersModel::Fees), u"$750.00"_s);
        QCOMPARE(cell(window, 0, OffersModel::Points), u"1.5"_s);
        QCOMPARE(names(window), (QStringList{u"Offer 1"_s, u"No costs"_s}));

        // The one with the costs paid back: "at once" for the base's own row is its base.
        QCOMPARE(cell(window, 0, OffersModel::BreakEven), u"base of comparison"_s);
        QVERIFY2(cell(window, 1, OffersModel::BreakEven) == u"at once"_s,
                 qPrintable(cell(window, 1, OffersModel::BreakEven)));

        window.findChild<QPushButton *>(u"cmdRemoveOffer"_s)->click();
        QCOMPARE(names(window), QStringList{u"No costs"_s});
        QCOMPARE(window.selectedOffer(), std::optional<std::size_t>(0));
        QCOMPARE(edit(window, u"txtOfferName"_s)->text(), u"No costs"_s);
    }

    void cheapestIsMarkedInLookAndWords()
    {
        OffersWindow window(seed, usEnglish, nullptr, today);
        edit(window, u"txtOfferRate"_s)->setText(u"7"_s);
        window.findChild<QPushButton *>(u"cmdAddOffer"_s)->click();
        // 6.5% with no costs is cheaper over five years than 7% with none.
        const QModelIndex cheapest = window.model().index(0, OffersModel::Name);
        QCOMPARE(cheapest.data().toString(), u"Offer 1"_s);
        QVERIFY(cheapest.data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(cheapest.data(Qt::AccessibleDescriptionRole).toString(), u"Lowest cost in 5 years"_s);
        // As a screen reader finds the cell in the table.
        window.show();
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window.table());
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface *cell = table->tableInterface()->cellAt(0, OffersModel::Name);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), u"Offer 1"_s);
        QCOMPARE(cell->text(QAccessible::Description), u"Lowest cost in 5 years"_s);
        const QModelIndex other = window.model().index(1, OffersModel::Name);
        QVERIFY(!other.data(Qt::FontRole).isValid());
        QVERIFY(other.data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    }

    void refusedInputsSayWhy()
    {
        OffersWindow window(seed, usEnglish, nullptr, today);
        window.show();
        SpokenWords spoken;
        enter(window, u"txtOfferRate"_s, u"abc"_s);
        // No figures in the row, and the row says why across them.
        QVERIFY(cell(window, 0, OffersModel::MonthlyPayment).isEmpty());
        const QString why = cell(window, 0, OffersModel::firstFigureColumn);
        QVERIFY2(why.startsWith(u"Rate"_s), qPrintable(why));
        QCOMPARE(window.table()->columnSpan(0, OffersModel::firstFigureColumn),
                 OffersModel::ColumnCount - OffersModel::firstFigureColumn);
        QCOMPARE(cell(window, 0, OffersModel::Rate), u"abc"_s);
        auto *problem = window.findChild<QLabel *>(u"lblOfferProblem"_s);
        QVERIFY(problem->isVisible());
        QCOMPARE(problem->text(), why);
        QCOMPARE(edit(window, u"txtOfferRate"_s)->accessibleDescription(), why);
        QTRY_VERIFY(!spoken.said.isEmpty());

        // Put right, the figures come back and the refusal goes.
        enter(window, u"txtOfferRate"_s, u"6.5"_s);
        QCOMPARE(cell(window, 0, OffersModel::MonthlyPayment), u"$1,580.17"_s);
        QVERIFY(!problem->isVisible());

        // A closing on or after the first payment is refused beside the closing.
        window.findChild<QDateEdit *>(u"dteOfferFirstPayment"_s)->setDate(QDate(2027, 3, 1));
        auto *closingProblem = window.findChild<QLabel *>(u"lblClosingProblem"_s);
        QVERIFY(closingProblem->isVisible());
        QVERIFY(cell(window, 0, OffersModel::MonthlyPayment).isEmpty());
        // The first payment no longer follows the closing once chosen.
        window.findChild<QDateEdit *>(u"dteClosing"_s)->setDate(QDate(2027, 2, 1));
        QCOMPARE(window.findChild<QDateEdit *>(u"dteOfferFirstPayment"_s)->date(), QDate(2027, 3, 1));
        QVERIFY(!closingProblem->isVisible());

        enter(window, u"txtKeepYears"_s, u"0"_s);
        QVERIFY(window.findChild<QLabel *>(u"lblKeepYearsProblem"_s)->isVisible());
        QVERIFY(cell(window, 0, OffersModel::MonthlyPayment).isEmpty());
    }

    void refinanceComparesWithTheCurrentLoan()
    {
        OffersWindow window(seed, usEnglish, nullptr, today);
        window.show();
        edit(window, u"txtOfferRate"_s)->setText(u"5.5"_s);
        edit(window, u"txtOfferAmount"_s)->clear();
        auto *refinance = window.findChild<QCheckBox *>(u"chkRefinance"_s);
        QVERIFY(!edit(window, u"txtCurrentBalance"_s)->isVisible());
        refinance->setChecked(true);
        QVERIFY(edit(window, u"txtCurrentBalance"_s)->isVisible());
        QCOMPARE(names(window), (QStringList{u"Current loan"_s, u"Offer 1"_s}));
        // The selection stays on the offer it was on.
        QCOMPARE(window.table()->currentIndex().row(), 1);
        QCOMPARE(window.selectedOffer(), std::optional<std::size_t>(0));

        edit(window, u"txtCurrentBalance"_s)->setText(u"200,000"_s);
        edit(window, u"txtCurrentRate"_s)->setText(u"7.5"_s);
        enter(window, u"txtCurrentPaymentsLeft"_s, u"300"_s);
        QVERIFY(!cell(window, 0, OffersModel::MonthlyPayment).isEmpty());
        QCOMPARE(cell(window, 0, OffersModel::Apr), u"7.500%"_s);

        // A new offer borrows the balance when no amount is typed, and at 5.5% with costs it
        // pays them back in a number of months.
        edit(window, u"txtOfferFees"_s)->setText(u"3000"_s);
        window.findChild<QPushButton *>(u"cmdAddOffer"_s)->click();
        QCOMPARE(window.offers().back().amount, u"200,000"_s);
        QCOMPARE(cell(window, 2, OffersModel::Amount), u"$200,000.00"_s);
        const QString breakEven = cell(window, 2, OffersModel::BreakEven);
        QVERIFY2(breakEven.contains(u"months ("_s), qPrintable(breakEven));

        // Unticked, the current loan goes and its fields keep their values.
        refinance->setChecked(false);
        QCOMPARE(names(window), (QStringList{u"Offer 1"_s, u"Offer 2"_s}));
        QCOMPARE(edit(window, u"txtCurrentBalance"_s)->text(), u"200,000"_s);
    }

    void rowOpensItsSchedule()
    {
        OffersWindow window(seed, usEnglish, nullptr, today);
        window.show();
        // (A schedule is no QVariant: it is made only by being worked out.)
        std::vector<LoanSchedule> opened;
        connect(&window, &OffersWindow::scheduleRequested, this,
                [&opened](const LoanSchedule &schedule) { opened.push_back(schedule); });
        window.table()->setFocus();
        window.table()->setCurrentIndex(window.model().index(0, 0));
        QTest::keyClick(window.table(), Qt::Key_Return);
        QCOMPARE(opened.size(), std::size_t(1));
        const LoanSchedule &schedule = opened.front();
        QCOMPARE(schedule.firstPayment(), QDate(2027, 5, 1));
        QCOMPARE(schedule.levelPayment(), Cents(1580'17));

        // A refused row opens nothing, and says so.
        enter(window, u"txtOfferYears"_s, u"0"_s);
        window.table()->setFocus();
        QTest::keyClick(window.table(), Qt::Key_Return);
        QCOMPARE(opened.size(), std::size_t(1));
        QVERIFY(window.findChild<QLabel *>(u"lblOffersNote"_s)->text().contains(u"has no schedule"_s));
    }

    void copyAndExport()
    {
        OffersWindow window(seed, usEnglish, nullptr, today);
        const QStringList lines = window.allRowsText().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(u"Offer\tAmount\tRate\tYears"_s));
        QVERIFY(lines[1].contains(u"$1,580.17"_s));

        QTemporaryDir folder;
        const QString path = folder.filePath(u"offers.csv"_s);
        QVERIFY(window.exportCsv(path, plainCsv));
        const std::optional<Records> records = readCsvFile(path);
        QVERIFY(records);
        QCOMPARE(records->size(), 2);
        QCOMPARE((*records)[1][OffersModel::MonthlyPayment], u"1580.17"_s);
        QCOMPARE((*records)[1][OffersModel::Amount], u"250000.00"_s);
    }

    void opensFromTheListAndTheSchedule()
    {
        auto window = std::make_unique<LoanCalculatorWindow>();
        openSchedulesFrom(*window);
        window->show();
        QAction *compare = window->findChild<QAction *>(u"actCompareOffers"_s);
        QVERIFY(compare);
        QVERIFY(!compare->isEnabled());
        fillInputs(*window, LoanInputs{u"30"_s, u"250000"_s, u"6"_s, u"7"_s, u"0.5"_s});
        QTest::mouseClick(window->findChild<QPushButton *>(u"cmdCalculate"_s), Qt::LeftButton);
        QTRY_VERIFY(compare->isEnabled());
        auto *list = window->findChild<QListView *>(u"lstpaymentinfo"_s);
        list->setCurrentIndex(list->model()->index(1, 0));
        compare->trigger();
        auto *offers = window->findChild<OffersWindow *>(u"frmOffers"_s);
        QVERIFY(offers);
        QCOMPARE(edit(*offers, u"txtOfferRate"_s)->text(), u"6.5"_s);
        QCOMPARE(edit(*offers, u"txtOfferAmount"_s)->text(), u"250,000.00"_s);

        // Its row opens the schedule, whose Compare Offers opens offers dated as it is.
        offers->table()->setFocus();
        QTest::keyClick(offers->table(), Qt::Key_Return);
        auto *schedule = window->findChild<ScheduleWindow *>();
        QVERIFY(schedule);
        QCOMPARE(schedule->model().schedule().firstPayment(),
                 offers->findChild<QDateEdit *>(u"dteOfferFirstPayment"_s)->date());
        delete offers;
        QAction *fromSchedule = schedule->findChild<QAction *>(u"actScheduleCompareOffers"_s);
        QVERIFY(fromSchedule);
        fromSchedule->trigger();
        auto *again = window->findChild<OffersWindow *>(u"frmOffers"_s);
        QVERIFY(again);
        QCOMPARE(again->findChild<QDateEdit *>(u"dteOfferFirstPayment"_s)->date(),
                 schedule->model().schedule().firstPayment());
    }
};

QTEST_MAIN(TestOffersWindow)
#include "tst_offers_window.moc"
