// SPDX-License-Identifier: GPL-3.0-or-later
#include "extra_payments_editor.h"

#include "bidi_text.h"
#include "extras_reading.h"
#include "first_payment_field.h"
#include "focus_frame.h"
#include "line_edit_focus.h"
#include "one_line_text_delegate.h"
#include "payment_dates.h"
#include "payoff_goal_editor.h"
#include "refusal_label.h"
#include "spoken_notice.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <set>

namespace {

// The month and the amount are typed; the date and the note are the program's.
enum OneTimeColumn { MonthColumn, DateColumn, AmountColumn, NoteColumn, OneTimeColumns };

// The last payment a loan can have, for the room its texts need: 2730 years and 7 months paid
// every week.
const PaymentCount longestTerm = paymentsOver(32767, PaymentPeriod::Weekly);

QString cellText(const QTableWidget &table, int row, int column)
{
    const QTableWidgetItem *item = table.item(row, column);
    return item ? item->text() : QString();
}

// The table of one-time payments is one stop on the way round the window with Tab, like any
// field: the arrows move from cell to cell. Typing a payment, Tab goes from its month to its
// amount, past the date, and from the amount on to the next control, as Shift+Tab goes back from
// the amount to the month and from the month out of the table; so Tab never goes round the
// table's cells for ever.
class OneTimeTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    // The width that shows every column whole, which the table takes wherever the window has room.
    void setWholeWidth(int width)
    {
        m_wholeWidth = width;
        updateGeometry();
    }
    QSize sizeHint() const override { return {m_wholeWidth, QTableWidget::sizeHint().height()}; }

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // The editor's own cell: editing need not have started at the current one.
        const QModelIndex cell = editor ? indexAt(editor->geometry().center()) : currentIndex();
        const bool forward = hint == QAbstractItemDelegate::EditNextItem;
        const bool backward = hint == QAbstractItemDelegate::EditPreviousItem;
        const bool leavesForward = forward && cell.column() == AmountColumn;
        const bool leavesBackward = backward && cell.column() == MonthColumn;
        const bool acrossTheRow =
            (forward && cell.column() == MonthColumn) || (backward && cell.column() == AmountColumn);
        if (!leavesForward && !leavesBackward && !acrossTheRow) {
            QTableWidget::closeEditor(editor, hint);
            return;
        }
        // The typed text is in the table already: the editor sends it before it closes.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (!acrossTheRow) {
            focusNextPrevChild(leavesForward);
            return;
        }
        const int row = cell.row();
        const int column = forward ? AmountColumn : MonthColumn;
        setCurrentCell(row, column);
        editItem(item(row, column));
    }

private:
    int m_wholeWidth = 0;
};

// A cell's editor is named for its column, as a field is for its label, so that a screen reader
// says what is being typed. An amount shown as money is edited as the plain number it is.
class OneTimeCellDelegate : public OneLineTextDelegate
{
public:
    OneTimeCellDelegate(const QLocale &locale, QObject *parent)
        : OneLineTextDelegate(parent)
        , m_locale(locale)
        , m_ungrouped(locale)
    {
        m_ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        const auto amount = readExtraAmount(text, m_locale);
        if (!edit || index.column() != AmountColumn || text.isEmpty() || !amount) {
            OneLineTextDelegate::setEditorData(editor, index);
            return;
        }
        edit->setText(plainAmount(*amount));
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = OneLineTextDelegate::createEditor(parent, option, index);
        if (editor) {
            const bool month = index.column() == MonthColumn;
            editor->setObjectName(month ? QStringLiteral("txtOneTimeMonth") : QStringLiteral("txtOneTimeAmount"));
            editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
            if (auto *edit = qobject_cast<QLineEdit *>(editor))
                keepFocusHeard(edit);
        }
        return editor;
    }

private:
    // Whole units without grouping, and the cents only where there are any: 10000, 249751.12.
    QString plainAmount(Cents cents) const
    {
        const qint64 units = cents.count / 100;
        const int fraction = int(cents.count % 100);
        if (fraction == 0)
            return m_ungrouped.toString(units);
        return m_ungrouped.toString(units) + m_locale.decimalPoint() + m_locale.toString(fraction / 10)
            + m_locale.toString(fraction % 10);
    }

    QLocale m_locale;
    QLocale m_ungrouped;
};

} // namespace

