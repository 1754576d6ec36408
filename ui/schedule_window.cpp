#include "schedule_window.h"

#include "application_title.h"
#include "named_action.h"
#include "schedule_csv.h"
#include "save_prompts.h"
#include "schedule_chart.h"
#include "schedule_model.h"
#include "schedule_report.h"
#include "selected_rows.h"
#include "whole_file.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QChartView>
#include <QClipboard>
#include <QPdfWriter>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>

namespace {

QToolButton *buttonFor(QAction *action)
{
    auto *button = new QToolButton;
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

ScheduleWindow::ScheduleWindow(LoanSchedule schedule, const QLocale &locale, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_locale(locale)
    , m_model(new ScheduleModel(std::move(schedule), locale, this))
    , m_table(new QTableView)
    // Given its chart at once: a chart view made empty makes a chart of its own, which
    // setChart() would let go of without deleting.
    , m_chart(new QChartView(makeScheduleChart(m_model->schedule(), locale)))
{
    setObjectName(QStringLiteral("frmSchedule"));
    setAttribute(Qt::WA_DeleteOnClose);

    const LoanSchedule &loan = m_model->schedule();
    const LineWording &wording = m_model->wording();
    const QString rate = wording.rateText(loan.annualRatePercent());
    setWindowTitle(tr("Schedule at %1% - %2").arg(rate, applicationTitle));

    m_summary = tr("%1 over %2 months at %3%: %4 a month. In all %5 is paid, %6 of it interest.")
                    .arg(wording.moneyText(loan.amount()), m_locale.toString(loan.termMonths()), rate,
                         wording.moneyText(loan.levelPayment()), wording.moneyText(loan.totals().payment),
                         wording.moneyText(loan.totals().interest));
    if (qsizetype(loan.months().size()) < loan.termMonths()) {
        m_summary += u' '
            + tr("The payment, rounded up to the cent, repays the loan after %1 months.")
                  .arg(m_locale.toString(qsizetype(loan.months().size())));
    }
    auto *summary = new QLabel(m_summary);
    summary->setObjectName(QStringLiteral("lblScheduleSummary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);

    m_table->setObjectName(QStringLiteral("tblSchedule"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setCornerButtonEnabled(false);
    m_table->verticalHeader()->hide();
    // Rows of one height and columns sized from the widest text, so that the view never measures
    // its tens of thousands of rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    QFont bold = m_table->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    for (int column = 0; column < ScheduleModel::ColumnCount; ++column) {
        const int widest = std::max(boldMetrics.horizontalAdvance(m_model->widestText(column)),
                                    boldMetrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString()));
        m_table->setColumnWidth(column, widest + 24);
    }
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->setAccessibleName(tr("Payment schedule"));

    m_chart->setObjectName(QStringLiteral("chtSchedule"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumSize(360, 280);

    QAction *copy = addNamedAction(this, "actScheduleCopy", tr("&Copy"), Qt::WindowShortcut, QKeySequence::Copy);
    QAction *exportCsv = addNamedAction(this, "actScheduleExportCsv", tr("Export &CSV…"), Qt::WindowShortcut);
    QAction *print = addNamedAction(this, "actSchedulePrint", tr("&Print…"), Qt::WindowShortcut, QKeySequence::Print);
    QAction *savePdf = addNamedAction(this, "actScheduleSavePdf", tr("Save as P&DF…"), Qt::WindowShortcut);
    QAction *close = addNamedAction(this, "actScheduleClose", tr("Close"), Qt::WindowShortcut, QKeySequence::Close);
    connect(copy, &QAction::triggered, this, &ScheduleWindow::copySelectedRows);
    connect(exportCsv, &QAction::triggered, this, &ScheduleWindow::askAndExportCsv);
    connect(print, &QAction::triggered, this, &ScheduleWindow::askAndPrint);
    connect(savePdf, &QAction::triggered, this, &ScheduleWindow::askAndSaveAsPdf);
    connect(close, &QAction::triggered, this, &QWidget::close);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_table->addActions({copy, exportCsv, print, savePdf});

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_table);
    splitter->addWidget(m_chart);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    int tableWidth = m_table->frameWidth() * 2 + 24;
    for (int column = 0; column < ScheduleModel::ColumnCount; ++column)
        tableWidth += m_table->columnWidth(column);
    m_table->setMinimumWidth(tableWidth);

    auto *buttons = new QHBoxLayout;
    for (QAction *action : {copy, exportCsv, print, savePdf})
        buttons->addWidget(buttonFor(action));
    buttons->addStretch();
    buttons->addWidget(buttonFor(close));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(tableWidth + 560, 560);

    // Left open, schedule windows would keep the program running after its one real window has gone.
    if (parent)
        parent->installEventFilter(this);
}

bool ScheduleWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A window that is closed is hidden by the program; minimising hides it spontaneously.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

QString ScheduleWindow::selectedRowsText() const
{
    QStringList lines;
    for (const RowRun &run : selectedRowRuns(*m_table->selectionModel())) {
        for (int row = run.first; row <= run.last; ++row) {
            QStringList cells;
            for (int column = 0; column < ScheduleModel::ColumnCount; ++column)
                cells << m_model->cellText(row, column);
            lines << cells.join(u'\t');
        }
    }
    return lines.join(u'\n');
}

void ScheduleWindow::copySelectedRows() const
{
    const QString text = selectedRowsText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

std::optional<SaveFailure> ScheduleWindow::exportCsv(const QString &path) const
{
    WorkProgress progress;
    return exportSchedule(m_model->schedule(), path, progress);
}

QString ScheduleWindow::suggestedName(const QString &extension) const
{
    return tr("Schedule at %1%").arg(m_model->wording().rateText(m_model->schedule().annualRatePercent())) + extension;
}

void ScheduleWindow::askAndExportCsv()
{
    const QString path = askSavePath(this, tr("Export CSV"), suggestedName(QStringLiteral(".csv")),
                                     tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    if (const std::optional<SaveFailure> failure = exportCsv(path))
        showProblem(this, messageOf(*failure));
}

void ScheduleWindow::paintReport(QPagedPaintDevice &device)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    printScheduleReport(device, *m_model, windowTitle(), m_summary, [this](QPainter &painter, const QRectF &target) {
        // The chart keeps its shape on paper, centred in the space it is given.
        const QRectF source = m_chart->chart()->sceneBoundingRect();
        const QSizeF size = source.size().scaled(target.size(), Qt::KeepAspectRatio);
        const QRectF centred(target.center() - QPointF(size.width(), size.height()) / 2, size);
        m_chart->scene()->render(&painter, centred, source);
    });
    QApplication::restoreOverrideCursor();
}

std::optional<SaveFailure> ScheduleWindow::saveAsPdf(const QString &path)
{
    WholeFile file(path);
    if (std::optional<SaveFailure> failure = file.begin())
        return failure;
    {
        QPdfWriter writer(&file);
        writer.setTitle(windowTitle());
        writer.setCreator(applicationTitle);
        writer.setResolution(300);
        const bool letter = m_locale.measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        paintReport(writer);
    }
    return file.commit();
}

void ScheduleWindow::askAndSaveAsPdf()
{
    const QString path =
        askSavePath(this, tr("Save as PDF"), suggestedName(QStringLiteral(".pdf")), tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const std::optional<SaveFailure> failure = saveAsPdf(path))
        showProblem(this, messageOf(*failure));
}

void ScheduleWindow::askAndPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        paintReport(printer);
}
