#include "ModCalc.h"

#include "AppError.h"
#include "Cashflow.h"
#include "DayNumber.h"
#include "IFee.h"
#include "ModMain.h"
#include "TextConverter.h"

#include <optional>

namespace ModCalc {

namespace {

constexpr std::int64_t MonthsOfTheCalendar = std::int64_t{12} * 10000;

// The date `days` days after `d`; nothing when it falls outside the calendar's years.
std::optional<double> shifted(double d, std::int64_t days)
{
    const double result = d + static_cast<double>(days);
    if (!DayNumber::InRange(result))
        return std::nullopt;
    return result;
}

std::optional<double> shiftedByMonths(double d, std::int64_t months)
{
    // No date of the calendar lies this many months away within the years the program takes.
    if (months > MonthsOfTheCalendar || months < -MonthsOfTheCalendar)
        return std::nullopt;
    const QDateTime moved = DayNumber::ToDateTime(d).addMonths(static_cast<int>(months));
    if (!moved.isValid() || moved.date().year() > 9999)
        return std::nullopt;
    return DayNumber::FromDateTime(moved);
}

// The date `num` frequency units after `d`; nothing when it falls outside the calendar's years.
std::optional<double> stepped(double d, PaymentFrequencies freq, std::int64_t num)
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
        const std::optional<double> next = stepped(start, frequency, std::int64_t{k} * num);
        if (!next)
            throw AppError(777, QString(),
                           QStringLiteral("Number of [%1] is too large for the schedule: its dates would run "
                                          "past 31 Dec 9999")
                               .arg(TextConverter().PaymentFrequencyToString(frequency)));
        due = *next;
        if (due >= end)
            break;
    }
    fee.setCashflows(schedule);
}

double NextPaymentDate(double d, PaymentFrequencies freq, std::int64_t num)
{
    if (const std::optional<double> next = stepped(d, freq, num))
        return *next;
    throw AppError(5, QString(), QStringLiteral("Invalid procedure call or argument"));
}

}
