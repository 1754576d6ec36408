// SPDX-License-Identifier: GPL-3.0-or-later
#include "offers_window.h"

#include "application_title.h"
#include "background_work.h"
#include "context_menu_keys.h"
#include "csv_file.h"
#include "date_field.h"
#include "figures_table.h"
#include "line_edit_focus.h"
#include "loan_words.h"
#include "named_action.h"
#include "offers_model.h"
#include "refusal_label.h"
#include "regional_wording.h"
#include "save_prompts.h"
#include "selected_rows.h"
#include "spoken_notice.h"
#include "work_progress.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A field read as typed, with its name said by a screen reader when it takes the focus.
QLineEdit *field(const char *objectName, const QString &accessibleName, const QString &text = {})
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(QLatin1StringView(objectName));
    edit->setAccessibleName(accessibleName);
    keepFocusHeard(edit);
    return edit;
}

void name(DateField *date, const char *objectName, const QString &accessibleName)
{
    date->setObjectName(QLatin1StringView(objectName));
    date->setAccessibleName(accessibleName);
    date->setCalendarPopup(true);
}

// A caption whose mnemonic moves the focus to its field, and which names the field.
QLabel *caption(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// The years of a loan as a field holds them: whole years as a count, a term with months over as
// the decimal of years it is, which the field then refuses in words.
QString yearsTextOf(PaymentCount payments, const QLocale &locale)
{
    return payments % 12 == 0 ? locale.toString(payments / 12) : locale.toString(double(payments) / 12, 'g', 8);
}

} // namespace

