// SPDX-License-Identifier: GPL-3.0-or-later
#include "apr_method.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

QString nameOf(AprMethod method)
{
    switch (method) {
    case AprMethod::UnitedStates:
        return QCoreApplication::translate("Offers", "Annual percentage rate (United States)");
    case AprMethod::EuropeanUnion:
        return QCoreApplication::translate("Offers", "APRC (European Union)");
    }
    Q_UNREACHABLE();
}

int decimalsOf(AprMethod method)
{
    switch (method) {
    case AprMethod::UnitedStates:
        return 3;
    case AprMethod::EuropeanUnion:
        return 1;
    }
    Q_UNREACHABLE();
}

AprMethod defaultAprMethod(const QLocale &locale)
{
    // The 27 members of the European Union, with their outermost regions that Qt names on their own
    // (the Canary Islands, Ceuta and Melilla, the French overseas regions, Saint Martin) and the Åland
    // Islands; Iceland, Liechtenstein and Norway, the rest of the EEA; the United Kingdom; and the
    // two regions of English for Europe and for the Union as a whole.
    static constexpr std::array territories{
        QLocale::Austria,         QLocale::Belgium,       QLocale::Bulgaria,    QLocale::Croatia,
        QLocale::Cyprus,          QLocale::Czechia,       QLocale::Denmark,     QLocale::Estonia,
        QLocale::Finland,         QLocale::France,        QLocale::Germany,     QLocale::Greece,
        QLocale::Hungary,         QLocale::Ireland,       QLocale::Italy,       QLocale::Latvia,
        QLocale::Lithuania,       QLocale::Luxembourg,    QLocale::Malta,       QLocale::Netherlands,
        QLocale::Poland,          QLocale::Portugal,      QLocale::Romania,     QLocale::Slovakia,
        QLocale::Slovenia,        QLocale::Spain,         QLocale::Sweden,      QLocale::CanaryIslands,
        QLocale::CeutaAndMelilla, QLocale::FrenchGuiana,  QLocale::Guadeloupe,  QLocale::Martinique,
        QLocale::Mayotte,         QLocale::Reunion,       QLocale::SaintMartin, QLocale::AlandIslands,
        QLocale::Iceland,         QLocale::Liechtenstein, QLocale::Norway,      QLocale::UnitedKingdom,
        QLocale::Europe,          QLocale::EuropeanUnion,
    };
    const QLocale::Territory territory = locale.territory();
    return std::find(territories.begin(), territories.end(), territory) != territories.end() ? AprMethod::EuropeanUnion
                                                                                             : AprMethod::UnitedStates;
}