ExtraPaymentsEditor::ExtraPaymentsEditor(PaymentCount termMonths, const QLocale &locale,
                                         FirstPaymentField *firstPayment, PayOffGoalEditor *payOffGoal, QWidget *parent)
    : QWidget(parent)
    , m_termMonths(termMonths)
    , m_locale(locale)
    , m_wording(locale)
    , m_monthly(new QLineEdit)
    , m_fromMonth(new QLineEdit(locale.toString(1)))
    , m_yearly(new QLineEdit)
    , m_yearlyMonth(new QComboBox)
    , m_oneTime(new OneTimeTable(0, OneTimeColumns))
    , m_monthlyCaption(new QLabel)
    , m_fromMonthCaption(new QLabel)
    , m_monthlyProblem(refusalLabel("lblExtraMonthlyProblem"))
    , m_fromMonthProblem(refusalLabel("lblExtraFromMonthProblem"))
    , m_yearlyProblem(refusalLabel("lblExtraYearlyProblem"))
    , m_oneTimeProblem(refusalLabel("lblOneTimeExtraProblem"))
{
    m_monthly->setObjectName(QStringLiteral("txtExtraMonthly"));
    m_fromMonth->setObjectName(QStringLiteral("txtExtraFromMonth"));
    m_yearly->setObjectName(QStringLiteral("txtExtraYearly"));
    m_yearlyMonth->setObjectName(QStringLiteral("cboExtraYearlyMonth"));
    for (int month = 1; month <= 12; ++month)
        m_yearlyMonth->addItem(locale.standaloneMonthName(month));
    keepFocusHeard(m_monthly);
    keepFocusHeard(m_fromMonth);
    keepFocusHeard(m_yearly);
    m_oneTime->setObjectName(QStringLiteral("tblOneTimeExtra"));
    m_monthly->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    m_yearly->setFixedWidth(m_monthly->width());
    m_fromMonth->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));

    // Fitted to the longer of the first column's titles, "Payment", which showCaptions() puts back
    // to "Month" for a loan paid monthly.
    m_oneTime->setHorizontalHeaderLabels({tr("Payment"), tr("Date"), tr("Amount"), tr("Note")});
    m_oneTime->setAccessibleName(tr("One-time extra payments"));
    m_oneTime->verticalHeader()->hide();
    m_oneTime->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_oneTime->setTabKeyNavigation(false);
    m_oneTime->setWordWrap(false);
    m_oneTime->setItemDelegate(new OneTimeCellDelegate(locale, m_oneTime));
    addFocusFrame(m_oneTime);
    // Each column as wide as its widest text: a month of the longest loan, a date with two-digit
    // days and months, an amount in the millions, and the longer note. The table's size follows
    // the window's alone, never what it shows, so that a note moves no other control: it shows
    // every column whole where the window has room, and scrolls sideways on a small screen. A
    // larger amount's note is cut short, and whole in its tooltip.
    const QFontMetrics metrics = m_oneTime->fontMetrics();
    const int padding = 2 * metrics.horizontalAdvance(u'0');
    const auto fit = [&](int column, const QString &widest) {
        const int title = m_oneTime->horizontalHeader()->fontMetrics().horizontalAdvance(
            m_oneTime->horizontalHeaderItem(column)->text());
        m_oneTime->setColumnWidth(column, std::max(title, metrics.horizontalAdvance(widest)) + padding);
    };
    fit(MonthColumn, locale.toString(longestTerm));
    fit(DateColumn, m_wording.dateText(QDate(2088, 12, 28)));
    fit(AmountColumn, m_wording.moneyText(Cents(888'888'888)));
    fit(NoteColumn, noteOf({OneTimeUse::Kind::NotUsed, Cents(), longestTerm}));
    // Room for three rows under the titles; more scroll.
    m_oneTime->setFixedHeight(m_oneTime->horizontalHeader()->sizeHint().height()
                              + 3 * m_oneTime->verticalHeader()->defaultSectionSize() + 2 * m_oneTime->frameWidth());
    const int besides = 2 * m_oneTime->frameWidth() + m_oneTime->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int width = besides;
    for (int column = 0; column < OneTimeColumns; ++column)
        width += m_oneTime->columnWidth(column);
    static_cast<OneTimeTable *>(m_oneTime)->setWholeWidth(width);
    // At the least, the month, its date and the amount.
    m_oneTime->setMinimumWidth(width - m_oneTime->columnWidth(NoteColumn));
    m_oneTime->setMaximumWidth(width);
    m_oneTime->horizontalHeader()->setStretchLastSection(true);
    showCaptions();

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
    // moves no other control; only the one-time table's stands under it, last.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto addLine = [layout](int line, const char *name, QLabel *label, QWidget *field, QLayout *fieldLayout,
                                  std::initializer_list<QLabel *> refusals) {
        // A caption stands level with a field of one line, and at the top of the table.
        const Qt::Alignment captionPlace = qobject_cast<QTableWidget *>(field) ? Qt::AlignTop : Qt::AlignVCenter;
        label->setObjectName(QLatin1StringView(name));
        label->setBuddy(field);
        auto *row = new QHBoxLayout;
        if (fieldLayout)
            row->addLayout(fieldLayout);
        else
            row->addWidget(field);
        // The refusals take the room when they show; the stretch keeps the field left when not.
        // They wrap in the room the line leaves them rather than widen the column, which would
        // take the room of the other terms beside it.
        // Where the inputs are at their narrowest, they still have room for a few words a line.
        // (The policy is changed rather than replaced: a label that wraps has its height follow
        // its width.)
        for (QLabel *refusal : refusals) {
            QSizePolicy policy = refusal->sizePolicy();
            policy.setHorizontalPolicy(QSizePolicy::Ignored);
            refusal->setSizePolicy(policy);
            refusal->setMinimumWidth(refusal->fontMetrics().averageCharWidth() * 24);
            row->addWidget(refusal, 100, captionPlace);
        }
        row->addStretch(1);
        layout->addWidget(label, line, 0, captionPlace);
        layout->addLayout(row, line, 1);
    };
    // A field's second part stands beside it, named for a screen reader by its own caption.
    const auto besideIt = [](QWidget *field, const char *name, QLabel *label, QWidget *second) {
        label->setObjectName(QLatin1StringView(name));
        label->setBuddy(second);
        auto *both = new QHBoxLayout;
        both->addWidget(field);
        both->addWidget(label);
        both->addWidget(second);
        return both;
    };
    // On Linux a combo box is named by its text, and its caption ("in") comes as a relation: what
    // it chooses is said in its description.
    m_yearlyMonth->setAccessibleDescription(tr("Month of the extra each year"));

    // The payoff goal stands beside the first payment, which it counts from.
    if (firstPayment && payOffGoal) {
        auto *dates = new QHBoxLayout;
        dates->addWidget(firstPayment);
        dates->addSpacing(fontMetrics().averageCharWidth() * 3);
        dates->addWidget(payOffGoal);
        addLine(0, "lblFirstPayment", new QLabel(tr("First payment")), firstPayment, dates,
                {firstPayment->problem(), payOffGoal->problem(), payOffGoal->note()});
    }
    addLine(1, "lblExtraMonthly", m_monthlyCaption, m_monthly,
            besideIt(m_monthly, "lblExtraFromMonth", m_fromMonthCaption, m_fromMonth),
            {m_monthlyProblem, m_fromMonthProblem});
    addLine(2, "lblExtraYearly", new QLabel(tr("Extra each year")), m_yearly,
            besideIt(m_yearly, "lblExtraYearlyMonth", new QLabel(tr("in")), m_yearlyMonth), {m_yearlyProblem});
    addLine(3, "lblOneTimeExtra", new QLabel(tr("One-time extra payments")), m_oneTime, oneTime, {});
    // The table's refusal names a row a line, which would wrap word by word in the room beside the
    // table: it stands under the table, as wide as the table and its buttons, one row a line.
    // (The policy is changed rather than replaced: a label that wraps has its height follow its
    // width.)
    QSizePolicy below = m_oneTimeProblem->sizePolicy();
    below.setHorizontalPolicy(QSizePolicy::Ignored);
    m_oneTimeProblem->setSizePolicy(below);
    layout->addWidget(m_oneTimeProblem, 4, 1);
    layout->setColumnStretch(1, 1);

    connect(m_monthly, &QLineEdit::editingFinished, this, [this] { readAll(m_monthly); });
    connect(m_fromMonth, &QLineEdit::editingFinished, this, [this] { readAll(m_fromMonth); });
    connect(m_yearly, &QLineEdit::editingFinished, this, [this] { readAll(m_yearly); });
    connect(m_yearlyMonth, &QComboBox::activated, this, [this] {
        m_yearlyMonthChosen = true;
        readAll(m_yearlyMonth);
    });
    connect(m_oneTime, &QTableWidget::itemChanged, this, [this] { readAll(m_oneTime); });
    connect(add, &QPushButton::clicked, this, &ExtraPaymentsEditor::addOneTimeRow);
    connect(remove, &QPushButton::clicked, this, &ExtraPaymentsEditor::removeOneTimeRows);
}