OffersWindow::OffersWindow(const Loan &seed, const QLocale &locale, QWidget *parent, QDate today)
    : QWidget(parent, Qt::Window)
    , m_locale(locale)
    , m_name(field("txtOfferName", tr("Offer name")))
    , m_amount(field("txtOfferAmount", tr("Amount")))
    , m_rate(field("txtOfferRate", tr("Annual rate (%)")))
    , m_years(field("txtOfferYears", tr("Years")))
    , m_points(field("txtOfferPoints", tr("Points (% of the amount)")))
    , m_fees(field("txtOfferFees", tr("Fees")))
    , m_otherCosts(field("txtOfferOtherCosts", tr("Other closing costs")))
    , m_add(new QPushButton(tr("&Add Offer")))
    , m_remove(new QPushButton(tr("Remo&ve Offer")))
    , m_offerProblem(refusalLabel("lblOfferProblem"))
    , m_closing(new DateField(locale))
    , m_firstPayment(new DateField(locale))
    , m_keepYears(field("txtKeepYears", tr("Keep the loan for (years)"), locale.toString(5)))
    , m_aprMethod(new QComboBox)
    , m_closingProblem(refusalLabel("lblClosingProblem"))
    , m_keepYearsProblem(refusalLabel("lblKeepYearsProblem"))
    , m_refinance(new QCheckBox(tr("Compare &with my current loan")))
    , m_currentLoan(new QWidget)
    , m_currentBalance(field("txtCurrentBalance", tr("Current balance")))
    , m_currentRate(field("txtCurrentRate", tr("Current rate (%)")))
    , m_currentPaymentsLeft(field("txtCurrentPaymentsLeft", tr("Payments left")))
    , m_currentLoanProblem(refusalLabel("lblCurrentLoanProblem"))
    , m_table(new QTableView)
    , m_model(new OffersModel(locale, this))
    , m_note(new QLabel)
{
    setObjectName(QStringLiteral("frmOffers"));
    setWindowTitle(tr("Compare Offers"));
    setAttribute(Qt::WA_DeleteOnClose);
    setLocale(locale);

    // The offer being edited: offers are paid monthly, over the seed's term, their interest
    // rounded as the seed's is.
    const RegionalWording wording(locale);
    m_amount->setText(wording.numberText(seed.amount));
    m_rate->setText(wording.exactRateText(seed.annualRate));
    m_years->setText(yearsTextOf(seed.withPeriod(PaymentPeriod::Monthly).payments, locale));
    m_interestRounding = seed.interestRounding;
    m_add->setObjectName(QStringLiteral("cmdAddOffer"));
    m_remove->setObjectName(QStringLiteral("cmdRemoveOffer"));
    m_add->setAutoDefault(false);
    m_remove->setAutoDefault(false);
    auto *offerBox = new QGroupBox(tr("Offer"));
    auto *offerFields = new QGridLayout(offerBox);
    const std::pair<QString, QLineEdit *> offerCaptions[] = {{tr("&Name"), m_name},
                                                             {tr("A&mount"), m_amount},
                                                             {tr("Ra&te (%)"), m_rate},
                                                             {tr("&Years"), m_years},
                                                             {tr("&Points (%)"), m_points},
                                                             {tr("&Fees"), m_fees},
                                                             {tr("&Other closing costs"), m_otherCosts}};
    // Each field holds a large amount whole, in the window's font.
    const int fieldWidth = fontMetrics().horizontalAdvance(wording.moneyText(Cents(99'999'999'99))) + 16;
    int place = 0;
    for (const auto &[text, edit] : offerCaptions) {
        edit->setMinimumWidth(fieldWidth);
        offerFields->addWidget(caption(text, edit), place / 4 * 2, place % 4);
        offerFields->addWidget(edit, place / 4 * 2 + 1, place % 4);
        ++place;
    }
    auto *offerButtons = new QHBoxLayout;
    offerButtons->addWidget(m_add);
    offerButtons->addWidget(m_remove);
    offerButtons->addStretch();
    offerFields->addLayout(offerButtons, 4, 0, 1, 4);
    offerFields->addWidget(m_offerProblem, 5, 0, 1, 4);

    // What all the offers share.
    name(m_closing, "dteClosing", tr("Closing date"));
    name(m_firstPayment, "dteOfferFirstPayment", tr("First payment"));
    m_closing->setDate(today);
    m_firstPayment->setDate(seed.isDated() ? seed.firstPayment : defaultFirstPayment(today));
    m_firstPaymentFollows = !seed.isDated();
    m_aprMethod->setObjectName(QStringLiteral("cboAprMethod"));
    m_aprMethod->setAccessibleName(tr("APR method"));
    for (const AprMethod method : {AprMethod::UnitedStates, AprMethod::EuropeanUnion})
        m_aprMethod->addItem(nameOf(method), int(method));
    m_aprMethod->setCurrentIndex(m_aprMethod->findData(int(defaultAprMethod(locale))));
    auto *sharedBox = new QGroupBox(tr("All offers"));
    auto *shared = new QGridLayout(sharedBox);
    // Two by two, so that the offer's own fields keep the room they need beside them.
    shared->addWidget(caption(tr("Closin&g"), m_closing), 0, 0);
    shared->addWidget(m_closing, 1, 0);
    shared->addWidget(caption(tr("F&irst payment"), m_firstPayment), 0, 1);
    shared->addWidget(m_firstPayment, 1, 1);
    shared->addWidget(m_closingProblem, 2, 0, 1, 2);
    shared->addWidget(caption(tr("&Keep the loan for (years)"), m_keepYears), 3, 0);
    shared->addWidget(m_keepYears, 4, 0);
    shared->addWidget(caption(tr("AP&R"), m_aprMethod), 3, 1);
    shared->addWidget(m_aprMethod, 4, 1);
    shared->addWidget(m_keepYearsProblem, 5, 0, 1, 2);

    // The current loan, for a refinance.
    m_refinance->setObjectName(QStringLiteral("chkRefinance"));
    auto *current = new QGridLayout(m_currentLoan);
    current->setContentsMargins(0, 0, 0, 0);
    current->addWidget(caption(tr("&Balance"), m_currentBalance), 0, 0);
    current->addWidget(m_currentBalance, 1, 0);
    current->addWidget(caption(tr("C&urrent rate (%)"), m_currentRate), 0, 1);
    current->addWidget(m_currentRate, 1, 1);
    current->addWidget(caption(tr("Payment&s left"), m_currentPaymentsLeft), 0, 2);
    current->addWidget(m_currentPaymentsLeft, 1, 2);
    current->addWidget(m_currentLoanProblem, 2, 0, 1, 3);
    m_currentLoan->hide();

    // The offers side by side.
    m_table->setObjectName(QStringLiteral("tblOffers"));
    m_table->setAccessibleName(tr("Offers"));
    setUpFiguresTable(m_table, QAbstractItemView::ExtendedSelection);
    m_table->setModel(m_model);
    QFont cheapest = m_table->font();
    cheapest.setBold(true);
    m_model->setCheapestFont(cheapest);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *tableCaption = caption(tr("Off&ers"), m_table);

    m_note->setObjectName(QStringLiteral("lblOffersNote"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setAccessibleName(tr("About the offers"));
    m_note->hide();

    // Copy, Copy All and Export CSV, as the other lists; Close.
    QAction *copy = addNamedAction(m_table, "actOffersCopy", tr("&Copy"), Qt::WidgetShortcut, QKeySequence::Copy);
    QAction *copyAll = addNamedAction(this, "actOffersCopyAll", tr("Copy A&ll"), Qt::WindowShortcut);
    QAction *exportCsv = addNamedAction(this, "actOffersExportCsv", tr("E&xport CSV…"), Qt::WindowShortcut);
    QAction *close = addNamedAction(this, "actOffersClose", tr("Close"), Qt::WindowShortcut);
    close->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close) << QKeySequence(Qt::Key_Escape));
    connect(copy, &QAction::triggered, this, [this] {
        if (const QString text = selectedRowsText(); !text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
    connect(copyAll, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(allRowsText()); });
    connect(exportCsv, &QAction::triggered, this, &OffersWindow::askAndExportCsv);
    connect(close, &QAction::triggered, this, &QWidget::close);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_table->addActions({copy, copyAll, exportCsv});
    addContextMenuKeys(m_table);
    auto *buttons = new QHBoxLayout;
    for (QAction *action : {copy, copyAll, exportCsv})
        buttons->addWidget(buttonFor(action));
    buttons->addStretch();
    auto *closeButton = new QPushButton(tr("Close"));
    closeButton->setObjectName(QStringLiteral("cmdOffersClose"));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(closeButton);

    auto *top = new QHBoxLayout;
    top->addWidget(offerBox, 3);
    auto *right = new QVBoxLayout;
    right->addWidget(sharedBox);
    right->addWidget(m_refinance);
    right->addWidget(m_currentLoan);
    right->addStretch();
    top->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tableCaption);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_note);
    layout->addLayout(buttons);

    // Enter in an offer's field changes the selected offer; in the others, works them all out.
    for (QLineEdit *edit : {m_name, m_amount, m_rate, m_years, m_points, m_fees, m_otherCosts})
        connect(edit, &QLineEdit::returnPressed, this, &OffersWindow::updateSelectedOffer);
    for (QLineEdit *edit : {m_keepYears, m_currentBalance, m_currentRate, m_currentPaymentsLeft})
        connect(edit, &QLineEdit::returnPressed, this, &OffersWindow::compare);
    connect(m_add, &QPushButton::clicked, this, &OffersWindow::addOffer);
    connect(m_remove, &QPushButton::clicked, this, &OffersWindow::removeOffer);
    connect(m_closing, &QDateEdit::dateChanged, this, [this](QDate closing) {
        if (m_firstPaymentFollows) {
            m_loading = true;
            m_firstPayment->setDate(defaultFirstPayment(closing));
            m_loading = false;
        }
        compare();
    });
    connect(m_firstPayment, &QDateEdit::dateChanged, this, [this] {
        if (m_loading)
            return;
        m_firstPaymentFollows = false;
        compare();
    });
    connect(m_aprMethod, &QComboBox::currentIndexChanged, this, &OffersWindow::compare);
    connect(m_refinance, &QCheckBox::toggled, this, [this](bool refinancing) {
        m_currentLoan->setVisible(refinancing);
        if (refinancing)
            m_currentBalance->setFocus();
        compare();
    });
    connect(m_table, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { openRowSchedule(index.row()); });

    QWidget *const tabOrder[] = {m_name,
                                 m_amount,
                                 m_rate,
                                 m_years,
                                 m_points,
                                 m_fees,
                                 m_otherCosts,
                                 m_add,
                                 m_remove,
                                 m_closing,
                                 m_firstPayment,
                                 m_keepYears,
                                 m_aprMethod,
                                 m_refinance,
                                 m_currentBalance,
                                 m_currentRate,
                                 m_currentPaymentsLeft,
                                 m_table};
    for (std::size_t next = 1; next < std::size(tabOrder); ++next)
        QWidget::setTabOrder(tabOrder[next - 1], tabOrder[next]);

    // The seeded offer is the first row, selected.
    m_offers.push_back(typedOffer());
    m_selected = 0;
    compare();
    if (seed.period != PaymentPeriod::Monthly)
        say(tr("Offers are compared paid monthly; the loan they start from is paid %1.")
                .arg(periodName(seed.period).toLower()));
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &OffersWindow::followSelection);
    // As wide as the whole table where the screen has room: its columns are what is compared.
    const QMargins margins = layout->contentsMargins();
    const int tableWidth = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth()
        + m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    const QRect available = (parent ? parent->screen() : screen())->availableGeometry();
    const int width = std::min(tableWidth + margins.left() + margins.right(), available.width() * 9 / 10);
    resize(QSize(width, sizeHint().height() + 8 * m_table->verticalHeader()->defaultSectionSize())
               .expandedTo(sizeHint())
               .boundedTo(available.size() * 9 / 10));
}

OfferTexts OffersWindow::typedOffer() const
{
    return OfferTexts{m_name->text(),   m_amount->text(), m_rate->text(),      m_years->text(),
                      m_points->text(), m_fees->text(),   m_otherCosts->text()};
}

int OffersWindow::rowOf(std::size_t offer) const
{
    return int(offer) + (m_refinance->isChecked() ? 1 : 0);
}

std::optional<std::size_t> OffersWindow::offerAt(int row) const
{
    const int offer = row - (m_refinance->isChecked() ? 1 : 0);
    if (row < 0 || offer < 0 || std::size_t(offer) >= m_offers.size())
        return std::nullopt;
    return std::size_t(offer);
}

ComparisonTexts OffersWindow::comparisonTexts() const
{
    ComparisonTexts texts;
    texts.closing = m_closing->date();
    texts.firstPayment = m_firstPayment->date();
    texts.keepYears = m_keepYears->text();
    texts.aprMethod = AprMethod(m_aprMethod->currentData().toInt());
    texts.interestRounding = m_interestRounding;
    if (m_refinance->isChecked())
        texts.currentLoan =
            CurrentLoanTexts{m_currentBalance->text(), m_currentRate->text(), m_currentPaymentsLeft->text()};
    texts.offers = m_offers;
    return texts;
}

void OffersWindow::compare()
{
    ComparisonTexts texts = comparisonTexts();
    const Outcome<qint32, Refusal> keep = readKeepMonths(texts.keepYears, m_locale);
    Comparison comparison = compareOffers(texts, m_locale);
    m_model->show(std::move(comparison), std::move(texts), keep ? std::optional<qint32>(*keep) : std::nullopt);
    // A refused row says why across its figures.
    m_table->clearSpans();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->row(row).figures)
            m_table->setSpan(row, OffersModel::firstFigureColumn, 1,
                             OffersModel::ColumnCount - OffersModel::firstFigureColumn);
    }
    selectOffer(m_selected);
    m_remove->setEnabled(!m_offers.empty());
    showRefusals();
}

