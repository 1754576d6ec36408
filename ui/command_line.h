// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the program's arguments ask for. The program takes only --help and --version of its own,
// beside the options Qt takes for every Qt program (-style, -platform and the rest).
struct CommandLineRequest
{
    enum class Action { OpenWindow, ShowHelp, ShowVersion, Refuse };
    Action action = Action::OpenWindow;
    // Why the arguments are refused, in words, when action is Refuse.
    QString reason;
};

// Whether Qt's own options are still among the arguments. Before QApplication exists they are,
// and they are skipped so that --help, --version and a refusal need no display. QApplication takes
// out those that it knows on its platform; whatever is left after it is refused.
enum class QtOptions { StillThere, TakenOut };

// Reads the arguments, the program's own name first as in argv.
CommandLineRequest readCommandLine(const QStringList &arguments, QtOptions qtOptions);

// The text of --help and of --version, each ending in a new line.
QString commandLineHelp();
QString versionText();

// Writes what the request asks for (the help or the version to standard output, a refusal to
// standard error) and gives the program's exit status: 0, 2 for a refusal, or 1 if the help or the
// version could not be written.
int answerCommandLine(const CommandLineRequest &request);
