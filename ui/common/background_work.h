// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "work_progress.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QWidget;

// Runs long work (an export, a copy of many lines, a PDF) on a thread of its own, so that the
// windows keep painting, and calls `finished` on the window's thread when it is over. Meanwhile
// the program's windows take no input, so that a key typed during the work does not act on the
// window afterwards; after a short delay a progress dialog over `window` shows how far the work
// has got, with a Cancel that `work` sees through its WorkProgress. If `window` goes first, the
// work is cancelled, waited for, and `finished` is not called.
void startInBackground(QWidget *window, const QString &label, std::function<void(WorkProgress &)> work,
                       std::function<void()> finished);

// The same, for work that gives a result: `work(progress)` runs on its own thread, and
// `finished(result)` on the window's thread.
template<typename Work, typename Finished>
void runInBackground(QWidget *window, const QString &label, Work work, Finished finished)
{
    using Result = std::invoke_result_t<Work &, WorkProgress &>;
    auto result = std::make_shared<std::optional<Result>>();
    startInBackground(
        window, label, [work = std::move(work), result](WorkProgress &progress) mutable { *result = work(progress); },
        [finished = std::move(finished), result]() mutable { finished(std::move(**result)); });
}
