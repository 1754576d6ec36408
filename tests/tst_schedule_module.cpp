// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "loan_calculator_window.h"
#include "modal_answer.h"
#include "schedule_module.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>
#include <QWidget>

using namespace Qt::StringLiterals;

// The program's schedule windows, from the module it loads when the first schedule is opened: the
// module as built, where the program looks for it, and a module that is missing.
class ScheduleModuleTest : public QObject
{
    Q_OBJECT

private:
    // The schedule windows open over `window`, by their class's name: the module's classes are
    // its own, which the test does not link.
    static QList<QWidget *> scheduleWindowsOf(const QWidget &window)
    {
        QList<QWidget *> found;
        for (QWidget *widget : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (widget->isWindow() && qstrcmp(widget->metaObject()->className(), "ScheduleWindow") == 0)
                found << widget;
        }
        return found;
    }

private slots:
    // The module words counts with plural forms of its own, which it installs as it is loaded into
    // a program that has none. First, so that this is where the module loads.
    void bringsItsOwnPluralForms()
    {
        qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        QCOMPARE(QCoreApplication::translate("Loan", "%n years", nullptr, 1), u"1 years"_s);
        LoanCalculatorWindow window;
        openSchedulesFromModule(window, {QStringLiteral(SCHEDULE_MODULE)});
        emit window.scheduleOpened(scheduleOf(5.5f, 12, 1000.0));
        const QList<QWidget *> opened = scheduleWindowsOf(window);
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened[0]->windowTitle().contains(u" over 1 year at "_s), qPrintable(opened[0]->windowTitle()));
    }

    void opensTheSchedulesWindows()
    {
        LoanCalculatorWindow window;
        openSchedulesFromModule(window, {QStringLiteral(SCHEDULE_MODULE)});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Each schedule in a window of its own, shown and named by its rate.
        emit window.scheduleOpened(scheduleOf(5.5f, 360, 250000.0));
        emit window.scheduleOpened(scheduleOf(6.25f, 120, 10000.0));
        const QList<QWidget *> opened = scheduleWindowsOf(window);
        QCOMPARE(opened.size(), 2);
        QStringList titles;
        for (QWidget *schedule : opened) {
            QVERIFY(QTest::qWaitForWindowExposed(schedule));
            titles << schedule->windowTitle();
        }
        QVERIFY2(titles[0].contains(u"5.5%"_s) != titles[1].contains(u"5.5%"_s), qPrintable(titles.join(u", ")));
        QVERIFY2(titles[0].contains(u"6.25%"_s) != titles[1].contains(u"6.25%"_s), qPrintable(titles.join(u", ")));
    }

    void foundWhereTheProgramLooks()
    {
        // In the build tree, beside the program; installed, in the libraries' folder of the prefix
        // the program is installed under.
        const QStringList paths = scheduleModulePaths();
        QCOMPARE(paths.size(), 2);
        const QString program = QCoreApplication::applicationDirPath();
        QCOMPARE(paths[0], program + u"/loan-tarnwick-schedules.so"_s);
        QVERIFY2(paths[1].startsWith(program + u"/../lib/"_s), qPrintable(paths[1]));
        QVERIFY2(paths[1].endsWith(u"/loan-tarnwick/loan-tarnwick-schedules.so"_s), qPrintable(paths[1]));
    }

    void missingModuleSaysSo()
    {
        LoanCalculatorWindow window;
        openSchedulesFromModule(window, {u"/nonexistent/loan-tarnwick-schedules.so"_s});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ModalAnswer answer;
        emit window.scheduleOpened(scheduleOf(5.5f, 360, 250000.0));
        QVERIFY(answer.box.seen);
        QVERIFY2(answer.box.text.contains(u"loan-tarnwick-schedules.so is not installed"_s),
                 qPrintable(answer.box.text));
        QVERIFY(scheduleWindowsOf(window).isEmpty());
    }
};

QTEST_MAIN(ScheduleModuleTest)
#include "tst_schedule_module.moc"
