#include "extra_payments_editor.h"

#include "number_reading.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <set>
#include <variant>

namespace {

enum OneTimeColumn { MonthColumn, AmountColumn };

// An extra in whole cents, or why it is refused. Empty means none.
std::variant<Cents, QString> readExtraAmount(const QString &text, const QLocale &locale)
{
    if (text.isEmpty())
        return Cents();
    const std::optional<double> amount = readAmount(text, locale);
    if (!amount || *amount < 0)
        return ExtraPaymentsEditor::tr("Enter an amount of at least 0, or nothing.");
    // Infinite or beyond a qint64 of cents.
    const std::optional<Cents> cents = toCents(*amount);
    if (!cents)
        return ExtraPaymentsEditor::tr("This amount is too large for a schedule in whole cents.");
    return *cents;
}

// A month of the term, or why it is refused.
std::variant<qint16, QString> readMonth(const QString &text, const QLocale &locale, qint16 termMonths)
{
    bool ok = false;
    const qlonglong month = locale.toLongLong(text.trimmed(), &ok);
    if (!ok || month < 1 || month > termMonths)
        return ExtraPaymentsEditor::tr("Enter a month from 1 to %1.").arg(locale.toString(termMonths));
    return qint16(month);
}

QLabel *problemLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xb0, 0x1c, 0x1c));
    label->setPalette(palette);
    label->hide();
    return label;
}

// Shows a refusal, or hides the label when there is none; true when there is none.
bool showRefusal(QLabel *label, const QString &problem)
{
    label->setText(problem);
    label->setVisible(!problem.isEmpty());
    return problem.isEmpty();
}

// Why a reading was refused; empty when it was not.
template<typename Value>
QString refusalOf(const std::variant<Value, QString> &reading)
{
    const QString *refusal = std::get_if<QString>(&reading);
    return refusal ? *refusal : QString();
}

QString cellText(const QTableWidget &table, int row, int column)
{
    const QTableWidgetItem *item = table.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

ExtraPaymentsEditor::ExtraPaymentsEditor(qint16 termMonths, const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_termMonths(termMonths)
    , m_locale(locale)
    , m_monthly(new QLineEdit)
    , m_fromMonth(new QLineEdit(locale.toString(1)))
    , m_oneTime(new QTableWidget(0, 2))
    , m_monthlyProblem(problemLabel("lblExtraMonthlyProblem"))
    , m_fromMonthProblem(problemLabel("lblExtraFromMonthProblem"))
    , m_oneTimeProblem(problemLabel("lblOneTimeExtraProblem"))
{
    m_monthly->setObjectName(QStringLiteral("txtExtraMonthly"));
    m_fromMonth->setObjectName(QStringLiteral("txtExtraFromMonth"));
    m_oneTime->setObjectName(QStringLiteral("tblOneTimeExtra"));
    m_monthly->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    m_fromMonth->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));

    m_oneTime->setHorizontalHeaderLabels({tr("Month"), tr("Amount")});
    m_oneTime->setAccessibleName(tr("One-time extra payments"));
    m_oneTime->verticalHeader()->hide();
    m_oneTime->setSelectionBehavior(QAbstractItemView::SelectRows);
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

    connect(m_monthly, &QLineEdit::editingFinished, this, &ExtraPaymentsEditor::readAll);
    connect(m_fromMonth, &QLineEdit::editingFinished, this, &ExtraPaymentsEditor::readAll);
    connect(m_oneTime, &QTableWidget::itemChanged, this, &ExtraPaymentsEditor::readAll);
    connect(add, &QPushButton::clicked, this, &ExtraPaymentsEditor::addOneTimeRow);
    connect(remove, &QPushButton::clicked, this, &ExtraPaymentsEditor::removeOneTimeRows);
}

void ExtraPaymentsEditor::showScheduleProblem(const QString &problem)
{
    showRefusal(m_monthlyProblem, problem);
}

void ExtraPaymentsEditor::readAll()
{
    ExtraPayments extras;
    bool allRead = true;

    const auto monthly = readExtraAmount(m_monthly->text(), m_locale);
    allRead &= showRefusal(m_monthlyProblem, refusalOf(monthly));
    const auto fromMonth = readMonth(m_fromMonth->text(), m_locale, m_termMonths);
    allRead &= showRefusal(m_fromMonthProblem, refusalOf(fromMonth));
    if (allRead) {
        extras.monthly = std::get<Cents>(monthly);
        extras.fromMonth = std::get<qint16>(fromMonth);
    }

    // The first row that does not read is named; a row left empty is not a payment yet.
    QString oneTimeProblem;
    for (int row = 0; row < m_oneTime->rowCount() && oneTimeProblem.isEmpty(); ++row) {
        const QString monthText = cellText(*m_oneTime, row, MonthColumn);
        const QString amountText = cellText(*m_oneTime, row, AmountColumn);
        if (monthText.trimmed().isEmpty() && amountText.isEmpty())
            continue;
        const auto month = readMonth(monthText, m_locale, m_termMonths);
        const auto amount = readExtraAmount(amountText, m_locale);
        const QString problem = refusalOf(month).isEmpty() ? refusalOf(amount) : refusalOf(month);
        if (!problem.isEmpty())
            oneTimeProblem = tr("Row %1: %2").arg(m_locale.toString(row + 1), problem);
        else
            extras.oneTime.push_back({std::get<qint16>(month), std::get<Cents>(amount)});
    }
    allRead &= showRefusal(m_oneTimeProblem, oneTimeProblem);

    if (allRead)
        emit extrasEntered(extras);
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
    readAll();
}
