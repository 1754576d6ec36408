// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_window.h"

#include "background_work.h"
#include "bidi_text.h"
#include "context_menu_keys.h"
#include "costs_words.h"
#include "extra_payments_editor.h"
#include "extras_plan.h"
#include "figures_table.h"
#include "first_payment_field.h"
#include "loan_naming.h"
#include "loan_words.h"
#include "monthly_costs.h"
#include "monthly_costs_editor.h"
#include "named_action.h"
#include "other_terms_table.h"
#include "payment_changes.h"
#include "payment_choices.h"
#include "payoff_goal.h"
#include "payoff_goal_editor.h"
#include "period_comparison.h"
#include "rate_changes_editor.h"
#include "rate_words.h"
#include "refusal_label.h"
#include "save_prompts.h"
#include "schedule_chart.h"
#include "schedule_csv.h"
#include "schedule_model.h"
#include "schedule_report.h"
#include "schedule_summary.h"
#include "selected_rows.h"
#include "spoken_notice.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLabel>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace {

// A schedule comes dated from the result list; one that is not is first paid when a loan taken out
// `today` usually is (undated, as it came, where it cannot be worked out from that date).
LoanSchedule dated(LoanSchedule schedule, QDate today)
{
    if (schedule.isDated())
        return schedule;
    auto moved = schedule.withFirstPayment(datedAsUsual(schedule.loan(), today).firstPayment);
    return moved ? std::move(moved).value() : schedule;
}

// The inputs above the table, which scroll where the window is short. Its measure is that of the
// inputs at the width they have, taken again whenever they change: a note or a refusal that wraps
// onto more lines takes its room from the table and the chart below where the window has it,
// rather than pushing the inputs' first line out of sight. (Qt's own measure is taken once, and
// held to 24 lines of text.)
class InputsArea : public QScrollArea
{
public:
    QSize sizeHint() const override
    {
        const QWidget *inputs = widget();
        if (!inputs)
            return QScrollArea::sizeHint();
        QSize hint = inputs->sizeHint().expandedTo(inputs->minimumSizeHint());
        // Before it is first laid out, at the width the inputs ask for; then at the width they
        // have, with a scroll bar below them where they are wider than that.
        const int frame = 2 * frameWidth();
        const int least = inputs->minimumSizeHint().width();
        const int room = width() - frame;
        const int inputsWidth = isVisible() ? std::max(room, least) : hint.width();
        if (inputs->hasHeightForWidth())
            hint.setHeight(inputs->heightForWidth(inputsWidth));
        if (isVisible() && least > room)
            hint.rheight() += horizontalScrollBar()->sizeHint().height();
        return hint + QSize(frame, frame);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

    // At another width the inputs may take more lines or fewer, or a scroll bar: measured again
    // at once, as the window is laid out, rather than at the next change of the inputs, which
    // would then move what is below them.
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }
};

} // namespace

LoanSchedule withTypedRateChanges(const LoanSchedule &schedule, const RateTermTexts &rates, const QLocale &locale)
{
    const std::optional<RateTerms> terms = readRateTerms(rates, locale).terms;
    if (!terms)
        return schedule;
    auto adjustable = schedule.withRateTerms(terms);
    return adjustable ? std::move(adjustable).value() : schedule;
}