void OffersWindow::showRefusals()
{
    const Comparison &comparison = m_model->comparison();
    QString closing, keep;
    for (const Refusal &refusal : comparison.sharedRefusals) {
        (refusal.field == OfferField::KeepYears ? keep : closing) = messageOf(refusal, m_locale);
    }
    showRefusal(m_closingProblem, closing, m_closing);
    showRefusal(m_keepYearsProblem, keep, m_keepYears);

    // The current loan's own refusal beside its fields; a shared one is said beside its field.
    QString current;
    QWidget *currentField = nullptr;
    if (m_refinance->isChecked() && comparison.sharedRefusals.empty() && !m_model->row(0).figures) {
        const Refusal &refusal = *m_model->row(0).figures.problem();
        current = rowMessageOf(refusal, m_locale);
        currentField = refusal.field == OfferField::CurrentRate ? m_currentRate
            : refusal.field == OfferField::CurrentPaymentsLeft  ? static_cast<QWidget *>(m_currentPaymentsLeft)
                                                                : m_currentBalance;
    }
    showRefusal(m_currentLoanProblem, current, currentField);

    // The selected offer's refusal beside its fields.
    QString offer;
    QWidget *offerField = nullptr;
    if (m_selected && comparison.sharedRefusals.empty()) {
        const OfferRow &row = m_model->row(rowOf(*m_selected));
        if (!row.figures) {
            const Refusal &refusal = *row.figures.problem();
            offer = rowMessageOf(refusal, m_locale);
            switch (refusal.field) {
            case OfferField::Amount:
                offerField = m_amount;
                break;
            case OfferField::Rate:
                offerField = m_rate;
                break;
            case OfferField::Years:
                offerField = m_years;
                break;
            case OfferField::Points:
                offerField = m_points;
                break;
            case OfferField::Fees:
                offerField = m_fees;
                break;
            case OfferField::OtherCosts:
                offerField = m_otherCosts;
                break;
            default:
                offerField = m_amount;
                break;
            }
        }
    }
    showRefusal(m_offerProblem, offer, offerField);
}

