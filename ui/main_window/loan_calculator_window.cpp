// SPDX-License-Identifier: GPL-3.0-or-later
#include "loan_calculator_window.h"

#include "affordable_window.h"
#include "application_title.h"
#include "fitting_font.h"
#include "line_edit_focus.h"
#include "listed_loan.h"
#include "named_action.h"
#include "payment_lines_view.h"
#include "payment_list_actions.h"
#include "payment_list_model.h"
#include "reading_notes.h"
#include "regional_wording.h"
#include "save_prompts.h"
#include "spoken_notice.h"
#include "wrapping_button.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// The layout is drawn in twips, 1/1440 inch: 15 to a device-independent pixel, so Qt's own
// scaling keeps it right on any screen.
constexpr int twipsPerPixel = 15;

// The layout is drawn for text of 9 points, the usual size of a desktop's text. A user who has
// asked for larger text gets the whole layout larger by as much, so that the text keeps its size
// rather than being shrunk to fit the drawn places; smaller text keeps the drawn layout.
constexpr qreal drawnForPointSize = 9;

qreal layoutScale(const QFont &font)
{
    // The size asked for, rather than the one the font matched in whole pixels: 14 points is 14/9.
    const qreal pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return std::max<qreal>(1, pointSize / drawnForPointSize);
}

