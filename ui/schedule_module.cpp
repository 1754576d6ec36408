// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_module.h"

#include "loan_calculator_window.h"
#include "save_prompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

QStringList scheduleModulePaths()
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString file = QStringLiteral(LOAN_SCHEDULE_MODULE_FILE);
    return {program + u'/' + file, program + QStringLiteral("/" LOAN_SCHEDULE_MODULE_DIR "/") + file};
}

namespace {

// The module's entry, or else why it could not be had.
struct LoadedModule
{
    OpenScheduleWindowEntry *open = nullptr;
    OpenOffersWindowEntry *openOffers = nullptr;
    QString problem;
};

LoadedModule loadScheduleModule(const QStringList &modulePaths)
{
    LoadedModule loaded;
    for (const QString &path : modulePaths) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: its windows live as long as the program.
        QLibrary module(path);
        loaded.open = reinterpret_cast<OpenScheduleWindowEntry *>(module.resolve(scheduleModuleEntry));
        loaded.openOffers = reinterpret_cast<OpenOffersWindowEntry *>(module.resolve(offersModuleEntry));
        if (loaded.open && loaded.openOffers)
            return loaded;
        loaded.open = nullptr;
        loaded.problem = module.errorString();
    }
    if (loaded.problem.isEmpty())
        loaded.problem = QCoreApplication::translate("ScheduleModule", "%1 is not installed.")
                             .arg(QFileInfo(modulePaths.value(0)).fileName());
    return loaded;
}

} // namespace

void openSchedulesFromModule(LoanCalculatorWindow &window, const QStringList &modulePaths)
{
    // Loaded once, the first time either kind of window is asked for.
    auto loaded = std::make_shared<std::optional<LoadedModule>>();
    const auto module = [&window, modulePaths, loaded]() -> const LoadedModule * {
        if (!*loaded)
            *loaded = loadScheduleModule(modulePaths);
        if (!(*loaded)->open) {
            showProblem(&window,
                        QCoreApplication::translate("ScheduleModule", "The schedule cannot be shown: %1")
                            .arg((*loaded)->problem));
            return nullptr;
        }
        return &**loaded;
    };
    QObject::connect(&window, &LoanCalculatorWindow::scheduleOpened, &window,
                     [&window, module](const LoanSchedule &schedule) {
                         if (const LoadedModule *loadedModule = module())
                             loadedModule->open(schedule, QLocale::system(), window);
                     });
    QObject::connect(&window, &LoanCalculatorWindow::offersOpened, &window, [&window, module](const Loan &seed) {
        if (const LoadedModule *loadedModule = module())
            loadedModule->openOffers(seed, QLocale::system(), window);
    });
}
