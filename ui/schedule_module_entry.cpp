// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule module's entry, which the program looks up by its name when it loads the module.
#include "offers_window_opener.h"
#include "schedule_module.h"
#include "schedule_window_opener.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT void loanTarnwickOpenScheduleWindow(const LoanSchedule &schedule, const QLocale &locale,
                                                             QWidget &owner)
{
    compareOffersFromScheduleWindows();
    openScheduleWindow(schedule, locale, owner);
}

extern "C" Q_DECL_EXPORT void loanTarnwickOpenOffersWindow(const Loan &seed, const QLocale &locale, QWidget &owner)
{
    compareOffersFromScheduleWindows();
    openOffersWindow(seed, locale, owner);
}

// The program calls the entry through this type.
static_assert(std::is_same_v<decltype(loanTarnwickOpenScheduleWindow), OpenScheduleWindowEntry>);
static_assert(std::is_same_v<decltype(loanTarnwickOpenOffersWindow), OpenOffersWindowEntry>);
