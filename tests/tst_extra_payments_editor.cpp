// SPDX-License-Identifier: GPL-3.0-or-later
#include "extra_payments_editor.h"
#include "fixtures.h"
#include "schedule_window.h"
#include "spoken_words.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum Column { Month, Date, Amount, Note };

QTableWidget *oneTimeTable(QWidget &editor)
{
    return editor.findChild<QTableWidget *>(u"tblOneTimeExtra"_s);
}

// Adds a one-time extra payment as a user would: Add, then the month and the amount.
void addOneTime(QWidget &editor, const QString &month, const QString &amount)
{
    QTableWidget *table = oneTimeTable(editor);
    QTest::mouseClick(editor.findChild<QPushButton *>(u"cmdAddOneTimeExtra"_s), Qt::LeftButton);
    const int row = table->rowCount() - 1;
    table->item(row, Month)->setText(month);
    table->item(row, Amount)->setText(amount);
}

QString cell(QWidget &editor, int row, Column column)
{
    return oneTimeTable(editor)->item(row, column)->text();
}

// An editor that keeps the extras it last passed on, and gives the schedule of a loan of 250,000
// at 6% over 30 years worked out with them back to it, as the window does.
class HouseEditor : public ExtraPaymentsEditor
{
public:
    explicit HouseEditor(const QLocale &locale)
        : ExtraPaymentsEditor(360, locale)
    {
        connect(this, &ExtraPaymentsEditor::extrasEntered, this, [this](const ExtraPayments &extras) {
            entered = extras;
            showUse(scheduleOf(6.0f, 360, 250000.0, extras));
        });
    }

    std::optional<ExtraPayments> entered;
};

} // namespace

class TestExtraPaymentsEditor : public QObject
{
    Q_OBJECT

private slots:
    void amountShownAsMoney_data();
    void amountShownAsMoney();
    void rowNotes();
    void notesFollowTheExtrasShown();
    void notesInTheWindow();
    void dates_data();
    void dates();
};

void TestExtraPaymentsEditor::amountShownAsMoney_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("US whole") << usEnglish << u"10000"_s << u"$10,000.00"_s << u"10000"_s << qint64(1'000'000);
    QTest::newRow("US grouped, cents") << usEnglish << u"5,000.5"_s << u"$5,000.50"_s << u"5000.50"_s
                                       << qint64(500'050);
    QTest::newRow("US as money") << usEnglish << u"$7.05"_s << u"$7.05"_s << u"7.05"_s << qint64(705);
    QTest::newRow("German whole") << german << u"10000"_s << u"10.000,00\u00a0€"_s << u"10000"_s << qint64(1'000'000);
    QTest::newRow("German cents") << german << u"249.751,12"_s << u"249.751,12\u00a0€"_s << u"249751,12"_s
                                  << qint64(24'975'112);
}

void TestExtraPaymentsEditor::amountShownAsMoney()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    QFETCH(qint64, cents);
    HouseEditor editor(locale);
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));

    addOneTime(editor, u"12"_s, typed);
    QCOMPARE(cell(editor, 0, Amount), shown);
    QVERIFY(editor.entered);
    QCOMPARE(editor.entered->oneTime.at(0).amount.count, cents);

    // Opened for editing, the amount is the plain number; taken as it is, the same cents again.
    QTableWidget *table = oneTimeTable(editor);
    table->setFocus();
    table->editItem(table->item(0, Amount));
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(edit);
    QCOMPARE(edit->text(), edited);
    editor.entered.reset();
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(editor.entered);
    QCOMPARE(cell(editor, 0, Amount), shown);
    QCOMPARE(editor.entered->oneTime.at(0).amount.count, cents);

    // The money text itself, typed again, reads as the same cents.
    table->item(0, Amount)->setText(shown + u' ');
    QCOMPARE(editor.entered->oneTime.at(0).amount.count, cents);

    // An amount that does not read stays as typed, to be put right.
    table->item(0, Amount)->setText(u"lots"_s);
    QCOMPARE(cell(editor, 0, Amount), u"lots"_s);
}

void TestExtraPaymentsEditor::rowNotes()
{
    HouseEditor editor(usEnglish);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    SpokenWords words;

    // $300,000 in the first month: the loan owes $251,250 then, $249,751.12 beyond its payment.
    addOneTime(editor, u"1"_s, u"300000"_s);
    addOneTime(editor, u"24"_s, u"100"_s);
    QCOMPARE(cell(editor, 0, Note), u"only $249,751.12 used"_s);
    QCOMPARE(cell(editor, 1, Note), u"not used: paid off in month 1"_s);

    // A screen reader hears each note with its row's cells, and is told of it as it comes.
    QTableWidget *table = oneTimeTable(editor);
    const auto description = [table](int row, Column column) {
        QAccessibleInterface *cell =
            QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Description) : u"no cell"_s;
    };
    QCOMPARE(description(1, Amount), u"not used: paid off in month 1"_s);
    QCOMPARE(description(0, Month), u"only $249,751.12 used"_s);
    QTRY_VERIFY(!words.said.isEmpty());
    QCOMPARE(words.said.join(u' '), u"Row 1: only $249,751.12 used Row 2: not used: paid off in month 1"_s);

    // A payment paid whole has no note. $1,000 a month pays the loan off in month 140.
    editor.findChild<QLineEdit *>(u"txtExtraMonthly"_s)->setText(u"1000"_s);
    table->item(0, Amount)->setText(u"5"_s);
    table->item(1, Month)->setText(u"141"_s);
    QCOMPARE(cell(editor, 0, Note), QString());
    QCOMPARE(description(0, Amount), QString());
    QCOMPARE(cell(editor, 1, Note), u"not used: paid off in month 140"_s);
}

