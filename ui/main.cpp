#include "loan_calculator_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(LoanCalculatorWindow::title());

    LoanCalculatorWindow window;
    window.show();
    return QApplication::exec();
}
