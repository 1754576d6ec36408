// SPDX-License-Identifier: GPL-3.0-or-later
#include "extra_payments_editor.h"

#include "extras_reading.h"
#include "focus_frame.h"
#include "line_edit_focus.h"
#include "refusal_label.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <set>

namespace {

enum OneTimeColumn { MonthColumn, AmountColumn };

QString cellText(const QTableWidget &table, int row, int column)
{
    const QTableWidgetItem *item = table.item(row, column);
    return item ? item->text() : QString();
}

// The table of one-time payments is one stop on the way round the window with Tab, like any
// field: the arrows move from cell to cell. Typing a payment, Tab goes from its month to its
// amount, and from the amount on to the next control, as Shift+Tab goes back from the month; so
// Tab never goes round the table's cells for ever.
class OneTimeTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // The editor's own cell: editing need not have started at the current one.
        const int column = editor ? indexAt(editor->geometry().center()).column() : currentIndex().column();
        const bool leavesForward = hint == QAbstractItemDelegate::EditNextItem && column == AmountColumn;
        const bool leavesBackward = hint == QAbstractItemDelegate::EditPreviousItem && column == MonthColumn;
        if (!leavesForward && !leavesBackward) {
            QTableWidget::closeEditor(editor, hint);
            return;
        }
        // The typed text is in the table already: the editor sends it before it closes.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        focusNextPrevChild(leavesForward);
    }
};

// A cell's editor is named for its column, as a field is for its label, so that a screen reader
// says what is being typed.
class OneTimeCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) {
            const bool month = index.column() == MonthColumn;
            editor->setObjectName(month ? QStringLiteral("txtOneTimeMonth") : QStringLiteral("txtOneTimeAmount"));
            editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
            if (auto *edit = qobject_cast<QLineEdit *>(editor))
                keepFocusHeard(edit);
        }
        return editor;
    }
};

} // namespace

ExtraPaymentsEditor::ExtraPaymentsEditor(qint16 termMonths, const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_termMonths(termMonths)
    , m_locale(locale)
    , m_monthly(new QLineEdit)
    , m_fromMonth(new QLineEdit(locale.toString(1)))
    , m_oneTime(new OneTimeTable(0, 2))
    , m_monthlyProblem(refusalLabel("lblExtraMonthlyProblem"))
    , m_fromMonthProblem(refusalLabel("lblExtraFromMonthProblem"))
    , m_oneTimeProblem(refusalLabel("lblOneTimeExtraProblem"))
{
    m_monthly->setObjectName(QStringLiteral("txtExtraMonthly"));
    m_fromMonth->setObjectName(QStringLiteral("txtExtraFromMonth"));
    keepFocusHeard(m_monthly);
    keepFocusHeard(m_fromMonth);
    m_oneTime->setObjectName(QStringLiteral("tblOneTimeExtra"));
    m_monthly->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    m_fromMonth->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));

    m_oneTime->setHorizontalHeaderLabels({tr("Month"), tr("Amount")});
    m_oneTime->setAccessibleName(tr("One-time extra payments"));
    m_oneTime->verticalHeader()->hide();
    m_oneTime->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_oneTime->setTabKeyNavigation(false);
    m_oneTime->setItemDelegate(new OneTimeCellDelegate(m_oneTime));
    addFocusFrame(m_oneTime);
    m_oneTime->setColumnWidth(MonthColumn, fontMetrics().horizontalAdvance(QStringLiteral("Month00000")));
    m_oneTime->horizontalHeader()->setStretchLastSection(true);
    // Room for three rows under the titles; more scroll.
    m_oneTime->setFixedHeight(m_oneTime->horizontalHeader()->sizeHint().height()
                              + 3 * m_oneTime->verticalHeader()->defaultSectionSize() + 2 * m_oneTime->frameWidth());
    m_oneTime->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Month00000000000000000000000")));

    auto *add = new QPushButton(tr("Add"));
    add->setObjectName(QStringLiteral("cmdAddOneTimeExtra"));
    auto *remove = new QPushButton(tr("Remove"));
    remove->setObjectName(QStringLiteral("cmdRemoveOneTimeExtra"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto *oneTime = new QHBoxLayout;
    oneTime->addWidget(m_oneTime);
    oneTime->addLayout(buttons);

    // One line for each: caption, field, and its refusal right beside it, so that a refusal
    // moves no other control.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto addLine = [layout](int line, const char *name, const QString &caption, QWidget *field,
                                  QLayout *fieldLayout, QLabel *refusal) {
        auto *label = new QLabel(caption);
        label->setObjectName(QLatin1StringView(name));
        label->setBuddy(field);
        auto *row = new QHBoxLayout;
        if (fieldLayout)
            row->addLayout(fieldLayout);
        else
            row->addWidget(field);
        // The refusal takes the room when it shows; the stretch keeps the field left when not.
        row->addWidget(refusal, 100, fieldLayout ? Qt::AlignTop : Qt::Alignment());
        row->addStretch(1);
        layout->addWidget(label, line, 0, fieldLayout ? Qt::AlignTop : Qt::Alignment());
        layout->addLayout(row, line, 1);
    };
    addLine(0, "lblExtraMonthly", tr("Extra each month"), m_monthly, nullptr, m_monthlyProblem);
    addLine(1, "lblExtraFromMonth", tr("from month"), m_fromMonth, nullptr, m_fromMonthProblem);
    addLine(2, "lblOneTimeExtra", tr("One-time extra payments"), m_oneTime, oneTime, m_oneTimeProblem);
    layout->setColumnStretch(1, 1);

    connect(m_monthly, &QLineEdit::editingFinished, this, [this] { readAll(m_monthly); });
    connect(m_fromMonth, &QLineEdit::editingFinished, this, [this] { readAll(m_fromMonth); });
    connect(m_oneTime, &QTableWidget::itemChanged, this, [this] { readAll(m_oneTime); });
    connect(add, &QPushButton::clicked, this, &ExtraPaymentsEditor::addOneTimeRow);
    connect(remove, &QPushButton::clicked, this, &ExtraPaymentsEditor::removeOneTimeRows);
}

