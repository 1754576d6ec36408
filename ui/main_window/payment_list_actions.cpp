// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_list_actions.h"

#include "background_work.h"
#include "chunks_in_order.h"
#include "context_menu_keys.h"
#include "line_list_model.h"
#include "named_action.h"
#include "save_prompts.h"
#include "selected_rows.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QListView>

namespace {

// More lines than this would make a clipboard of hundreds of megabytes; the CSV export takes any number.
constexpr qsizetype mostLinesToCopy = 2'000'000;

// The lines of the runs, one a line, worded on every core.
Outcome<QString, NoProblem> linesOf(const LineTable &table, const QList<RowRun> &runs, WorkProgress &progress)
{
    constexpr qsizetype linesPerChunk = 4096;
    progress.setTotal(totalRows(runs));
    QString text;
    for (const RowRun &run : runs) {
        const auto lines = [&table, &run](qsizetype first, qsizetype end) {
            QString chunk;
            for (qsizetype i = first; i < end; ++i)
                chunk += table.line(run.first + i) + u'\n';
            return chunk;
        };
        const auto append = [&text](const QString &chunk) {
            text += chunk;
            return true;
        };
        if (!takeChunksInOrder<QString>(run.last - run.first + 1, linesPerChunk, lines, append, progress))
            return Cancelled();
    }
    // Lines are separated, not ended, by a line break.
    text.chop(1);
    return text;
}

class LineListActions : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(LineListActions)

public:
    LineListActions(QListView *list, LineListModel *model, const QString &csvName)
        : QObject(list)
        , m_list(list)
        , m_model(model)
        , m_csvName(csvName)
    {
        m_copy = add("actCopy", tr("Copy"), QKeySequence::Copy);
        m_copyAll = add("actCopyAll", tr("Copy All"));
        m_exportCsv = add("actExportCsv", tr("Export CSV…"));
        connect(m_copy, &QAction::triggered, this, &LineListActions::copySelected);
        connect(m_copyAll, &QAction::triggered, this, &LineListActions::copyAll);
        connect(m_exportCsv, &QAction::triggered, this, &LineListActions::exportCsv);

        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        addContextMenuKeys(list);
        // Lines are copied in any number, so several can be selected (Shift and Ctrl with a click or the arrows).
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(model, &QAbstractItemModel::modelReset, this, &LineListActions::updateEnabled);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LineListActions::updateEnabled);
        updateEnabled();
    }

private:
    QAction *add(const char *name, const QString &text, const QKeySequence &shortcut = {})
    {
        // The shortcut works while the list has the focus, and leaves Ctrl+C to the fields otherwise.
        return addNamedAction(m_list, name, text, Qt::WidgetShortcut, shortcut);
    }

    void updateEnabled()
    {
        const bool hasLines = m_model->rowCount() > 0;
        m_copy->setEnabled(m_list->selectionModel()->hasSelection());
        m_copyAll->setEnabled(hasLines);
        m_exportCsv->setEnabled(hasLines);
    }

    void copyRuns(const QList<RowRun> &runs)
    {
        std::shared_ptr<const LineTable> table = m_model->sharedLines();
        if (!table || runs.isEmpty())
            return;
        if (totalRows(runs) > mostLinesToCopy) {
            showProblem(m_list->window(),
                        tr("There are too many lines to copy at once (at most 2,000,000). "
                           "Export CSV… saves all of them to a file."));
            return;
        }
        // The text is built off the window's thread, and put on the clipboard on it.
        runInBackground(
            m_list->window(), tr("Copying lines…"),
            [table = std::move(table), runs](WorkProgress &progress) { return linesOf(*table, runs, progress); },
            [](const Outcome<QString, NoProblem> &text) {
                if (text)
                    QGuiApplication::clipboard()->setText(*text);
            });
    }

    void copySelected() { copyRuns(selectedRowRuns(*m_list->selectionModel())); }

    void copyAll()
    {
        if (m_model->rowCount() > 0)
            copyRuns({{0, m_model->rowCount() - 1}});
    }

    void exportCsv()
    {
        std::shared_ptr<const LineTable> table = m_model->sharedLines();
        if (!table)
            return;
        const CsvSaveChoice choice = askCsvSavePath(m_list->window(), tr("Export CSV"), m_csvName, QLocale::system());
        if (choice.path.isEmpty())
            return;
        QWidget *window = m_list->window();
        runInBackground(
            window, tr("Exporting CSV…"),
            [table = std::move(table), choice](WorkProgress &progress) {
                return exportLineTable(*table, choice.path, choice.form, progress);
            },
            [window](const Outcome<Done, SaveFailure> &saved) {
                if (const SaveFailure *failure = saved.problem())
                    showProblem(window, messageOf(*failure));
            });
    }

    QListView *m_list;
    LineListModel *m_model;
    QString m_csvName;
    QAction *m_copy;
    QAction *m_copyAll;
    QAction *m_exportCsv;
};

} // namespace

void addLineListActions(QListView *list, LineListModel *model, const QString &csvName)
{
    new LineListActions(list, model, csvName);
}

void addPaymentListActions(QListView *list, LineListModel *model)
{
    addLineListActions(list, model, QStringLiteral("payments.csv"));
}