void OffersWindow::selectOffer(std::optional<std::size_t> offer)
{
    m_selected = offer;
    if (!offer || *offer >= m_offers.size()) {
        m_selected.reset();
        return;
    }
    m_loading = true;
    const QModelIndex index = m_model->index(rowOf(*offer), 0);
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_loading = false;
}

void OffersWindow::followSelection()
{
    if (m_loading)
        return;
    const std::optional<std::size_t> offer = offerAt(m_table->currentIndex().row());
    m_selected = offer;
    if (offer)
        loadOffer(*offer);
    showRefusals();
}

void OffersWindow::loadOffer(std::size_t offer)
{
    const OfferTexts &texts = m_offers[offer];
    m_name->setText(texts.name);
    m_amount->setText(texts.amount);
    m_rate->setText(texts.rate);
    m_years->setText(texts.years);
    m_points->setText(texts.points);
    m_fees->setText(texts.fees);
    m_otherCosts->setText(texts.otherCosts);
}

void OffersWindow::addOffer()
{
    OfferTexts offer = typedOffer();
    // A refinance's new offer borrows the balance unless another amount is typed.
    if (offer.amount.trimmed().isEmpty() && m_refinance->isChecked())
        offer.amount = m_currentBalance->text();
    m_offers.push_back(offer);
    m_selected = m_offers.size() - 1;
    loadOffer(*m_selected);
    compare();
    say(tr("Added %1.").arg(m_model->row(rowOf(*m_selected)).name));
}

