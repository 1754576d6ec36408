// SPDX-License-Identifier: GPL-3.0-or-later
#include "other_terms_table.h"

#include "figures_table.h"
#include "loan_schedule.h"
#include "loan_words.h"
#include "payment_dates.h"
#include "regional_wording.h"
#include "spoken_notice.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QTableView>

OtherTermsModel::OtherTermsModel(std::vector<TermFigures> rows, const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(std::move(rows))
    , m_locale(locale)
    , m_wording(locale)
{
}

int OtherTermsModel::rowCount(const QModelIndex &parent) const
{
    // The own term and five others at most.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int OtherTermsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int OtherTermsModel::ownRow() const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].own)
            return int(row);
    }
    return -1;
}

void OtherTermsModel::setFirstPayment(QDate firstPayment)
{
    Q_ASSERT(firstPayment.isValid());
    if (m_rows.empty())
        return;
    // Only the dates move: the figures of each term stay as they were worked out.
    for (TermFigures &figures : m_rows)
        figures.lastPayment = paymentDate(figures.period, firstPayment, figures.lastPaymentNumber);
    emit dataChanged(index(0, LastPaymentColumn), index(rowCount() - 1, LastPaymentColumn));
}

void OtherTermsModel::setRows(std::vector<TermFigures> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString OtherTermsModel::cell(const TermFigures &figures, int column) const
{
    switch (column) {
    case YearsColumn: {
        // The list's terms are whole years; a schedule of some months more is given in fractions.
        // Of another period, the term's payments come to as many months as the monthly term's.
        const int months = monthsOf(figures.months, figures.period);
        const QString years = months % 12 == 0 ? m_locale.toString(months / 12)
                                               : m_locale.toString(months / 12.0, 'f', months % 6 == 0 ? 1 : 2);
        // In words, so that a screen reader says it with the row.
        return figures.own ? tr("%1 (this loan)").arg(years) : years;
    }
    case PaymentColumn:
        return m_wording.moneyText(figures.payment);
    case InterestColumn:
        return m_wording.moneyText(figures.totalInterest);
    case LastPaymentColumn:
        return monthAndYear(figures.lastPayment, m_locale);
    default:
        return {};
    }
}

QVariant OtherTermsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TermFigures &figures = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return cell(figures, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (index.column() == LastPaymentColumn ? Qt::AlignLeft : Qt::AlignRight));
    case Qt::FontRole:
        if (figures.own) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant OtherTermsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case YearsColumn:
        return tr("Years");
    case PaymentColumn:
        return tr("Payment");
    case InterestColumn:
        return tr("Total interest");
    case LastPaymentColumn:
        return tr("Last payment");
    default:
        return {};
    }
}

namespace {

// A table exactly as large as its rows and headers, and never smaller: its few rows are shown
// whole, whatever else wants the room beside it, such as a note of the payoff goal, which wraps
// instead. Qt's own measure of a table keeps room for scroll bars that were not yet hidden when the
// window was first laid out, an empty strip beside and below the rows.
class TermsView : public QTableView
{
public:
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return {horizontalHeader()->length() + frame,
                horizontalHeader()->sizeHint().height() + verticalHeader()->length() + frame};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

OtherTermsTable::OtherTermsTable(const LoanSchedule &loan, const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_model(new OtherTermsModel(otherTerms(loan), locale, this))
    , m_view(new TermsView)
    , m_note(new QLabel)
    , m_fixedRateNote(new QLabel(tr("These terms are at the loan's fixed rate: the rate changes are left out.")))
{
    m_view->setObjectName(QStringLiteral("tblOtherTerms"));
    m_view->setAccessibleName(tr("Other terms"));
    setUpFiguresTable(m_view, QAbstractItemView::SingleSelection);
    m_view->setModel(m_model);
    // Fitted to the texts when they change, rather than measured again at every layout.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->resizeColumnsToContents();
    // As large as its few rows, no larger and no smaller: on a small screen the inputs round it
    // scroll instead.
    m_view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_view->installEventFilter(this);
    // The loan's own term is where the keyboard starts, not selected, so that it shows as the
    // loan's own rather than as a choice.
    m_view->selectionModel()->setCurrentIndex(m_model->index(std::max(m_model->ownRow(), 0), 0),
                                              QItemSelectionModel::NoUpdate);

    auto *caption = new QLabel(tr("&Other terms"));
    caption->setObjectName(QStringLiteral("lblOtherTerms"));
    caption->setBuddy(m_view);
    m_note->setObjectName(QStringLiteral("lblOtherTermsNote"));
    m_note->setTextFormat(Qt::PlainText);
    // Beside the caption, so that the note moves nothing when it shows; it never widens the window.
    m_note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto *captionLine = new QHBoxLayout;
    captionLine->addWidget(caption);
    captionLine->addWidget(m_note, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(captionLine);
    layout->addWidget(m_view, 0, Qt::AlignLeft | Qt::AlignTop);
    m_fixedRateNote->setObjectName(QStringLiteral("lblOtherTermsFixedRate"));
    m_fixedRateNote->setTextFormat(Qt::PlainText);
    m_fixedRateNote->setWordWrap(true);
    // As wide as the table, which it never widens.
    m_fixedRateNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_fixedRateNote->hide();
    layout->addWidget(m_fixedRateNote);
    layout->addStretch();

    // Its size follows its columns, which follow the dates and the font.
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, m_view, [this] { m_view->updateGeometry(); });
    connect(m_view, &QAbstractItemView::doubleClicked, this, &OtherTermsTable::open);
    // The note answers the row it was said on.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, m_note, &QLabel::clear);
}

QString OtherTermsTable::note() const
{
    return m_note->text();
}

void OtherTermsTable::setFirstPayment(QDate firstPayment)
{
    m_model->setFirstPayment(firstPayment);
    m_view->resizeColumnsToContents();
}

void OtherTermsTable::setLoan(const LoanSchedule &loan)
{
    m_model->setRows(otherTerms(loan));
    m_view->resizeColumnsToContents();
    m_view->updateGeometry();
    m_view->selectionModel()->setCurrentIndex(m_model->index(std::max(m_model->ownRow(), 0), 0),
                                              QItemSelectionModel::NoUpdate);
}

void OtherTermsTable::showFixedRateNote(bool shown)
{
    m_fixedRateNote->setVisible(shown);
    m_view->setAccessibleDescription(shown ? m_fixedRateNote->text() : QString());
}

bool OtherTermsTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        m_view->resizeColumnsToContents();
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            open(m_view->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OtherTermsTable::open(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const TermFigures &figures = m_model->figures(index.row());
    if (!figures.own) {
        emit termOpened(figures.months);
        return;
    }
    // The loan's own term is the schedule already in this window: the focus stays, and says so.
    m_note->setText(tr("This is the loan shown in this window."));
    SpokenNotice::say(this, m_note->text());
}
