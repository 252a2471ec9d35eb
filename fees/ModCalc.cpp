#include "ModCalc.h"

#include "AppError.h"
#include "Cashflow.h"
#include "DayNumber.h"
#include "IFee.h"
#include "ModMain.h"

namespace ModCalc {

namespace {

constexpr std::int64_t MonthsOfTheCalendar = std::int64_t{12} * 10000;

[[noreturn]] void raiseInvalidArgument()
{
    throw AppError(5, QString(), QStringLiteral("Invalid procedure call or argument"));
}

double shifted(double d, std::int64_t days)
{
    const double result = d + static_cast<double>(days);
    if (!DayNumber::InRange(result))
        raiseInvalidArgument();
    return result;
}

double shiftedByMonths(double d, std::int64_t months)
{
    // No date of the calendar lies this many months away within the years the program takes.
    if (months > MonthsOfTheCalendar || months < -MonthsOfTheCalendar)
        raiseInvalidArgument();
    const QDateTime moved = DayNumber::ToDateTime(d).addMonths(static_cast<int>(months));
    if (!moved.isValid() || moved.date().year() > 9999)
        raiseInvalidArgument();
    return DayNumber::FromDateTime(moved);
}

}

void CalculateCashflows(IFee& fee)
{
    const PaymentFrequencies frequency = fee.PaymentFrequency();
    const std::int32_t num = fee.Num();
    if (num < 1)
        throw AppError(777, QString(), ModMain::NumMustBePositiveText(frequency));
    const double start = fee.PaymentStartDate();
    const double end = fee.PaymentEndDate();
    CashflowList schedule;
    double due = start;
    for (std::int32_t k = 1;; ++k) {
        if (static_cast<int>(schedule.size()) == MaxInstalments)
            throw AppError(777, QString(),
                           QStringLiteral("A schedule cannot have more than %1 instalments").arg(MaxInstalments));
        auto cashflow = std::make_unique<Cashflow>();
        cashflow->setStartDate(due);
        cashflow->setAmount(fee.PaymentAmount());
        schedule.push_back(std::move(cashflow));
        if (frequency == SINGLE_PAYMENT)
            break;
        // Each date is counted from the start, so a date moved back to a month's end does not
        // drag the later ones with it.
        due = NextPaymentDate(start, frequency, std::int64_t{k} * num);
        if (due >= end)
            break;
    }
    fee.setCashflows(schedule);
}

double NextPaymentDate(double d, PaymentFrequencies freq, std::int64_t num)
{
    switch (freq) {
    case SINGLE_PAYMENT:
        return d;
    case DAYS:
        return shifted(d, num);
    case WEEKS:
        return shifted(d, 7 * num);
    case MONTHS:
        return shiftedByMonths(d, num);
    case YEARS:
        return shiftedByMonths(d, 12 * num);
    default:
        throw AppError(AppError::UserMessage, QString(), QStringLiteral("Invalid payment frequency"));
    }
}

}