void OffersWindow::removeOffer()
{
    if (!m_selected) {
        say(tr("Select an offer to remove: the current loan goes when its box is unticked."));
        return;
    }
    const QString name = m_model->row(rowOf(*m_selected)).name;
    m_offers.erase(m_offers.begin() + std::ptrdiff_t(*m_selected));
    if (m_offers.empty())
        m_selected.reset();
    else
        m_selected = std::min(*m_selected, m_offers.size() - 1);
    if (m_selected)
        loadOffer(*m_selected);
    compare();
    say(tr("Removed %1.").arg(name));
}

void OffersWindow::updateSelectedOffer()
{
    // With no offer selected, the fields make a new one rather than being lost.
    if (!m_selected) {
        addOffer();
        return;
    }
    m_offers[*m_selected] = typedOffer();
    compare();
}

void OffersWindow::openRowSchedule(int row)
{
    const OfferRow &shown = m_model->row(row);
    if (!shown.figures) {
        say(tr("%1 has no schedule: %2").arg(shown.name, m_model->refusalText(row)));
        return;
    }
    emit scheduleRequested(*shown.figures->schedule);
}

// Said on screen under the table, and to a screen reader at once.
void OffersWindow::say(const QString &words)
{
    m_note->setText(words);
    m_note->setVisible(!words.isEmpty());
    if (!words.isEmpty())
        SpokenNotice::say(this, words);
}