// A note stands only while the extras as typed are those of the schedule shown.
void TestExtraPaymentsEditor::notesFollowTheExtrasShown()
{
    ExtraPaymentsEditor editor(360, usEnglish);
    std::optional<ExtraPayments> entered;
    connect(&editor, &ExtraPaymentsEditor::extrasEntered, &editor,
            [&entered](const ExtraPayments &extras) { entered = extras; });
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    addOneTime(editor, u"1"_s, u"300000"_s);
    QVERIFY(entered);
    const ExtraPayments shown = *entered;
    editor.showUse(scheduleOf(6.0f, 360, 250000.0, shown));
    QCOMPARE(cell(editor, 0, Note), u"only $249,751.12 used"_s);

    // Changed, and no schedule shown for the change (it may have none): no note.
    QTableWidget *table = oneTimeTable(editor);
    table->item(0, Amount)->setText(u"400000"_s);
    QCOMPARE(cell(editor, 0, Note), QString());
    table->item(0, Amount)->setText(u"lots"_s);
    QCOMPARE(cell(editor, 0, Note), QString());

    // Put back, the schedule shown is theirs again, and so is the note; an empty row added above
    // it in the table's order, or taken away, leaves it on its own row.
    QCoreApplication::processEvents();
    SpokenWords words;
    table->item(0, Amount)->setText(u"300000"_s);
    QCOMPARE(cell(editor, 0, Note), u"only $249,751.12 used"_s);
    QTest::mouseClick(editor.findChild<QPushButton *>(u"cmdAddOneTimeExtra"_s), Qt::LeftButton);
    table->item(1, Month)->setText(u" "_s);
    QCOMPARE(cell(editor, 0, Note), u"only $249,751.12 used"_s);
    QCOMPARE(cell(editor, 1, Note), QString());
    table->selectRow(1);
    QTest::mouseClick(editor.findChild<QPushButton *>(u"cmdRemoveOneTimeExtra"_s), Qt::LeftButton);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(cell(editor, 0, Note), u"only $249,751.12 used"_s);
    // It was said when it first came: back again, it is not news.
    QCoreApplication::processEvents();
    QCOMPARE(words.said, QStringList());
}

// The window tells the editor of each schedule it shows, and the table's notes move nothing.
void TestExtraPaymentsEditor::notesInTheWindow()
{
    ScheduleWindow window(scheduleOf(6.0f, 360, 250000.0), usEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget *table = oneTimeTable(window);
    auto *add = window.findChild<QPushButton *>(u"cmdAddOneTimeExtra"_s);
    auto *schedule = window.findChild<QWidget *>(u"tblSchedule"_s);
    const QRect tableBefore = table->geometry();
    const QPoint addBefore = add->mapTo(&window, QPoint());
    const QPoint scheduleBefore = schedule->mapTo(&window, QPoint());

    addOneTime(window, u"1"_s, u"300000"_s);
    addOneTime(window, u"2"_s, u"100"_s);
    QCOMPARE(cell(window, 0, Note), u"only $249,751.12 used"_s);
    QCOMPARE(cell(window, 1, Note), u"not used: paid off in month 1"_s);
    QCoreApplication::processEvents();
    QCOMPARE(table->geometry(), tableBefore);
    QCOMPARE(add->mapTo(&window, QPoint()), addBefore);
    QCOMPARE(schedule->mapTo(&window, QPoint()), scheduleBefore);
}

void TestExtraPaymentsEditor::dates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("date");

    QTest::newRow("the first payment") << usEnglish << u"1"_s << u"1/31/2027"_s;
    QTest::newRow("February's last day") << usEnglish << u"2"_s << u"2/28/2027"_s;
    QTest::newRow("the 31st again") << usEnglish << u"3"_s << u"3/31/2027"_s;
    QTest::newRow("a leap February") << usEnglish << u"14"_s << u"2/29/2028"_s;
    QTest::newRow("German") << german << u"2"_s << u"28.02.2027"_s;
    QTest::newRow("a month outside the term") << usEnglish << u"361"_s << QString();
    QTest::newRow("no month yet") << usEnglish << QString() << QString();
}

void TestExtraPaymentsEditor::dates()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, month);
    QFETCH(QString, date);
    ExtraPaymentsEditor editor(360, locale);
    editor.setFirstPayment(QDate(2027, 1, 31));
    addOneTime(editor, month, u"100"_s);
    QCOMPARE(cell(editor, 0, Date), date);
    QVERIFY(!(oneTimeTable(editor)->item(0, Date)->flags() & Qt::ItemIsEditable));

    // Given later, the first payment dates the rows already there.
    editor.setFirstPayment(QDate(2027, 2, 28));
    if (!date.isEmpty())
        QVERIFY(cell(editor, 0, Date) != date);
}

QTEST_MAIN(TestExtraPaymentsEditor)
#include "tst_extra_payments_editor.moc"
