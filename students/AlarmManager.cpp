#include "AlarmManager.h"

#include "ModuleBirthdays.h"
#include "ModuleStart.h"

#include <cmath>

namespace {

constexpr qint64 QuietInterval = 60;
constexpr qint64 BlinkInterval = 1;
constexpr double MillisecondsPerDay = 86400000.0;

std::unique_ptr<AlarmManager>& single()
{
    static std::unique_ptr<AlarmManager> manager;
    return manager;
}

// Whole seconds as the clock counts them, in 64 bits so that a computer that slept for hours or
// days never overflows the difference; rounded to the millisecond first so that a day number's
// rounding never moves a second boundary.
qint64 SecondOf(double dayNumber)
{
    const auto milliseconds = static_cast<qint64>(std::llround(dayNumber * MillisecondsPerDay));
    return milliseconds >= 0 ? milliseconds / 1000 : (milliseconds - 999) / 1000;
}

qint64 DayOf(double dayNumber)
{
    return static_cast<qint64>(std::llround(ModuleStart::DateOnly(dayNumber)));
}

}

AlarmManager& AlarmManager::instance()
{
    if (!single())
        single() = std::make_unique<AlarmManager>();
    return *single();
}

void AlarmManager::Destroy()
{
    single().reset();
}

AlarmManager::AlarmManager(ShowHot showHot) : m_showHot(std::move(showHot))
{
    Reset();
    m_AckDate = ModuleStart::Now() - 1;
}

void AlarmManager::Tick()
{
    const double now = ModuleStart::Now();
    if (SecondOf(now) - SecondOf(m_LastCheck) < m_Interval)
        return;
    m_LastCheck = now;
    if (DayOf(now) - DayOf(m_AckDate) > 0) {
        if (!m_Blinking) {
            m_Interval = BlinkInterval;
            m_Blinking = true;
        }
        if (HasBirthdayToday())
            Show(!m_Hot);
        else if (m_Hot)
            Show(false);
    } else if (m_Hot) {
        Show(false);
    }
}

void AlarmManager::Reset()
{
    const double now = ModuleStart::Now();
    m_AckDate = now;
    m_LastCheck = now;
    m_Interval = QuietInterval;
    m_Blinking = false;
    Show(false);
}

bool AlarmManager::HasBirthdayToday() const
{
    return ModuleBirthdays::CountOn(ModuleStart::Now()) > 0;
}

void AlarmManager::Show(bool hot)
{
    m_Hot = hot;
    if (m_showHot)
        m_showHot(hot);
}
