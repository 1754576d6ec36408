// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_title.h"
#include "command_line.h"
#include "loan_calculator_window.h"
#include "schedule_module.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}

int main(int argc, char *argv[])
{
    // Read before QApplication exists, which needs a display: --help, --version and a refused
    // argument are answered on a machine without one, and before any window opens.
    const CommandLineRequest request = readCommandLine(argumentsOf(argc, argv), QtOptions::StillThere);
    if (request.action != CommandLineRequest::Action::OpenWindow)
        return answerCommandLine(request);

    QApplication app(argc, argv);
    // QApplication took out the options that Qt takes on this platform; one that it left (an X11
    // option on Wayland, say) would otherwise be ignored without a word.
    const CommandLineRequest left = readCommandLine(QApplication::arguments(), QtOptions::TakenOut);
    if (left.action != CommandLineRequest::Action::OpenWindow)
        return answerCommandLine(left);

    QApplication::setApplicationName(applicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(LOAN_VERSION));
    // Lets the desktop match the running window to its menu entry and icon once installed: on
    // Wayland by this id, on X11 by the window's class, which Qt takes from the application's
    // name and which the entry's StartupWMClass names (tests/command_line.sh compares them).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.loantarnwick.LoanTarnwick"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.loantarnwick.LoanTarnwick")));

    // Qt's own dialogs and buttons (files, printing) speak the system's language where Qt's
    // translations are installed; the program's own texts are written in English only, and the
    // English plural forms of those that word a count came with the application object, installed
    // by the words themselves (plural_forms.h) in this program as in the schedule module.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    LoanCalculatorWindow window;
    openSchedulesFromModule(window);
    window.show();
    return QApplication::exec();
}
