#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

// The birthday reminder, driven by the main window's timer: from the first check after a new
// calendar day begins it checks every second and, while a student has a birthday today, shows the
// main window's birthday entry hot and normal by turns, until the birthdays window acknowledges it.
class AlarmManager {
public:
    // Shows the birthday entry hot or normal; what it raises passes to the caller of Tick or Reset.
    using ShowHot = std::function<void(bool hot)>;

    // The program's one reminder, created at its first use; a new one treats today as not yet seen.
    static AlarmManager& instance();
    // Ends the instance; the next use creates it anew.
    static void Destroy();

    explicit AlarmManager(ShowHot showHot = {});

    bool Blinking() const { return m_Blinking; }
    void setBlinking(bool blinking) { m_Blinking = blinking; }
    // Checks when the interval has passed since the last check. Any error of a check passes to the
    // caller, and the next check still waits a whole interval.
    void Tick();
    // Acknowledges the reminder: the entry turns normal and stays quiet until the next day.
    void Reset();

    void setShowHot(ShowHot showHot) { m_showHot = std::move(showHot); }

private:
    bool HasBirthdayToday() const;
    void Show(bool hot);

    ShowHot m_showHot;
    bool m_Blinking = false;
    double m_AckDate = 0;
    double m_LastCheck = 0;
    qint64 m_Interval = 0;
    bool m_Hot = false;
};