ExtraPaymentsEditor::~ExtraPaymentsEditor()
{
    // A window closed as it is destroyed takes the focus from a field or a cell being typed in,
    // which then passes on what was typed: there is no editor left to read it.
    for (QWidget *field : std::initializer_list<QWidget *>{m_monthly, m_fromMonth, m_yearly, m_yearlyMonth, m_oneTime})
        field->blockSignals(true);
}

// Every one-time row that does not read, each named: "Row 2: …", one a line.
QString ExtraPaymentsEditor::oneTimeRefusal(const std::vector<ExtrasReading::RowProblem> &rows) const
{
    QStringList refusals;
    for (const ExtrasReading::RowProblem &row : rows) {
        refusals << tr("Row %1: %2")
                        .arg(m_locale.toString(row.row + 1), messageOf(row.problem, m_termMonths, m_locale, m_period));
    }
    return refusals.join(u'\n');
}

ExtraTexts ExtraPaymentsEditor::texts() const
{
    ExtraTexts texts{m_monthly->text(), m_fromMonth->text(), {}, m_yearly->text(), m_yearlyMonth->currentIndex() + 1};
    for (int row = 0; row < m_oneTime->rowCount(); ++row)
        texts.oneTime.push_back({cellText(*m_oneTime, row, MonthColumn), cellText(*m_oneTime, row, AmountColumn)});
    return texts;
}