// Every one-time row that does not read, each named: "Row 2: …", one a line.
QString ExtraPaymentsEditor::oneTimeRefusal(const std::vector<ExtrasReading::RowProblem> &rows) const
{
    QStringList refusals;
    for (const ExtrasReading::RowProblem &row : rows) {
        refusals
            << tr("Row %1: %2").arg(m_locale.toString(row.row + 1), messageOf(row.problem, m_termMonths, m_locale));
    }
    return refusals.join(u'\n');
}

void ExtraPaymentsEditor::readAll(const QWidget *entered)
{
    ExtraTexts texts{m_monthly->text(), m_fromMonth->text(), {}};
    for (int row = 0; row < m_oneTime->rowCount(); ++row)
        texts.oneTime.push_back({cellText(*m_oneTime, row, MonthColumn), cellText(*m_oneTime, row, AmountColumn)});
    const ExtrasReading reading = readExtras(texts, m_locale, m_termMonths);

    const auto refusal = [this](std::optional<ExtraProblem> problem) {
        return problem ? messageOf(*problem, m_termMonths, m_locale) : QString();
    };
    const auto repeat = [entered](const QWidget *field) {
        return field == entered ? RefusalRepeat::Always : RefusalRepeat::OnlyWhenNew;
    };
    showRefusal(m_monthlyProblem, refusal(reading.monthly), m_monthly, repeat(m_monthly));
    showRefusal(m_fromMonthProblem, refusal(reading.fromMonth), m_fromMonth, repeat(m_fromMonth));
    showRefusal(m_oneTimeProblem, oneTimeRefusal(reading.oneTime), m_oneTime, repeat(m_oneTime));
    if (reading.extras)
        emit extrasEntered(*reading.extras);
    else
        emit extrasRefused();
}

void ExtraPaymentsEditor::addOneTimeRow()
{
    const int row = m_oneTime->rowCount();
    {
        // An empty row is no payment: nothing to read until it is filled in.
        const QSignalBlocker blocker(m_oneTime);
        m_oneTime->insertRow(row);
        m_oneTime->setItem(row, MonthColumn, new QTableWidgetItem);
        m_oneTime->setItem(row, AmountColumn, new QTableWidgetItem);
        m_oneTime->item(row, MonthColumn)->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        m_oneTime->item(row, AmountColumn)->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
    }
    m_oneTime->setCurrentCell(row, MonthColumn);
    m_oneTime->setFocus();
    m_oneTime->editItem(m_oneTime->item(row, MonthColumn));
}

void ExtraPaymentsEditor::removeOneTimeRows()
{
    std::set<int> rows;
    for (const QModelIndex &index : m_oneTime->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.empty() && m_oneTime->currentRow() >= 0)
        rows.insert(m_oneTime->currentRow());
    if (rows.empty())
        return;
    // From the last, so that the rows still to go keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_oneTime->removeRow(*row);
    readAll(m_oneTime);
}
