// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_pdf.h"

#include "application_title.h"
#include "region_paper.h"
#include "whole_file.h"

#include <QPainter>
#include <QPdfWriter>

QPageLayout pdfPageLayout(const QLocale &locale)
{
    // Where the C library does not know the region's paper, the regional formats' measures stand in.
    const QPageSize paper = regionPaper().value_or(
        QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4));
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

Outcome<Done, SaveFailure> writeSchedulePdf(const QString &path, const QString &title, const QPageLayout &layout,
                                            const ReportPainter &paintReport, WorkProgress &progress)
{
    WholeFile file(path);
    if (auto begun = file.begin(); !begun)
        return begun;
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(applicationTitle);
        writer.setResolution(300);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        // Cancelled, the file goes with its temporary file, and the target stays as it was.
        if (paintReport(painter, writer, progress).wasCancelled())
            return Cancelled();
    }
    return file.commit();
}
