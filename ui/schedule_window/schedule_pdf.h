// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"
#include "save_failure.h"
#include "work_progress.h"

#include <QLocale>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// Paints a schedule's report onto a device's pages, on any thread, unless cancelled.
using ReportPainter = std::function<Outcome<Done, NoProblem>(QPainter &, QPagedPaintDevice &, WorkProgress &)>;

// The page a PDF is laid out on: the paper the user's region uses (regionPaper(), or where the C
// library does not know it, Letter where `locale` measures in inches and A4 elsewhere), upright,
// with margins of 15 mm.
QPageLayout pdfPageLayout(const QLocale &locale);

// Writes the report as a PDF file titled `title`, whole or not at all: gives the failure, or
// Cancelled, in which case the file that was there stays as it was.
Outcome<Done, SaveFailure> writeSchedulePdf(const QString &path, const QString &title, const QPageLayout &layout,
                                            const ReportPainter &paintReport, WorkProgress &progress);