QString OffersWindow::rowText(int row) const
{
    QStringList cells;
    for (int column = 0; column < OffersModel::ColumnCount; ++column)
        cells << m_model->text(row, column);
    return cells.join(u'\t');
}

QString OffersWindow::selectedRowsText() const
{
    QStringList lines;
    for (const RowRun &run : selectedRowRuns(*m_table->selectionModel())) {
        for (int row = run.first; row <= run.last; ++row)
            lines << rowText(row);
    }
    return lines.join(u'\n');
}

QString OffersWindow::allRowsText() const
{
    QStringList titles;
    for (int column = 0; column < OffersModel::ColumnCount; ++column)
        titles << m_model->title(column);
    QStringList lines{titles.join(u'\t')};
    for (int row = 0; row < m_model->rowCount(); ++row)
        lines << rowText(row);
    return lines.join(u'\n');
}

namespace {

// The comparison as a CSV file holds it: plain numbers in the form's decimal point.
struct CsvRows
{
    QStringList header;
    QList<QStringList> records;
};

CsvRows csvRowsOf(const OffersModel &model, CsvForm form)
{
    CsvRows rows;
    for (int column = 0; column < OffersModel::ColumnCount; ++column)
        rows.header << model.title(column);
    const auto isNumber = [](int column) {
        return column != OffersModel::Name && column != OffersModel::BreakEven
            && column != OffersModel::BreakEvenWithBalance;
    };
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList record;
        for (int column = 0; column < OffersModel::ColumnCount; ++column) {
            const QString plain = model.plainText(row, column);
            record << (isNumber(column) && model.row(row).figures ? form.number(plain) : plain);
        }
        rows.records << record;
    }
    return rows;
}

Outcome<Done, SaveFailure> writeRows(const CsvRows &rows, const QString &path, CsvForm form, WorkProgress &progress)
{
    return writeCsvFile(
        path, rows.header, rows.records.size(), [&rows](qsizetype row) { return rows.records[row]; }, form.separator,
        progress);
}

} // namespace

Outcome<Done, SaveFailure> OffersWindow::exportCsv(const QString &path, CsvForm form) const
{
    WorkProgress progress;
    return writeRows(csvRowsOf(*m_model, form), path, form, progress);
}

void OffersWindow::askAndExportCsv()
{
    const CsvSaveChoice choice = askCsvSavePath(this, tr("Export CSV"), QStringLiteral("offers.csv"), m_locale);
    if (choice.path.isEmpty())
        return;
    // The texts are taken here, on the window's thread; the file is written on its own.
    runInBackground(
        this, tr("Exporting CSV…"),
        [rows = csvRowsOf(*m_model, choice.form), choice](WorkProgress &progress) {
            return writeRows(rows, choice.path, choice.form, progress);
        },
        [this](const Outcome<Done, SaveFailure> &saved) {
            if (const SaveFailure *failure = saved.problem())
                showProblem(this, messageOf(*failure));
        });
}
