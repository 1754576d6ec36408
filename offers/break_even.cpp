// SPDX-License-Identifier: GPL-3.0-or-later
#include "break_even.h"

#include "loan_words.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Sums of two schedules' cents and their differences, which 64 bits may not hold.
__extension__ using WideInt = __int128;

// How the comparison starts: at once, when the offer costs no more at closing; otherwise the extra
// cost to pay back, and the months within which it must be.
struct Start
{
    bool atOnce = false;
    WideInt extraCost = 0;
    qint32 horizon = 0;
};

Start startOf(const OfferFigures &base, const OfferFigures &offer)
{
    const WideInt extraCost = WideInt(offer.paidAtClosing.count) - base.paidAtClosing.count;
    return Start{extraCost <= 0, extraCost, std::max<qint32>(base.loan.payments, offer.loan.payments)};
}

BreakEven inMonths(const OfferFigures &offer, qint64 months)
{
    return BreakEven{BreakEven::Kind::InMonths, qint32(months), offer.loan.paymentDate(months)};
}

// A schedule's payment and balance of month `index` (from 0); nothing is paid or owed after it ends.
ScheduleFigures monthOf(const LoanSchedule &schedule, qint32 index)
{
    const std::vector<ScheduleFigures> &months = schedule.months();
    return std::size_t(index) < months.size() ? months[std::size_t(index)] : ScheduleFigures{};
}

} // namespace

BreakEven plainBreakEven(const OfferFigures &base, const OfferFigures &offer)
{
    const Start start = startOf(base, offer);
    if (start.atOnce)
        return BreakEven{BreakEven::Kind::AtOnce, 0, {}};
    const WideInt saving = WideInt(base.monthlyPayment.count) - offer.monthlyPayment.count;
    if (saving <= 0)
        return BreakEven{BreakEven::Kind::Never, 0, {}};
    // The least m with m × saving ≥ extra cost.
    const WideInt months = (start.extraCost + saving - 1) / saving;
    if (months > start.horizon)
        return BreakEven{BreakEven::Kind::Never, 0, {}};
    return inMonths(offer, qint64(months));
}

BreakEven breakEvenWithBalance(const OfferFigures &base, const OfferFigures &offer)
{
    const Start start = startOf(base, offer);
    if (start.atOnce)
        return BreakEven{BreakEven::Kind::AtOnce, 0, {}};
    WideInt saved = 0;
    for (qint32 month = 0; month < start.horizon; ++month) {
        const ScheduleFigures baseMonth = monthOf(*base.schedule, month);
        const ScheduleFigures offerMonth = monthOf(*offer.schedule, month);
        saved += WideInt(baseMonth.payment.count) - offerMonth.payment.count;
        if (saved + baseMonth.balance.count - offerMonth.balance.count >= start.extraCost)
            return inMonths(offer, month + 1);
    }
    return BreakEven{BreakEven::Kind::Never, 0, {}};
}

QString wordsOf(const BreakEven &breakEven, const QLocale &locale)
{
    switch (breakEven.kind) {
    case BreakEven::Kind::Base:
        return QCoreApplication::translate("Offers", "base of comparison");
    case BreakEven::Kind::NoBase:
        return QCoreApplication::translate("Offers", "not known: the first row has no figures");
    case BreakEven::Kind::AtOnce:
        return QCoreApplication::translate("Offers", "at once");
    case BreakEven::Kind::InMonths:
        return QCoreApplication::translate("Offers", "%1 (%2)")
            .arg(paymentsInWords(breakEven.months, PaymentPeriod::Monthly, locale),
                 monthAndYear(breakEven.date, locale));
    case BreakEven::Kind::Never:
        return QCoreApplication::translate("Offers", "never");
    }
    Q_UNREACHABLE();
}
