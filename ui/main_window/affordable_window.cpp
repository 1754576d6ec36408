// SPDX-License-Identifier: GPL-3.0-or-later
#include "affordable_window.h"

#include "application_title.h"
#include "bidi_text.h"
#include "line_list_model.h"
#include "loan_words.h"
#include "named_action.h"
#include "payment_lines_view.h"
#include "payment_list_actions.h"
#include "payment_list_model.h"
#include "refusal_label.h"

#include <QAccessible>
#include <QAction>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// "30 years", "1 year": the list's terms are whole years, worded as every loan's term is.
QString yearsText(qint16 months, const QLocale &locale)
{
    return termInWords(months, PaymentPeriod::Monthly, locale);
}

// As money, as the amounts it repays are written.
QString budgetText(Cents budget, const QLocale &locale)
{
    return isolated(RegionalWording(locale).moneyText(budget));
}

} // namespace

BudgetDialog::BudgetDialog(std::shared_ptr<const PaymentTable> rates, const QLocale &locale, QWidget *parent)
    : QDialog(parent)
    , m_rates(std::move(rates))
    , m_locale(locale)
    , m_budget(new QLineEdit)
    , m_refusal(refusalLabel("lblBudgetProblem"))
    , m_costs(new QLineEdit)
    , m_costsRefusal(refusalLabel("lblAffordableCostsProblem"))
{
    setObjectName(QStringLiteral("dlgBudget"));
    setWindowTitle(tr("What Can I Borrow - %1").arg(applicationTitle));

    auto *question = new QLabel(leftToRightSentence(
        tr("How much can you pay each month? A list will show, for every rate, the largest loan that this "
           "repays over %1.")
            .arg(yearsText(m_rates->termMonths(), locale))));
    question->setObjectName(QStringLiteral("lblBudgetQuestion"));
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);

    auto *caption = new QLabel(tr("Monthly &budget"));
    caption->setObjectName(QStringLiteral("lblBudget"));
    // Screen readers name the field by its label, and Alt+B reaches it.
    caption->setBuddy(m_budget);
    m_budget->setObjectName(QStringLiteral("txtBudget"));
    m_budget->setAccessibleName(tr("Monthly budget"));
    // Room for a budget with grouping and cents, such as 1,234,567.89.
    m_budget->setMinimumWidth(m_budget->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000000")));
    // A refusal said once is stale as soon as the text changes.
    connect(m_budget, &QLineEdit::textEdited, this, [this] { showRefusal(BudgetField::Budget, QString()); });

    auto *costsCaption = new QLabel(tr("&Taxes, insurance and dues a month"));
    costsCaption->setObjectName(QStringLiteral("lblAffordableCosts"));
    costsCaption->setBuddy(m_costs);
    m_costs->setObjectName(QStringLiteral("txtAffordableCosts"));
    m_costs->setAccessibleName(tr("Taxes, insurance and dues a month"));
    connect(m_costs, &QLineEdit::textEdited, this, [this] { showRefusal(BudgetField::OtherCosts, QString()); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("btnsBudget"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdBudgetOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdBudgetCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &BudgetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BudgetDialog::reject);

    auto *field = new QGridLayout;
    field->addWidget(caption, 0, 0);
    field->addWidget(m_budget, 0, 1);
    // The refusal right under the field, in the same column, so that it reads as the field's. It
    // wraps at the column's width rather than widening the dialog (the policy is changed rather
    // than replaced: a label that wraps has its height follow its width).
    QSizePolicy underTheField = m_refusal->sizePolicy();
    underTheField.setHorizontalPolicy(QSizePolicy::Ignored);
    m_refusal->setSizePolicy(underTheField);
    field->addWidget(m_refusal, 1, 1);
    m_costsRefusal->setSizePolicy(underTheField);
    field->addWidget(costsCaption, 2, 0);
    field->addWidget(m_costs, 2, 1);
    field->addWidget(m_costsRefusal, 3, 1);
    field->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(field);
    layout->addStretch();
    layout->addWidget(buttons);
    // The question wraps at a comfortable width rather than stretching the dialog across the screen.
    question->setMinimumWidth(question->fontMetrics().averageCharWidth() * 48);
    // The dialog takes the height its words need at its width, and again when a refusal shows,
    // so that neither the refusal nor the question is cut short. (The least size Qt keeps a window
    // at takes no account of words that wrap.)
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_budget->setFocus();
}

void BudgetDialog::accept()
{
    const auto refuse = [this](BudgetProblem problem) { showRefusal(fieldOf(problem), messageOf(problem)); };
    const auto budget = readBudget(m_budget->text(), m_locale);
    if (const BudgetProblem *problem = budget.problem()) {
        refuse(*problem);
        return;
    }
    const auto costs = readOtherCosts(m_costs->text().trimmed(), m_locale);
    if (const BudgetProblem *problem = costs.problem()) {
        refuse(*problem);
        return;
    }
    auto table = AffordableTable::make(*m_rates, *budget, m_locale, *costs);
    if (const BudgetProblem *problem = table.problem()) {
        refuse(*problem);
        return;
    }
    m_table.emplace(std::move(table).value());
    QDialog::accept();
}

void BudgetDialog::showRefusal(BudgetField field, const QString &refusal)
{
    QLineEdit *edit = field == BudgetField::Budget ? m_budget : m_costs;
    QLabel *label = field == BudgetField::Budget ? m_refusal : m_costsRefusal;
    // One refusal at a time: the other field's goes.
    if (!refusal.isEmpty())
        showRefusal(field == BudgetField::Budget ? BudgetField::OtherCosts : BudgetField::Budget, QString());
    ::showRefusal(label, refusal);
    // Said to a screen reader as the field's description, which it reads with the field; this Qt
    // does not tell screen readers of a new description by itself.
    edit->setAccessibleDescription(refusal);
    QAccessibleEvent changed(edit, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    if (refusal.isEmpty())
        return;
    // And at once, as an alert, since the field keeps the focus it had.
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // Back to the field, its text selected so that typing replaces it.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

AffordableWindow::AffordableWindow(AffordableTable table, const QLocale &locale, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(new LineListModel(this))
    , m_lines(new PaymentLinesView)
{
    setObjectName(QStringLiteral("frmAffordable"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString budget = budgetText(table.budget(), locale);
    const QString years = yearsText(table.termMonths(), locale);
    setWindowTitle(leftToRightSentence(tr("What %1 a month can borrow - %2").arg(budget, applicationTitle)));

    // The costs taken from the budget first are named, so that the amounts are not taken for what
    // the whole budget repays.
    const QString afterCosts =
        table.otherCosts() > Cents() ? QStringLiteral(", ") + afterOtherCosts(table.otherCosts(), locale) : QString();
    auto *summary = new QLabel(leftToRightSentence(
        tr("The largest loan that %1 a month repays over %2%3, at each rate:").arg(budget, years, afterCosts)));
    summary->setObjectName(QStringLiteral("lblAffordableSummary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);

    m_lines->setObjectName(QStringLiteral("lstAffordable"));
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setAccessibleName(tr("Amounts you can borrow"));
    m_model->setLines(std::make_shared<const AffordableTable>(std::move(table)));
    m_lines->setModel(m_model);
    // The window opens as wide as the widest of the lines the list sizes its rows by, those at
    // either end of the table (the amount is at its longest at the first rates, the rate at the
    // last), measured as the list lays a line out, its margins included.
    m_lines->doItemsLayout();
    int widestLine = 0;
    for (const QString &line : m_lines->widestLines())
        widestLine = std::max(widestLine, m_lines->lineWidth(line, m_lines->font()));
    // Copy, Copy All and Export CSV, as in the result list.
    addLineListActions(m_lines, m_model, QStringLiteral("borrowing.csv"));

    auto *close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("cmdAffordableClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    QAction *closing = addNamedAction(this, "actAffordableClose", tr("Close"), Qt::WindowShortcut);
    closing->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close) << QKeySequence(Qt::Key_Escape));
    connect(closing, &QAction::triggered, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_lines, 1);
    layout->addLayout(buttons);

    // Those lines beside the scroll bar, and twenty lines high, within the screen. A longer line
    // scrolls, and shows whole in its tooltip, as in the result list.
    const QStyle *style = m_lines->style();
    const int listWidth = widestLine + 2 * m_lines->frameWidth()
        + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_lines->verticalScrollBar());
    const QMargins margins = layout->contentsMargins();
    const int listHeight = 20 * m_lines->fontMetrics().height() + 2 * m_lines->frameWidth();
    const QSize wanted(listWidth + margins.left() + margins.right(),
                       layout->sizeHint().height() - m_lines->sizeHint().height() + listHeight);
    const QRect available = (parent ? parent->screen() : screen())->availableGeometry();
    const QSize frame(16, 48);
    resize(wanted.boundedTo(available.size() - frame).expandedTo(minimumSizeHint()));
    move(available.center() - QPoint(width() / 2, height() / 2));

    m_lines->setFocus();

    // Left open, it would keep the program running after its one real window has gone.
    if (parent)
        parent->installEventFilter(this);
}

bool AffordableWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A window that is closed is hidden by the program; minimising hides it spontaneously.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

void addAffordableAction(QListView *list, PaymentListModel *model)
{
    QAction *affordable = addNamedAction(list, "actAffordable", AffordableWindow::tr("What Can I Borrow…"),
                                         Qt::WidgetShortcut, QKeySequence(Qt::CTRL | Qt::Key_B));
    const auto updateEnabled = [affordable, model] { affordable->setEnabled(model->rowCount() > 0); };
    QObject::connect(model, &QAbstractItemModel::modelReset, affordable, updateEnabled);
    updateEnabled();
    QObject::connect(affordable, &QAction::triggered, list, [list, model] {
        const std::shared_ptr<const PaymentTable> rates = model->sharedTable();
        if (!rates)
            return;
        // The user's regional formats are read afresh, as for the amount on every press.
        const QLocale locale = QLocale::system();
        BudgetDialog dialog(rates, locale, list->window());
        if (dialog.exec() != QDialog::Accepted || !dialog.table())
            return;
        auto *window = new AffordableWindow(std::move(*dialog.table()), locale, list->window());
        window->show();
        window->raise();
        window->activateWindow();
    });
}