// At a scale of 1 every place is a whole number of pixels, as drawn.
QRect twips(int left, int top, int width, int height, qreal scale)
{
    const auto pixels = [scale](int length) { return int(std::lround(length * scale / twipsPerPixel)); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

template<typename Control>
Control *place(QWidget *window, const char *name, QRect where)
{
    auto *control = new Control(window);
    control->setObjectName(QLatin1StringView(name));
    control->setGeometry(where);
    return control;
}

QComboBox *placeCombo(QWidget *window, const char *name, QRect where, const QStringList &presets)
{
    auto *combo = place<QComboBox>(window, name, where);
    combo->setEditable(true);
    combo->addItems(presets);
    // The field starts empty, with no preset picked.
    combo->setCurrentIndex(-1);
    // What the user types stays exactly as typed: Enter does not add it to the presets, and no
    // completion turns a typed "1" into "10".
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    return combo;
}

QLabel *placeLabel(QWidget *window, const char *name, QRect where, const QString &caption, QWidget *field)
{
    auto *label = place<QLabel>(window, name, where);
    label->setText(caption);
    label->setTextFormat(Qt::PlainText);
    // Screen readers name the field by its label.
    label->setBuddy(field);
    return label;
}

QPushButton *placeButton(QWidget *window, const char *name, QRect where, const QString &caption)
{
    auto *button = place<WrappingButton>(window, name, where);
    button->setText(caption);
    // Neither button answers Enter or Escape in the fields.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QStringList texts(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list << QLatin1StringView(item);
    return list;
}

} // namespace

LoanCalculatorWindow::LoanCalculatorWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLoanCalculator"));
    setWindowTitle(applicationTitle);
    m_usualFont = font();
    m_scale = layoutScale(m_usualFont);
    const auto twips = [this](int left, int top, int width, int height) {
        return ::twips(left, top, width, height, m_scale);
    };
    // Opens at its drawn size, and may be enlarged but not made smaller.
    m_openingSize = twips(0, 0, 8340, 5520).size();
    resize(m_openingSize);
    setMinimumSize(m_openingSize);

    // Created in tab order.
    m_years = placeCombo(this, "cboYears", twips(4440, 1200, 1215, 315),
                         texts({"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    m_amount = place<QLineEdit>(this, "txtLoanAmount", twips(6240, 1200, 1575, 285));
    keepFocusHeard(m_amount);
    m_firstRate = placeCombo(this, "cboFirstRate", twips(4440, 2640, 1215, 315),
                             texts({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    m_lastRate = placeCombo(this, "cboLastRate", twips(4440, 3600, 1215, 315),
                            texts({"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    m_rateStep = placeCombo(this, "cboRateStep", twips(6240, 2640, 1215, 315), texts({"0.1", "0.5", "1.0", "2.0"}));

    m_paymentList = new PaymentListModel(this);
    m_lines = place<PaymentLinesView>(this, "lstpaymentinfo", twips(360, 720, 3855, 3570));
    m_lines->setModel(m_paymentList);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setAccessibleName(QStringLiteral("Monthly payments"));
    // Copy, CSV export and schedules live in the list's context menu and shortcuts, not in new controls.
    addPaymentListActions(m_lines, m_paymentList);
    m_showSchedule = addNamedAction(m_lines, "actShowSchedule", tr("Show Schedule…"), Qt::WidgetShortcut);
    connect(m_showSchedule, &QAction::triggered, this, [this] { openSchedule(m_lines->currentIndex().row()); });
    // Double-click and Enter both activate a line.
    connect(m_lines, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { openSchedule(index.row()); });
    const auto updateShowSchedule = [this] { m_showSchedule->setEnabled(m_lines->currentIndex().isValid()); };
    connect(m_paymentList, &QAbstractItemModel::modelReset, this, updateShowSchedule);
    connect(m_lines->selectionModel(), &QItemSelectionModel::currentChanged, this, updateShowSchedule);
    // What a monthly budget can borrow at these rates, in a window of its own.
    addAffordableAction(m_lines, m_paymentList);
    // Offers at the current line's rate, or the first line's, compared with their costs.
    m_compareOffers = addNamedAction(m_lines, "actCompareOffers", tr("Compare Offers…"), Qt::WidgetShortcut,
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(m_compareOffers, &QAction::triggered, this, [this] {
        const PaymentTable *table = m_paymentList->table();
        if (!table || table->lineCount() == 0)
            return;
        const int current = m_lines->currentIndex().row();
        const std::optional<Loan> loan = loanOfLine(*table, current >= 0 ? current : 0);
        if (!loan) {
            ::showProblem(this, messageOf(LoanSchedule::Problem::TooLarge));
            return;
        }
        emit offersOpened(*loan);
    });
    const auto updateCompareOffers = [this] { m_compareOffers->setEnabled(m_paymentList->rowCount() > 0); };
    connect(m_paymentList, &QAbstractItemModel::modelReset, this, updateCompareOffers);
    updateCompareOffers();

    m_calculate = placeButton(this, "cmdCalculate", twips(600, 4560, 1215, 495), QStringLiteral("Compute Payments"));
    m_exit = placeButton(this, "cmdExit", twips(2640, 4560, 1215, 495), QStringLiteral("Quit"));
    // Under the buttons, across the window: shown only when a press read a field otherwise than
    // its region would.
    m_readingNote = place<QLabel>(this, "lblReadingNote", twips(360, 5085, 7620, 420));
    m_readingNote->setWordWrap(true);
    m_readingNote->setTextFormat(Qt::PlainText);
    m_readingNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_readingNote->setAccessibleName(tr("How the fields were read"));
    m_readingNote->hide();
    m_openingNotePlace = m_readingNote->geometry();

    const QList<QLabel *> labels{
        placeLabel(this, "Label1", twips(4440, 840, 1455, 255), QStringLiteral("Number of Years"), m_years),
        placeLabel(this, "Label2", twips(4440, 2280, 1455, 255), QStringLiteral("First Interest Rate"), m_firstRate),
        placeLabel(this, "Label3", twips(4440, 3240, 1335, 255), QStringLiteral("Last Interest Rate"), m_lastRate),
        placeLabel(this, "Label4", twips(6240, 840, 975, 255), QStringLiteral("Loan Amount"), m_amount),
        placeLabel(this, "Label5", twips(6240, 2280, 1695, 255), QStringLiteral("Interest Rate Step Size"),
                   m_rateStep)};
    // Captions never cut off: the window's font is fitted to the widest of them.
    setFont(fittingFont(font(), 9, [&labels](const QFont &candidate) {
        const QFontMetricsF metrics(candidate);
        qreal widest = 0;
        for (const QLabel *label : labels)
            widest = std::max(widest, metrics.horizontalAdvance(label->text()) / label->contentsRect().width());
        return widest;
    }));
    // The list's font is fitted once it has lines to show (showTable()); until then, the
    // desktop's own.
    QFont linesFont = m_usualFont;
    linesFont.setResolveMask(QFont::AllPropertiesResolved);
    m_lines->setFont(linesFont);

    m_openingLinesPlace = m_lines->geometry();
    for (QWidget *control : std::initializer_list<QWidget *>{m_years, m_amount, m_firstRate, m_lastRate, m_rateStep})
        m_byRightEdge.append({control, control->pos()});
    for (QLabel *label : labels)
        m_byRightEdge.append({label, label->pos()});
    for (QWidget *control : std::initializer_list<QWidget *>{m_calculate, m_exit})
        m_byBottomEdge.append({control, control->pos()});

    QWidget::setTabOrder(m_years, m_amount);
    QWidget::setTabOrder(m_amount, m_firstRate);
    QWidget::setTabOrder(m_firstRate, m_lastRate);
    QWidget::setTabOrder(m_lastRate, m_rateStep);
    QWidget::setTabOrder(m_rateStep, m_lines);
    QWidget::setTabOrder(m_lines, m_calculate);
    QWidget::setTabOrder(m_calculate, m_exit);
    m_years->setFocus();

    connect(m_calculate, &QPushButton::clicked, this, &LoanCalculatorWindow::computePayments);
    for (QComboBox *combo : {m_years, m_firstRate, m_lastRate, m_rateStep})
        connect(combo, &QComboBox::currentTextChanged, this, &LoanCalculatorWindow::markStaleLines);
    connect(m_amount, &QLineEdit::textChanged, this, &LoanCalculatorWindow::markStaleLines);
    // Quit ends the program at once: nothing to ask and nothing to save.
    connect(m_exit, &QPushButton::clicked, qApp, [] { QCoreApplication::exit(0); });

    clearLines();
}

LoanInputs LoanCalculatorWindow::inputs() const
{
    return {m_years->currentText(), m_amount->text(), m_firstRate->currentText(), m_lastRate->currentText(),
            m_rateStep->currentText()};
}

void LoanCalculatorWindow::clearLines()
{
    m_paymentList->clear();
    m_shownInputs.reset();
    markStaleLines();
}

void LoanCalculatorWindow::showTable(PaymentTable table)
{
    // The window opens with no lines in its list, and so without a font fitted to them, which
    // would be a font loaded and not drawn with. The first table's lines are measured in the font
    // fitted to the typical line, as every later table's are.
    if (!m_linesFontFitted) {
        m_linesFontFitted = true;
        fitLinesFont();
    }
    m_paymentList->setTable(std::move(table));
    // Lines wider than the typical one take a smaller font, where it has one to give.
    fitLinesFont();
    m_shownInputs = inputs();
    markStaleLines();
}

// Lines that no longer answer the fields as they stand are marked, until the next press or until
// the fields say again what they said at the last one.
void LoanCalculatorWindow::markStaleLines()
{
    const bool stale = m_shownInputs && inputs() != *m_shownInputs;
    m_lines->setStale(stale ? tr("The inputs have changed since these payments were computed: press Compute Payments "
                                 "to bring them up to date.")
                            : QString());
}

void LoanCalculatorWindow::showProblem(RequestProblem problem)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, messageOf(problem), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Back to the field to mend, its text selected so that typing replaces it.
    QWidget *field = fieldOf(problem);
    field->setFocus(Qt::OtherFocusReason);
    if (auto *combo = qobject_cast<QComboBox *>(field))
        combo->lineEdit()->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
}

QWidget *LoanCalculatorWindow::fieldOf(RequestProblem problem) const
{
    switch (problem) {
    case RequestProblem::FirstRateNotPositive:
    case RequestProblem::FirstRateTooLarge:
        return m_firstRate;
    case RequestProblem::LastRateNotPositive:
    case RequestProblem::LastRateTooLarge:
    // The message asks for a higher ending rate.
    case RequestProblem::RatesNotRising:
        return m_lastRate;
    case RequestProblem::AmountNotANumber:
    case RequestProblem::AmountTooLarge:
    // Only an amount beyond any real loan makes a payment too large to show.
    case RequestProblem::PaymentTooLarge:
        return m_amount;
    case RequestProblem::StepNotPositive:
    case RequestProblem::StepTooLarge:
    case RequestProblem::StepTooSmall:
        return m_rateStep;
    case RequestProblem::YearsNotPositive:
    case RequestProblem::YearsTooMany:
        return m_years;
    }
    Q_UNREACHABLE();
}

void LoanCalculatorWindow::resizeEvent(QResizeEvent *event)
{
    // The minimum size is the opening size, so the window only ever grows from it.
    const QSize grown = size() - m_openingSize;
    m_readingNote->setGeometry(m_openingNotePlace.translated(0, grown.height()).adjusted(0, 0, grown.width(), 0));
    const int linesWidth = m_lines->width();
    m_lines->setGeometry(m_openingLinesPlace.adjusted(0, 0, grown.width(), grown.height()));
    // A wider list has room for a larger font; a taller one changes nothing in a line.
    if (m_lines->width() != linesWidth)
        fitLinesFont();
    for (const Place &place : std::as_const(m_byRightEdge))
        place.control->move(place.topLeft + QPoint(grown.width(), 0));
    for (const Place &place : std::as_const(m_byBottomEdge))
        place.control->move(place.topLeft + QPoint(0, grown.height()));
    QWidget::resizeEvent(event);
}

void LoanCalculatorWindow::changeEvent(QEvent *event)
{
    // The typical line the list's font is fitted to is worded in the window's regional formats.
    if (event->type() == QEvent::LocaleChange)
        fitLinesFont();
    QWidget::changeEvent(event);
}

void LoanCalculatorWindow::fitLinesFont()
{
    // A typical mortgage's line, and the widest lines the list holds, fit the list as wide as it
    // is, beside the vertical scroll bar that a long table brings, so that the payment is never cut
    // off at the end of the line. At the opening size that takes a smaller font than the desktop's;
    // as the window grows the font grows back with it, up to the desktop's own and never beyond.
    // The fitting measures those few lines, never the whole list, so a resize costs the same
    // whatever the list holds.
    if (!m_linesFontFitted)
        return;
    QStringList measured = m_lines->widestLines();
    measured << RegionalWording(locale()).line(12.25f, 2619'5600);
    const int room = std::max(
        1,
        m_lines->width() - 2 * m_lines->frameWidth()
            - m_lines->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_lines->verticalScrollBar()));
    // Smaller than 11 pixels, a line is hard to read: one that does not fit at 11 scrolls sideways
    // instead, and shows whole in its tooltip.
    constexpr int smallestReadablePixels = 11;
    QFont fitted = fittingFont(m_usualFont, smallestReadablePixels, [&](const QFont &candidate) {
        // Measured as the list paints them, margins and all.
        int widest = 0;
        for (const QString &line : std::as_const(measured))
            widest = std::max(widest, m_lines->lineWidth(line, candidate));
        return qreal(widest) / room;
    });
    // Every property is the list's own: one left unset would be taken from the window's font,
    // which is narrowed to fit the captions.
    fitted.setResolveMask(QFont::AllPropertiesResolved);
    m_lines->setFont(fitted);
}

void LoanCalculatorWindow::openSchedule(int row)
{
    const PaymentTable *table = m_paymentList->table();
    if (!table || row < 0 || row >= table->lineCount())
        return;
    // First paid when a loan taken out today usually is; the schedule's window lets that be changed.
    const std::optional<Loan> loan = loanOfLine(*table, row);
    if (!loan) {
        ::showProblem(this, messageOf(LoanSchedule::Problem::TooLarge));
        return;
    }
    const auto schedule = LoanSchedule::amortize(datedAsUsual(*loan, QDate::currentDate()));
    if (const auto *problem = schedule.problem()) {
        ::showProblem(this, messageOf(*problem));
        return;
    }
    emit scheduleOpened(*schedule);
}

// Said at once, before the lines or a message: the person learns why 6,5 listed 6, or why a step of
// 0,25 was refused.
void LoanCalculatorWindow::showReadingNote(const QStringList &notes)
{
    const QString note = notes.join(u' ');
    m_readingNote->setText(note);
    m_readingNote->setVisible(!note.isEmpty());
    m_readingNote->setAccessibleDescription(note);
    if (!note.isEmpty())
        SpokenNotice::say(this, note);
}

void LoanCalculatorWindow::computePayments()
{
    // The user's regional formats are read afresh on every press.
    const QLocale locale = QLocale::system();
    showReadingNote(readingNotes(inputs(), locale));
    runPaymentRequest(*this, locale);
    // The lines go to the list, and so does the focus, so that a screen reader reads the first line
    // at once and the arrows go on from it. A refusal's message box has already put the focus on
    // the field to mend.
    if (m_paymentList->table())
        m_lines->setFocus(Qt::OtherFocusReason);
}
