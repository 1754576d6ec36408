#include "application_title.h"
#include "loan_calculator_window.h"
#include "schedule_windows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    // Lets the desktop match the running window to its menu entry and icon once installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.loantarnwick.LoanTarnwick"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.loantarnwick.LoanTarnwick")));

    LoanCalculatorWindow window;
    openSchedulesFrom(window);
    window.show();
    return QApplication::exec();
}