ScheduleWindow::ScheduleWindow(LoanSchedule schedule, const QLocale &locale, QWidget *parent, QDate today)
    : QWidget(parent, Qt::Window)
    , m_locale(locale)
    , m_withoutExtras(dated(std::move(schedule), today))
    , m_worstWithoutExtras(worstCaseOf(m_withoutExtras))
    , m_model(new ScheduleModel(m_withoutExtras, locale, this))
    , m_table(new QTableView)
    , m_scheduleChart(new ScheduleChart(m_model->schedule(), m_withoutExtras, locale))
    // Given its chart at once: a chart view made empty makes a chart of its own, which
    // setChart() would let go of without deleting.
    , m_chart(new QChartView(m_scheduleChart))
    , m_splitter(new QSplitter(Qt::Horizontal))
    , m_firstPayment(new FirstPaymentField(m_withoutExtras.loan(), locale))
    , m_paymentChoices(new PaymentChoices(m_withoutExtras.loan()))
    , m_payOffGoal(new PayOffGoalEditor(locale))
    , m_extras(new ExtraPaymentsEditor(m_withoutExtras.termMonths(), locale, m_firstPayment, m_payOffGoal))
    , m_costs(new MonthlyCostsEditor(locale))
    , m_rates(new RateChangesEditor(locale))
    // Dated as the schedule is: the day is read once, by whoever opens the window.
    , m_otherTerms(new OtherTermsTable(m_withoutExtras, locale))
    , m_summaryLabel(new QLabel)
    , m_scheduleProblem(refusalLabel("lblScheduleProblem"))
{
    setObjectName(QStringLiteral("frmSchedule"));
    setAttribute(Qt::WA_DeleteOnClose);

    setWindowTitle(scheduleTitle(m_withoutExtras, locale));

    m_summaryLabel->setObjectName(QStringLiteral("lblScheduleSummary"));
    m_summaryLabel->setTextFormat(Qt::PlainText);
    m_summaryLabel->setWordWrap(true);
    m_summaryLabel->setLayoutDirection(Qt::LeftToRight);
    // Room for three lines from the start, so that a summary that wraps onto a second or third line
    // as extras are typed moves none of the controls below it, where a click may be aimed (a line
    // more for the comparison with paying monthly, compareWithPayingMonthly()).
    m_summaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    compareWithPayingMonthly();
    showSummary();

    m_table->setObjectName(QStringLiteral("tblSchedule"));
    // Rows of one height and columns sized from the widest text (fitColumns()), so that the view
    // never measures its tens of thousands of rows.
    setUpFiguresTable(m_table, QAbstractItemView::ExtendedSelection);
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Payment schedule"));

    m_chart->setObjectName(QStringLiteral("chtSchedule"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    // A new schedule moves most of the chart's items at once (its bars and lines): one rectangle
    // around them is repainted in one pass, where Qt's default repaints under a clip of many.
    m_chart->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    // The chart gives way first when the window is small, down to the least size at which its
    // short form still shows every label whole.
    m_chart->setMinimumSize(240, 120);
    // Nothing in the chart answers keys: Tab goes from the table straight to the buttons.
    m_chart->setFocusPolicy(Qt::NoFocus);
    // A screen reader's review of the window finds the chart by its name and hears what it shows.
    m_chart->setAccessibleName(tr("Chart of the payments and the balance"));
    m_chart->setAccessibleDescription(m_scheduleChart->description());
    followLook();

    QAction *copy = addNamedAction(this, "actScheduleCopy", tr("&Copy"), Qt::WindowShortcut, QKeySequence::Copy);
    QAction *exportCsv = addNamedAction(this, "actScheduleExportCsv", tr("Export &CSV…"), Qt::WindowShortcut);
    QAction *print = addNamedAction(this, "actSchedulePrint", tr("&Print…"), Qt::WindowShortcut, QKeySequence::Print);
    QAction *savePdf = addNamedAction(this, "actScheduleSavePdf", tr("Save as P&DF…"), Qt::WindowShortcut);
    // Offers for this loan, dated as it is here, with their APR and costs side by side.
    QAction *compareOffers = addNamedAction(this, "actScheduleCompareOffers", tr("Compare O&ffers…"),
                                            Qt::WindowShortcut, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(compareOffers, &QAction::triggered, this,
            [this] { emit compareOffersRequested(m_model->schedule().loan()); });
    QAction *close = addNamedAction(this, "actScheduleClose", tr("Close"), Qt::WindowShortcut);
    close->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close) << QKeySequence(Qt::Key_Escape));
    connect(copy, &QAction::triggered, this, &ScheduleWindow::copySelectedRows);
    connect(exportCsv, &QAction::triggered, this, &ScheduleWindow::askAndExportCsv);
    connect(print, &QAction::triggered, this, &ScheduleWindow::askAndPrint);
    connect(savePdf, &QAction::triggered, this, &ScheduleWindow::askAndSaveAsPdf);
    connect(close, &QAction::triggered, this, &QWidget::close);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_table->addActions({copy, exportCsv, print, savePdf});
    addContextMenuKeys(m_table);

    m_splitter->addWidget(m_table);
    m_splitter->addWidget(m_chart);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);
    m_tableWidth = fitColumns();

    auto *buttons = new QHBoxLayout;
    for (QAction *action : {copy, exportCsv, print, savePdf, compareOffers})
        buttons->addWidget(buttonFor(action));
    buttons->addStretch();
    buttons->addWidget(buttonFor(close));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summaryLabel);
    layout->addWidget(m_scheduleProblem);
    auto *inputsPanel = new QWidget;
    auto *inputs = new QHBoxLayout(inputsPanel);
    inputs->setContentsMargins(0, 0, 0, 0);
    // How the loan is paid, then its extras, and the costs that ride beside it, under them.
    auto *loanInputs = new QVBoxLayout;
    loanInputs->addWidget(m_paymentChoices);
    loanInputs->addWidget(m_extras);
    loanInputs->addWidget(m_costs);
    loanInputs->addWidget(m_rates);
    inputs->addLayout(loanInputs, 1);
    inputs->addWidget(m_otherTerms, 0, Qt::AlignTop);
    // On a small or scaled screen the inputs give up height to the table and the chart, and scroll;
    // a field reached with the keyboard is scrolled into view.
    auto *inputsArea = new InputsArea;
    inputsArea->setObjectName(QStringLiteral("scrScheduleInputs"));
    inputsArea->setWidget(inputsPanel);
    inputsArea->setWidgetResizable(true);
    inputsArea->setFrameShape(QFrame::NoFrame);
    inputsArea->setFocusPolicy(Qt::NoFocus);
    inputsArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(qApp, &QApplication::focusChanged, inputsArea, [inputsArea](QWidget *, QWidget *now) {
        if (!now || !inputsArea->widget()->isAncestorOf(now))
            return;
        // Its first corner, and as much of it as the area has room for.
        const QPoint at = now->mapTo(inputsArea->widget(), QPoint());
        const QSize room = inputsArea->viewport()->size();
        inputsArea->ensureVisible(at.x() + std::min(now->width(), room.width()) - 1,
                                  at.y() + std::min(now->height(), room.height()) - 1, 0, 0);
        inputsArea->ensureVisible(at.x(), at.y(), 0, 0);
    });
    layout->addWidget(inputsArea);
    // The loan is taken to be first paid on the first of next month.
    m_extras->setTerm(extrasTerm(), m_withoutExtras.loan().period);
    m_extras->setFirstPayment(m_withoutExtras.firstPayment());
    m_payOffGoal->followLastPayment(m_withoutExtras.lastPaymentDate());
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttons);

    connect(m_firstPayment, &FirstPaymentField::entered, this, &ScheduleWindow::setFirstPayment);
    connect(m_paymentChoices, &PaymentChoices::chosen, this, &ScheduleWindow::choosePayments);
    connect(m_payOffGoal, &PayOffGoalEditor::payOffByRequested, this, &ScheduleWindow::findExtraToPayOffBy);
    connect(m_extras, &ExtraPaymentsEditor::extrasEntered, this, &ScheduleWindow::applyExtras);
    connect(m_costs, &MonthlyCostsEditor::costsEntered, this, &ScheduleWindow::showCosts);
    connect(m_rates, &RateChangesEditor::termsEntered, this, &ScheduleWindow::applyRateTerms);
    m_otherTerms->showFixedRateNote(m_withoutExtras.isAdjustable());
    connect(m_extras, &ExtraPaymentsEditor::extrasRefused, this, [this] {
        m_payOffGoal->outdateNote();
        setExtrasBehind(true);
    });
    connect(m_otherTerms, &OtherTermsTable::termOpened, this, &ScheduleWindow::openOtherTerm);

    // The whole table beside a chart of a comfortable size, within the screen's available area,
    // leaving room for the window's frame, at any scale.
    const QMargins margins = layout->contentsMargins();
    const int besides = margins.left() + margins.right() + m_splitter->handleWidth();
    const int aboveAndBelow = layout->sizeHint().height() - m_splitter->sizeHint().height();
    const QRect available = (parent ? parent->screen() : screen())->availableGeometry();
    const QSize frame(16, 48);
    const QSize wanted(m_tableWidth + besides + comfortableChartSize.width(),
                       aboveAndBelow + comfortableChartSize.height());
    resize(wanted.boundedTo(available.size() - frame).expandedTo(minimumSizeHint()));
    move(available.center() - QPoint(width() / 2, height() / 2));
    shareTheWidth(width() - besides);
    m_chart->installEventFilter(this);

    // Left open, schedule windows would keep the program running after its one real window has gone.
    if (parent)
        parent->installEventFilter(this);
}