void ExtraPaymentsEditor::enterTexts(const ExtraTexts &texts)
{
    m_monthly->setText(texts.monthly);
    m_fromMonth->setText(texts.fromMonth);
    m_yearly->setText(texts.yearly);
    if (m_yearlyMonth->currentIndex() + 1 != texts.yearlyMonth) {
        m_yearlyMonth->setCurrentIndex(texts.yearlyMonth - 1);
        m_yearlyMonthChosen = true;
    }
    {
        const QSignalBlocker blocker(m_oneTime);
        m_oneTime->setRowCount(0);
        m_notesSaid.clear();
        for (const ExtraTexts::OneTime &row : texts.oneTime) {
            appendOneTimeRow();
            m_oneTime->item(m_oneTime->rowCount() - 1, MonthColumn)->setText(row.month);
            m_oneTime->item(m_oneTime->rowCount() - 1, AmountColumn)->setText(row.amount);
        }
    }
    readAll(nullptr);
}

void ExtraPaymentsEditor::readAll(const QWidget *entered)
{
    const ExtrasReading reading = readExtras(texts(), m_locale, m_termMonths);

    {
        // An amount that reads is shown as money, which reads back as the same cents; one that does
        // not stays as typed, to be put right.
        const QSignalBlocker blocker(m_oneTime);
        for (int row = 0; row < m_oneTime->rowCount(); ++row) {
            QTableWidgetItem *amountItem = m_oneTime->item(row, AmountColumn);
            const QString typed = amountItem ? amountItem->text() : QString();
            const auto amount = readExtraAmount(typed, m_locale);
            if (!typed.isEmpty() && amount)
                amountItem->setText(m_wording.moneyText(*amount));
        }
    }
    showDates();
    m_extrasRead = reading.extras;
    m_rowsRead = reading.oneTimeRows;
    showNotes();

    const auto refusal = [this](std::optional<ExtraProblem> problem) {
        return problem ? messageOf(*problem, m_termMonths, m_locale, m_period) : QString();
    };
    const auto repeat = [entered](const QWidget *field) {
        return field == entered ? RefusalRepeat::Always : RefusalRepeat::OnlyWhenNew;
    };
    showRefusal(m_monthlyProblem, refusal(reading.monthly), m_monthly, repeat(m_monthly));
    showRefusal(m_fromMonthProblem, refusal(reading.fromMonth), m_fromMonth, repeat(m_fromMonth));
    showRefusal(m_yearlyProblem, refusal(reading.yearly), m_yearly, repeat(m_yearly));
    showRefusal(m_oneTimeProblem, oneTimeRefusal(reading.oneTime), m_oneTime, repeat(m_oneTime));
    if (reading.extras)
        emit extrasEntered(*reading.extras);
    else
        emit extrasRefused();
}

void ExtraPaymentsEditor::appendOneTimeRow()
{
    const int row = m_oneTime->rowCount();
    // An empty row is no payment: nothing to read until it is filled in.
    const QSignalBlocker blocker(m_oneTime);
    m_oneTime->insertRow(row);
    for (int column = 0; column < OneTimeColumns; ++column) {
        auto *item = new QTableWidgetItem;
        const bool typed = column == MonthColumn || column == AmountColumn;
        if (!typed)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setTextAlignment(Qt::AlignVCenter | (column == NoteColumn ? Qt::AlignLeft : Qt::AlignRight));
        m_oneTime->setItem(row, column, item);
    }
    m_notesSaid.append(QString());
}

