// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "application_title.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct QtOption
{
    QLatin1StringView name; // as written after its dash
    bool takesValue;
    bool valueAfterEquals; // may also be written -name=value
};

// The options that Qt 6's QCoreApplication, QGuiApplication and QApplication take out of argv on
// every platform, then those that only its X11 platform takes (elsewhere they stay in argv, and
// the reading after QApplication refuses them). Qt also reads each of them with two dashes.
constexpr QtOption qtOptionList[] = {
    {QLatin1StringView("platform"), true, false},
    {QLatin1StringView("platformpluginpath"), true, false},
    {QLatin1StringView("platformtheme"), true, false},
    {QLatin1StringView("plugin"), true, false},
    {QLatin1StringView("qwindowgeometry"), true, false},
    {QLatin1StringView("qwindowtitle"), true, false},
    {QLatin1StringView("qwindowicon"), true, false},
    {QLatin1StringView("session"), true, false},
    {QLatin1StringView("style"), true, true},
    {QLatin1StringView("stylesheet"), true, true},
    {QLatin1StringView("qmljsdebugger"), true, true},
    {QLatin1StringView("reverse"), false, false},
    {QLatin1StringView("testability"), false, false},
    {QLatin1StringView("widgetcount"), false, false},
    {QLatin1StringView("display"), true, false},
    {QLatin1StringView("geometry"), true, false},
    {QLatin1StringView("title"), true, false},
    {QLatin1StringView("icon"), true, false},
    {QLatin1StringView("name"), true, false},
    {QLatin1StringView("visual"), true, false},
    {QLatin1StringView("nograb"), false, false},
    {QLatin1StringView("dograb"), false, false},
};

struct QtOptionUse
{
    const QtOption *option = nullptr;
    bool valueGiven = false; // written -name=value
};

QtOptionUse qtOptionIn(const QString &argument)
{
    if (!argument.startsWith(u'-'))
        return {};
    // Strips two dashes when the argument starts with "--", else one, so "-style" and "--style"
    // both give the name "style"; a lone "-" gives an empty name, which matches no entry.
    const QStringView name = QStringView(argument).mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    // Entries are checked in table order. For "-stylesheet=a.qss", "style" comes first but fails,
    // because what follows "style" is "sheet=a.qss" and not '='; "stylesheet" then matches with
    // valueGiven set.
    for (const QtOption &option : qtOptionList) {
        if (name == option.name)
            return {&option, false};
        // Only entries marked valueAfterEquals accept the joined form. "-platform=xcb" therefore
        // matches nothing and stays among the program's own arguments.
        if (option.valueAfterEquals && name.startsWith(option.name) && name.mid(option.name.size()).startsWith(u'='))
            return {&option, true};
    }
    return {};
}

CommandLineRequest refusal(const QString &reason)
{
    return {CommandLineRequest::Action::Refuse, reason};
}

// Writes text whole to the stream and gives the system's error number if it did not get there (0
// if it did): a help sent to a full disk or a closed pipe is a failure, not a success.
int writeAll(const QString &text, std::FILE *stream)
{
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    // The buffer is flushed even after a short write, so the stream is left drained either way.
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    if (std::fflush(stream) == 0 && written && !std::ferror(stream))
        return 0;
    // EIO stands in when the failure set no errno of its own; the result is never 0 on failure.
    return errno != 0 ? errno : EIO;
}

}

CommandLineRequest readCommandLine(const QStringList &arguments, QtOptions qtOptions)
{
    // Keeps the program's name first, since QCommandLineParser::parse skips the first entry.
    QStringList own = arguments.mid(0, 1);
    // The first pass drops Qt's options and their values. Every other argument goes into own for
    // the parser.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QtOptionUse qt = qtOptionIn(argument);
        if (!qt.option) {
            own << argument;
            continue;
        }
        // After QApplication has run, any Qt option still present is one this platform does not
        // take, so it is refused rather than passed to the parser.
        if (qtOptions == QtOptions::TakenOut)
            return refusal(QStringLiteral("Qt's option '%1' does not apply on this platform.").arg(argument));
        // A value in the next argument is skipped along with the option. For example, "-style
        // fusion" drops both words, while "-style=fusion" drops one.
        if (qt.option->takesValue && !qt.valueGiven) {
            // An option at the end that needs a value is refused, so the skip never runs past the
            // list.
            if (i + 1 == arguments.size())
                return refusal(QStringLiteral("Qt's option '%1' needs a value after it.").arg(argument));
            ++i;
        }
    }

    QCommandLineParser parser;
    // Single-dash words are whole options, as Qt's own are (-style): -help is --help, not -h -e -l -p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show the help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    parser.addOption(help);
    parser.addOption(version);
    // Fails on any option other than help and version, giving the parser's own wording as the
    // reason.
    if (!parser.parse(own))
        return refusal(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refusal(QStringLiteral("Unexpected argument '%1': the program opens no files and takes only options.")
                           .arg(parser.positionalArguments().constFirst()));
    // Help is checked before version, so it wins when both are given.
    if (parser.isSet(help))
        return {CommandLineRequest::Action::ShowHelp, {}};
    if (parser.isSet(version))
        return {CommandLineRequest::Action::ShowVersion, {}};
    // No option asked for anything, so the default request is OpenWindow.
    return {};
}

QString commandLineHelp()
{
    return QStringLiteral("Usage: loan-tarnwick [options]\n"
                          "\n"
                          "Loan Tarnwick tabulates the level monthly payment of a fixed-rate loan over a range\n"
                          "of interest rates, and shows the month-by-month schedule of one loan, with extra\n"
                          "payments and a chart, in a window of its own. Everything is done in its windows:\n"
                          "the program opens no files given to it.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Show this help and exit.\n"
                          "  -v, --version  Show the program's version and exit.\n"
                          "\n"
                          "Qt's own options are taken too, such as -style NAME, -platform NAME and -reverse.\n"
                          "The manual page loan-tarnwick(1) tells more.\n");
}

QString versionText()
{
    return QString(applicationTitle) + u' ' + QStringLiteral(LOAN_VERSION) + u'\n';
}

int answerCommandLine(const CommandLineRequest &request)
{
    using Action = CommandLineRequest::Action;
    switch (request.action) {
    case Action::OpenWindow:
        return 0;
    case Action::ShowHelp:
    case Action::ShowVersion:
        // Nonzero means the text did not reach standard output. That failure is reported on
        // standard error and gives status 1. Whether that report itself was written is not
        // checked.
        if (const int error =
                writeAll(request.action == Action::ShowHelp ? commandLineHelp() : versionText(), stdout)) {
            writeAll(QStringLiteral("loan-tarnwick: cannot write to standard output: %1\n")
                         .arg(QString::fromLocal8Bit(std::strerror(error))),
                     stderr);
            return 1;
        }
        return 0;
    case Action::Refuse:
        // A refusal gives status 2 whether or not the message reached standard error.
        writeAll(QStringLiteral("loan-tarnwick: %1\nTry 'loan-tarnwick --help' for the options it takes.\n")
                     .arg(request.reason),
                 stderr);
        return 2;
    }
    // Reached only for an Action value outside the enum's four cases, which is treated as a
    // refusal.
    return 2;
}
