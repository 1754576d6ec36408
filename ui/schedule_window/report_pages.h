// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QtGlobal>

#include <vector>

// The lines of a schedule that one page of its report holds: `count` lines from `first`.
struct ReportPage
{
    qsizetype first = 0;
    qsizetype count = 0;

    friend bool operator==(const ReportPage &, const ReportPage &) = default;
};

// Shares the schedule's lines out among pages, `fitOnFirst` at most on the first (which can be
// none, where its heading and chart leave no room) and `fitOnEach` at most on each other page. A
// subtotal or the totals stay with the months they add up: where a page would start with one, the
// month before it moves over too, so that every page but a first one without lines starts with a
// month. Nothing else decides it, so a year of any number of months keeps its subtotal.
std::vector<ReportPage> reportPages(const LoanSchedule &schedule, qsizetype fitOnFirst, qsizetype fitOnEach);