bool ScheduleWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_chart && event->type() == QEvent::Resize)
        fitChart();
    // Showing a window sends its widgets these events too, with nothing changed: the chart is
    // made over only for a palette or a font it does not have yet.
    if (watched == m_chart && (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        && (m_chart->palette() != m_lookPalette || m_chart->font() != m_lookFont))
        followLook();
    // A window that is closed is hidden by the program; minimising hides it spontaneously.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

EnteredInputs ScheduleWindow::enteredInputs() const
{
    const Loan &loan = m_withoutExtras.loan();
    return {
        m_withoutExtras.firstPayment(), m_extras->texts(), m_model->schedule().extras(), m_costs->texts(), loan.period,
        loan.interestRounding,          m_rates->texts()};
}

void ScheduleWindow::enterInputs(const EnteredInputs &inputs)
{
    // First the period, which decides how late the first payment may be.
    choosePayments(inputs.period, inputs.rounding);
    if (inputs.firstPayment.isValid() && inputs.firstPayment <= m_withoutExtras.loan().latestFirstPayment())
        setFirstPayment(inputs.firstPayment);
    // The schedule the extras last gave, then the fields as typed: one refused since stays refused,
    // beside that schedule, as it was.
    applyExtras(inputs.shown);
    m_extras->enterTexts(inputs.extras);
    m_costs->enterTexts(inputs.costs);
    m_rates->enterTexts(inputs.rates);
}

void ScheduleWindow::closeEvent(QCloseEvent *event)
{
    emit closing(enteredInputs());
    QWidget::closeEvent(event);
}

void ScheduleWindow::applyExtras(const ExtraPayments &extras)
{
    // The payoff goal's answer holds for the extras it was found with.
    if (extras != m_goalExtras)
        m_payOffGoal->outdateNote();
    if (extras == m_model->schedule().extras()) {
        // Back to the extras shown: nothing to work out, and nothing left behind.
        showRefusal(m_scheduleProblem, QString());
        setExtrasBehind(false);
        return;
    }
    auto schedule = m_withoutExtras.withExtras(extras);
    if (const auto *problem = schedule.problem()) {
        // The schedule stays as it was.
        showRefusal(m_scheduleProblem, messageOf(*problem));
        setExtrasBehind(true);
        return;
    }
    showSchedule(std::move(schedule).value());
}

void ScheduleWindow::applyRateTerms()
{
    if (m_rates->isRefused()) {
        // The schedule stays as it was, and says so.
        setRatesBehind(true);
        return;
    }
    const std::optional<RateTerms> &terms = m_rates->terms();
    if (terms == m_withoutExtras.rateTerms()) {
        setRatesBehind(false);
        return;
    }
    auto withoutExtras = m_withoutExtras.withRateTerms(terms);
    // Without extras, the schedule shown is the one without them.
    const ExtraPayments &extras = m_model->schedule().extras();
    auto schedule = !withoutExtras || !extras.any() ? withoutExtras : withoutExtras->withExtras(extras);
    if (const auto *problem = schedule.problem()) {
        showRefusal(m_scheduleProblem, messageOf(*problem));
        setRatesBehind(true);
        return;
    }
    m_withoutExtras = std::move(withoutExtras).value();
    m_worstWithoutExtras = worstCaseOf(m_withoutExtras);
    m_payOffGoal->outdateNote();
    // The extras shown are still the last that read: refused ones typed since stay behind it.
    const bool extrasBehind = m_extrasBehind;
    m_ratesBehind = false;
    showSchedule(std::move(schedule).value());
    setExtrasBehind(extrasBehind);
    m_otherTerms->showFixedRateNote(m_withoutExtras.isAdjustable());
}

void ScheduleWindow::setFirstPayment(QDate firstPayment)
{
    if (!firstPayment.isValid() || firstPayment == m_withoutExtras.firstPayment())
        return;
    auto withoutExtras = m_withoutExtras.withFirstPayment(firstPayment);
    auto schedule = m_model->schedule().withFirstPayment(firstPayment);
    if (!withoutExtras || !schedule) {
        // Only an extra each year moves with the date, and only it can make a schedule too large.
        const auto *problem = withoutExtras ? schedule.problem() : withoutExtras.problem();
        showRefusal(m_scheduleProblem, messageOf(*problem));
        return;
    }
    m_withoutExtras = std::move(withoutExtras).value();
    // Without extras, a schedule moves to another date whole, and cannot fail to.
    if (m_worstWithoutExtras)
        m_worstWithoutExtras = m_worstWithoutExtras->withFirstPayment(firstPayment);
    compareWithPayingMonthly();
    // The extras shown are still the last that read: refused ones typed since stay behind it.
    const bool extrasBehind = m_extrasBehind;
    showSchedule(std::move(schedule).value());
    setExtrasBehind(extrasBehind);
    m_otherTerms->setFirstPayment(firstPayment);
    m_payOffGoal->followLastPayment(m_withoutExtras.lastPaymentDate());
    m_payOffGoal->outdateNote();
    m_firstPayment->showFirstPayment(firstPayment);
    // After the schedule: an extra each year that follows the first payment's month is entered
    // again from here.
    m_extras->setFirstPayment(firstPayment);
}

// Shows a schedule just worked out: its table, chart and summary.
void ScheduleWindow::showSchedule(LoanSchedule schedule)
{
    showRefusal(m_scheduleProblem, QString());
    m_extrasBehind = false;
    tabulate(std::move(schedule));
    m_scheduleChart->showSchedule(m_model->schedule(), m_withoutExtras);
    m_chart->setAccessibleDescription(m_scheduleChart->description());
    // The axes' titles, which a small chart's tooltip gives, can change with the schedule.
    fitChart();
    showSummary();
    m_extras->showUse(m_model->schedule());
    refitTable();
}

// Puts a schedule in the table, with the monthly costs the fields last gave beside it.
void ScheduleWindow::tabulate(LoanSchedule schedule)
{
    std::optional<MonthlyCosts> costs;
    m_costsProblem.clear();
    if (const std::optional<HomeCosts> &given = m_costs->costs()) {
        auto worked = MonthlyCosts::of(*given, schedule, m_withoutExtras);
        if (worked)
            costs = std::move(worked).value();
        else
            m_costsProblem = messageOf(*worked.problem());
    }
    m_model->setSchedule(std::move(schedule), std::move(costs));
}

// Shows the monthly costs just read beside the schedule: their columns and the summary's words.
void ScheduleWindow::showCosts()
{
    tabulate(m_model->schedule());
    refitTable();
    showSummary();
}

// Fits the columns to a schedule or costs just shown: a table shown whole stays whole where there
// is room.
void ScheduleWindow::refitTable()
{
    const bool wasWhole = m_splitter->sizes().constFirst() >= m_tableWidth;
    m_tableWidth = fitColumns();
    if (wasWhole)
        shareTheWidth(m_splitter->sizes().constFirst() + m_splitter->sizes().constLast());
    // The table is laid out for its new rows now rather than when it next gets round to it, which
    // can be after it has been painted: a long table whose row count changed, and so its scroll
    // bar, would then be painted twice.
    m_table->doItemsLayout();
}

void ScheduleWindow::findExtraToPayOffBy(QDate date)
{
    if (m_extrasBehind) {
        m_payOffGoal->refuse(m_withoutExtras.loan().period == PaymentPeriod::Monthly
                                 ? tr("Put right the refused extra payments first: the extra each month is found on "
                                      "top of the others.")
                                 : tr("Put right the refused extra payments first: the extra each payment is found "
                                      "on top of the others."));
        return;
    }
    const auto extra = extraToPayOffBy(m_withoutExtras, m_model->schedule().extras(), date);
    if (const auto *problem = extra.problem()) {
        m_payOffGoal->refuse(messageOf(*problem));
        return;
    }
    m_extras->enterMonthly(*extra);
    m_goalExtras = m_model->schedule().extras();
    m_payOffGoal->showNote(payOffNote(m_withoutExtras, *extra, date, m_locale));
}

void ScheduleWindow::choosePayments(PaymentPeriod period, InterestRounding rounding)
{
    const Loan shown = m_withoutExtras.loan();
    if (period == shown.period && rounding == shown.interestRounding) {
        m_paymentChoices->refuse(QString(), shown);
        return;
    }
    // The same term, taken to the period's payments, at the same rate, and its changes.
    auto withoutExtras =
        LoanSchedule::amortize(shown.withPeriod(period).roundingInterest(rounding), {}, m_withoutExtras.rateTerms());
    if (const auto *problem = withoutExtras.problem()) {
        m_paymentChoices->refuse(tr("%1: %2").arg(periodName(period), messageOf(*problem)), shown);
        return;
    }
    m_paymentChoices->refuse(QString(), shown);
    m_paymentChoices->showChoices(withoutExtras->loan());
    // The extras shown keep their payments' numbers; the fields are read again below for the new
    // term, and the schedule follows what they give.
    auto schedule = withoutExtras->withExtras(m_model->schedule().extras());
    m_withoutExtras = std::move(withoutExtras).value();
    m_worstWithoutExtras = worstCaseOf(m_withoutExtras);
    setWindowTitle(scheduleTitle(m_withoutExtras, m_locale));
    m_firstPayment->followLoan(m_withoutExtras.loan());
    m_otherTerms->setLoan(m_withoutExtras);
    m_payOffGoal->followLastPayment(m_withoutExtras.lastPaymentDate());
    m_payOffGoal->outdateNote();
    compareWithPayingMonthly();
    const bool extrasBehind = m_extrasBehind;
    if (const auto *problem = schedule.problem()) {
        showSchedule(m_withoutExtras);
        showRefusal(m_scheduleProblem, messageOf(*problem));
        setExtrasBehind(true);
    } else {
        showSchedule(std::move(schedule).value());
        setExtrasBehind(extrasBehind);
    }
    m_extras->setTerm(extrasTerm(), period);
}

PaymentCount ScheduleWindow::extrasTerm() const
{
    // An accelerated loan's rounding can take it a payment or two past its term's count.
    return std::max(m_withoutExtras.termMonths(), PaymentCount(m_withoutExtras.months().size()));
}

void ScheduleWindow::compareWithPayingMonthly()
{
    m_summaryLabel->setMinimumHeight((m_withoutExtras.loan().period == PaymentPeriod::Monthly ? 3 : 4)
                                     * m_summaryLabel->fontMetrics().lineSpacing());
    m_periodComparison.clear();
    if (m_withoutExtras.loan().period == PaymentPeriod::Monthly || !m_withoutExtras.isDated())
        return;
    const auto comparison = compareWithMonthly(m_withoutExtras);
    m_periodComparison = comparison
        ? comparisonInWords(*comparison, m_locale)
        : tr("Paid monthly, this loan has no schedule: %1").arg(messageOf(*comparison.problem()));
}

void ScheduleWindow::openOtherTerm(PaymentCount months)
{
    // The table shows only terms whose schedule it has worked out, without extras, as here.
    auto schedule = LoanSchedule::amortize(m_withoutExtras.loan().over(months));
    if (const auto *problem = schedule.problem()) {
        showProblem(this, messageOf(*problem));
        return;
    }
    emit otherTermOpened(*schedule, enteredInputs());
}

// The whole table beside the chart where the chart keeps its full form; where there is less room,
// the table scrolls and the chart keeps at least half the width, which its axes' labels need.
void ScheduleWindow::shareTheWidth(int room)
{
    const int tableShare = std::min(m_tableWidth, std::max(room / 2, room - fullChartSize.width()));
    m_splitter->setSizes({tableShare, room - tableShare});
}

void ScheduleWindow::fitChart()
{
    m_scheduleChart->fitToSize(m_chart->size());
    m_chart->setToolTip(m_scheduleChart->leftOutText());
}

// The chart on screen in the window's colours and font (printed, it stays black on white).
void ScheduleWindow::followLook()
{
    m_lookPalette = m_chart->palette();
    m_lookFont = m_chart->font();
    m_scheduleChart->followPalette(m_chart->palette());
    m_scheduleChart->followFont(m_chart->font());
    fitChart();
}

void ScheduleWindow::setExtrasBehind(bool behind)
{
    if (behind == m_extrasBehind)
        return;
    m_extrasBehind = behind;
    showSummaryText();
}

void ScheduleWindow::setRatesBehind(bool behind)
{
    if (behind == m_ratesBehind)
        return;
    m_ratesBehind = behind;
    showSummaryText();
}

// The summary as the window shows it: while the extras, the monthly costs or the rate changes as
// typed are refused or give no schedule, it says that the one shown is not theirs. (Printed and
// saved reports carry the summary of the schedule alone.)
void ScheduleWindow::showSummaryText()
{
    QString text = m_summary;
    if (m_extrasBehind)
        text += u' ' + tr("The schedule shown does not include the latest changes to the extra payments.");
    if (m_costs->isBehind())
        text += u' ' + tr("The schedule shown does not include the latest changes to the monthly costs.");
    if (m_ratesBehind)
        text += u' ' + tr("The schedule shown does not include the latest changes to the adjustable rate.");
    m_summaryLabel->setText(text);
}

void ScheduleWindow::showSummary()
{
    const QString before = m_summary;
    m_summary = scheduleSummary(m_model->schedule(), m_withoutExtras, m_locale);
    // When the rate changes, to what, and the most the payment can come to; the worst path with the
    // extras shown, which start from the same month in both.
    if (m_model->schedule().rateTerms()) {
        const ExtraPayments &extras = m_model->schedule().extras();
        const auto worst =
            !m_worstWithoutExtras || !extras.any() ? m_worstWithoutExtras : m_worstWithoutExtras->withExtras(extras);
        const QString words =
            worst ? rateChangeSummary(m_model->schedule(), *worst, m_locale) : messageOf(*worst.problem());
        m_summary += u' ' + words;
    }
    if (!m_periodComparison.isEmpty())
        m_summary += u' ' + m_periodComparison;
    // What owning the home costs each month and over the loan, where its costs are given.
    const std::optional<MonthlyCosts> &costs = m_model->text().costs();
    const QString costWords = costs ? monthlyCostSummary(*costs, m_model->schedule(), m_locale) : m_costsProblem;
    if (!costWords.isEmpty())
        m_summary += u' ' + costWords;
    showSummaryText();
    // A new summary, after the window opened, comes of extras just entered, and the focus stays in
    // their field: a screen reader is told of it.
    if (!before.isEmpty() && m_summary != before)
        SpokenNotice::say(this, m_summary);
}

// Sets each column to its widest text, and gives the width the whole table needs. Only a column
// whose widest text changed is measured again.
int ScheduleWindow::fitColumns()
{
    QFont bold = m_table->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    int tableWidth = m_table->frameWidth() * 2 + 24;
    const ScheduleText &text = m_model->text();
    m_fittedTexts.resize(std::size_t(text.columnCount()));
    for (int column = 0; column < text.columnCount(); ++column) {
        const QString title = text.title(column);
        const QString widest = text.widestCell(column);
        QString fitted = title + u'\n' + widest;
        if (fitted != m_fittedTexts[std::size_t(column)]) {
            const int width = std::max(boldMetrics.horizontalAdvance(widest), boldMetrics.horizontalAdvance(title));
            m_table->setColumnWidth(column, width + 24);
            m_fittedTexts[std::size_t(column)] = std::move(fitted);
        }
        tableWidth += m_table->columnWidth(column);
    }
    return tableWidth;
}

QString ScheduleWindow::selectedRowsText() const
{
    QStringList lines;
    for (const RowRun &run : selectedRowRuns(*m_table->selectionModel())) {
        for (int row = run.first; row <= run.last; ++row)
            lines << m_model->text().cells(row).join(u'\t');
    }
    return lines.join(u'\n');
}

void ScheduleWindow::copySelectedRows() const
{
    const QString text = selectedRowsText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

Outcome<Done, SaveFailure> ScheduleWindow::exportCsv(const QString &path, CsvForm form) const
{
    WorkProgress progress;
    return exportSchedule(m_model->schedule(), m_model->text().costs(), path, form, progress);
}

QString ScheduleWindow::suggestedName(const QString &extension) const
{
    return scheduleFileName(m_model->schedule(), m_locale, extension);
}

void ScheduleWindow::showFailure(const Outcome<Done, SaveFailure> &saved)
{
    if (const SaveFailure *failure = saved.problem())
        showProblem(this, messageOf(*failure));
}

void ScheduleWindow::askAndExportCsv()
{
    const CsvSaveChoice choice =
        askCsvSavePath(this, tr("Export CSV"), suggestedName(QStringLiteral(".csv")), m_locale);
    if (choice.path.isEmpty())
        return;
    runInBackground(
        this, tr("Exporting CSV…"),
        [schedule = m_model->schedule(), costs = m_model->text().costs(), choice](WorkProgress &progress) {
            return exportSchedule(schedule, costs, choice.path, choice.form, progress);
        },
        [this](const Outcome<Done, SaveFailure> &saved) { showFailure(saved); });
}

// The report's words under its summary: when the payments start, the extras planned, the terms of
// an adjustable rate and the monthly costs given.
QString ScheduleWindow::plannedPayments() const
{
    const std::optional<MonthlyCosts> &costs = m_model->text().costs();
    const LoanSchedule &schedule = m_model->schedule();
    QStringList planned{firstPaymentText(schedule, m_locale), paymentTermsText(schedule),
                        extrasPlanText(schedule, m_locale),
                        schedule.isAdjustable() ? rateTermsText(*schedule.rateTerms(), m_locale) : QString(),
                        costs ? costsPlanText(costs->given(), m_locale) : QString()};
    planned.removeAll(QString());
    return planned.join(u' ');
}

ReportPainter ScheduleWindow::reportPainter() const
{
    // The page gets the chart in full, at its comfortable size, whatever room the window gives
    // its own. A chart is drawn by a scene, which only the window's thread may do, so it is
    // recorded here as a picture, which the report's thread plays onto the page.
    QGraphicsScene scene;
    auto *printed = new ScheduleChart(m_model->schedule(), m_withoutExtras, m_locale);
    scene.addItem(printed);
    printed->resize(comfortableChartSize);
    // The chart lays itself out when its scene next handles events, which painting needs now.
    printed->layout()->activate();
    const QRectF source = printed->sceneBoundingRect();
    auto chart = std::make_shared<QPicture>();
    {
        QPainter recorder(chart.get());
        scene.render(&recorder, QRectF(QPointF(0, 0), source.size()), source);
    }
    // A picture played onto a page is scaled from the screen's resolution to the page's, which
    // the scale below undoes; the screen's is read here, on the window's thread.
    const QSizeF pictureDpi(chart->logicalDpiX(), chart->logicalDpiY());
    const auto paintChart = [chart, source, pictureDpi](QPainter &painter, const QRectF &target) {
        // The chart keeps its shape on paper, centred in the space it is given.
        const QSizeF size = source.size().scaled(target.size(), Qt::KeepAspectRatio);
        const QPaintDevice &page = *painter.device();
        painter.save();
        painter.translate(target.center() - QPointF(size.width(), size.height()) / 2);
        painter.scale(size.width() / source.width() * pictureDpi.width() / page.logicalDpiX(),
                      size.height() / source.height() * pictureDpi.height() / page.logicalDpiY());
        painter.drawPicture(0, 0, *chart);
        painter.restore();
    };
    // The report works from copies, so that it needs nothing of the window while it runs.
    const ScheduleReportWords words{windowTitle(), m_summary, plannedPayments(),
                                    loanHeading(m_model->schedule(), m_locale)};
    return [text = m_model->text(), words, paintChart](QPainter &painter, QPagedPaintDevice &device,
                                                       WorkProgress &progress) {
        return printScheduleReport(painter, device, text, words, paintChart, progress);
    };
}

Outcome<Done, SaveFailure> ScheduleWindow::saveAsPdf(const QString &path)
{
    WorkProgress progress;
    return writeSchedulePdf(path, windowTitle(), pdfPageLayout(m_locale), reportPainter(), progress);
}

void ScheduleWindow::savePdfInBackground(const QString &path, const QPageLayout &layout)
{
    runInBackground(
        this, tr("Saving PDF…"),
        [path, title = windowTitle(), layout, paintReport = reportPainter()](WorkProgress &progress) {
            return writeSchedulePdf(path, title, layout, paintReport, progress);
        },
        [this](const Outcome<Done, SaveFailure> &saved) { showFailure(saved); });
}

void ScheduleWindow::askAndSaveAsPdf()
{
    const QString path = askSavePath(this, SavedFileKind::Pdf, tr("Save as PDF"), suggestedName(QStringLiteral(".pdf")),
                                     tr("PDF files (*.pdf)"));
    if (!path.isEmpty())
        savePdfInBackground(path, pdfPageLayout(m_locale));
}

void ScheduleWindow::askAndPrint()
{
    // Shared with the thread that prints, which may outlive this call.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // The print dialog suggests a file named after the document, cut at its last dot.
    printer->setDocName(suggestedName(QStringLiteral(".pdf")));
    // The dialog starts from the region's paper, as a saved PDF has it.
    printer->setPageLayout(pdfPageLayout(m_locale));
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printed to a file, the PDF is saved as every file is: whole, or not at all.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        savePdfInBackground(printer->outputFileName(), printer->pageLayout());
        return;
    }
    startInBackground(
        this, tr("Printing…"),
        [printer, paintReport = reportPainter()](WorkProgress &progress) {
            QPainter painter(printer.get());
            const bool printed = painter.isActive() && !paintReport(painter, *printer, progress).wasCancelled();
            // A cancelled print job is dropped before the painter hands it to the printer.
            if (!printed)
                printer->abort();
        },
        [] {});
}