void ExtraPaymentsEditor::addOneTimeRow()
{
    appendOneTimeRow();
    const int row = m_oneTime->rowCount() - 1;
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
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        m_oneTime->removeRow(*row);
        m_notesSaid.removeAt(*row);
    }
    readAll(m_oneTime);
}

void ExtraPaymentsEditor::enterMonthly(Cents monthly)
{
    m_monthly->setText(m_wording.numberText(monthly));
    readAll(m_monthly);
}

void ExtraPaymentsEditor::setTerm(PaymentCount termPayments, PaymentPeriod period)
{
    if (termPayments == m_termMonths && period == m_period)
        return;
    m_termMonths = termPayments;
    m_period = period;
    showCaptions();
    readAll(nullptr);
}

void ExtraPaymentsEditor::showCaptions()
{
    const bool monthly = m_period == PaymentPeriod::Monthly;
    m_monthlyCaption->setText(monthly ? tr("Extra each month") : tr("Extra each payment"));
    m_fromMonthCaption->setText(monthly ? tr("from month") : tr("from payment"));
    // The column's title names the editor of its cells too.
    m_oneTime->horizontalHeaderItem(MonthColumn)->setText(monthly ? tr("Month") : tr("Payment"));
}

void ExtraPaymentsEditor::setFirstPayment(QDate firstPayment)
{
    m_firstPayment = firstPayment;
    showDates();
    if (!m_yearlyMonthChosen && firstPayment.isValid() && m_yearlyMonth->currentIndex() + 1 != firstPayment.month()) {
        m_yearlyMonth->setCurrentIndex(firstPayment.month() - 1);
        // An extra each year already typed now falls in the new month.
        if (!m_yearly->text().isEmpty())
            readAll(m_yearlyMonth);
    }
}

void ExtraPaymentsEditor::showDates()
{
    const QSignalBlocker blocker(m_oneTime);
    for (int row = 0; row < m_oneTime->rowCount(); ++row) {
        const auto month = readExtraMonth(cellText(*m_oneTime, row, MonthColumn), m_locale, m_termMonths);
        const bool dated = month && m_firstPayment.isValid();
        m_oneTime->item(row, DateColumn)
            ->setText(dated ? m_wording.dateText(paymentDate(m_period, m_firstPayment, *month)) : QString());
    }
}

void ExtraPaymentsEditor::showUse(const LoanSchedule &schedule)
{
    m_extrasShown = schedule.extras();
    m_uses = oneTimeUse(schedule);
    showNotes();
}

QString ExtraPaymentsEditor::noteOf(const OneTimeUse &use) const
{
    switch (use.kind) {
    case OneTimeUse::Kind::Whole:
        return QString();
    case OneTimeUse::Kind::Partly:
        return leftToRightSentence(tr("only %1 used").arg(isolated(m_wording.moneyText(use.used))));
    case OneTimeUse::Kind::NotUsed:
        return (m_period == PaymentPeriod::Monthly ? tr("not used: paid off in month %1")
                                                   : tr("not used: paid off with payment %1"))
            .arg(m_locale.toString(use.paidOffMonth));
    }
    Q_UNREACHABLE();
}

void ExtraPaymentsEditor::showNotes()
{
    std::vector<QString> notes(std::size_t(m_oneTime->rowCount()));
    const bool shown = m_extrasRead && m_extrasShown && *m_extrasRead == *m_extrasShown;
    if (shown) {
        for (std::size_t index = 0; index < m_rowsRead.size() && index < m_uses.size(); ++index)
            notes[std::size_t(m_rowsRead[index])] = noteOf(m_uses[index]);
    }

    const QSignalBlocker blocker(m_oneTime);
    QStringList newNotes;
    for (int row = 0; row < m_oneTime->rowCount(); ++row) {
        const QString &note = notes[std::size_t(row)];
        for (int column = 0; column < OneTimeColumns; ++column)
            m_oneTime->item(row, column)->setData(Qt::AccessibleDescriptionRole, note);
        QTableWidgetItem *noteItem = m_oneTime->item(row, NoteColumn);
        noteItem->setText(note);
        noteItem->setToolTip(note);
        // A note that stands again after the extras were changed and put back is not news; one
        // for a schedule the user has just entered is, since the focus stays where it was.
        if (!shown)
            continue;
        if (!note.isEmpty() && note != m_notesSaid[row])
            newNotes << tr("Row %1: %2").arg(m_locale.toString(row + 1), note);
        m_notesSaid[row] = note;
    }
    SpokenNotice::say(this, newNotes.join(u' '));
}
