// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_windows.h"

#include "schedule_window.h"

#include <QScreen>
#include <QStyle>

namespace {

// A window opened from another opens a title bar's height down and to the right of it, or up and
// to the left where the screen has no room for that, so that both captions show and the new
// window is seen to be new. One too large for either opens where windows open, in the middle.
void cascadeFrom(QWidget &window, const QWidget &from)
{
    const int step = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QRect available = from.screen()->availableGeometry();
    for (const QPoint offset : {QPoint(step, step), QPoint(-step, -step)}) {
        const QRect placed(from.frameGeometry().topLeft() + offset, window.frameGeometry().size());
        if (available.contains(placed)) {
            window.move(placed.topLeft());
            return;
        }
    }
}

ScheduleWindow *showScheduleWindow(const LoanSchedule &schedule, const QLocale &locale, QWidget &owner,
                                   const QWidget *from)
{
    auto *scheduleWindow = new ScheduleWindow(schedule, locale, &owner);
    QObject::connect(scheduleWindow, &ScheduleWindow::otherTermOpened, &owner,
                     [locale, &owner, scheduleWindow](const LoanSchedule &other) {
                         showScheduleWindow(other, locale, owner, scheduleWindow);
                     });
    if (from)
        cascadeFrom(*scheduleWindow, *from);
    scheduleWindow->show();
    scheduleWindow->raise();
    scheduleWindow->activateWindow();
    return scheduleWindow;
}

} // namespace

ScheduleWindow *openScheduleWindow(const LoanSchedule &schedule, const QLocale &locale, QWidget &owner)
{
    return showScheduleWindow(schedule, locale, owner, nullptr);
}
