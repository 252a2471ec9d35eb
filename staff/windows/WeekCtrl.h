#pragma once

#include "StaffPage.h"
#include "TeacherCalendarData.h"

#include <QColor>
#include <array>
#include <optional>
#include <vector>

class QAction;
class QDateEdit;
class QFrame;
class QLabel;
class QToolBar;

// The Time Off page of the person editor: six weeks from the Monday on or before the first of the
// chosen month, so that every day of the month shows, each weekday cycling with a click through
// normal, vacation and sick. Every change is stored at once; the editor's Save takes no part.
class WeekCtrl : public StaffPage {
    Q_OBJECT

public:
    static constexpr int CellCount = 42;

    explicit WeekCtrl(QWidget* parent = nullptr);

    // The background a day of that presence shows; any other value has none.
    static std::optional<QColor> PresenceColour(qint32 presence);
    // The Monday on or before the first of the date's month.
    static double FirstShownDay(double date);

protected:
    void ShowPerson() override;
    void ApplyLanguage() override { ApplyLanguageLayout(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's steps.
    void BuildToolbar();
    void BuildDays();
    void BuildLegend();
    void LayOut();
    void BuildNavigateMenu();
    void ConnectActions();

    void Redraw();
    void MoveMonth(int months);
    void ShowPreviousMonth();
    void ShowNextMonth();
    bool IsWeekend(int k) const;
    void ClearDays();
    void FitGridToTexts();
    void LayoutCells();
    void DrawDays();
    void ClickDay(int k);
    void LoadMonth();
    void SetAll(qint32 value);
    void SetAllVacation();
    void SetAllSick();
    // Stores the changes of shown days and shows them; when another copy changed one of those days
    // after it was drawn, nothing is stored and the calendar shows the stored month again.
    void Store(const std::vector<TeacherCalendarDayChange>& changes);
    void DateChanged();
    void ShowMonthArrows();

    QToolBar* TB;
    QAction* actionPrevious;
    QAction* actionNext;
    QDateEdit* txtDate;
    QAction* actionDate;
    QAction* actionSetAttended;
    QAction* actionSetAbsent;
    // The items of the hidden Navigate menu.
    QAction* mnuPrevious = nullptr;
    QAction* mnuNext = nullptr;
    QLabel* labTitle;
    QFrame* frmMain;
    std::array<QLabel*, CellCount> labDay;
    QFrame* frmLegend;

    std::array<std::optional<TeacherCalendarData>, CellCount> m_days;
    int m_month = 20000;
    int m_year = 20000;
};
