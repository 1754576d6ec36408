// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_calculator_window.h"
#include "windows_left.h"

#include <QAbstractItemModelTester>
#include <QObject>
#include <QTest>

#include <memory>

// What the main window's tests share: a fresh window for each test, shown and active, with Qt's
// own checks of its result list's model on every change the test makes; and, after each test,
// the check that no window or box is left over for the next.
class MainWindowTest : public QObject
{
protected:
    std::unique_ptr<LoanCalculatorWindow> window;
    // The tests of the 16,777,215-line table drop the model's checks: they walk every row, which
    // takes seconds (a minute under the sanitizers), and find nothing there that the smaller
    // tables do not.
    std::unique_ptr<QAbstractItemModelTester> modelTester;

    // For each test's init() and cleanup().
    void openWindow()
    {
        window = std::make_unique<LoanCalculatorWindow>();
        modelTester = std::make_unique<QAbstractItemModelTester>(
            window->paymentModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void closeWindow()
    {
        modelTester.reset();
        window.reset();
        QTRY_VERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u", ")));
    }
};
