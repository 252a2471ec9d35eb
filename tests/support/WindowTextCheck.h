#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QComboBox;
class QAbstractButton;
class QDateTimeEdit;
class QHeaderView;
class QIcon;
class QLabel;
class QMenu;
class QTabBar;
class QToolBar;
class QTreeView;
class QWidget;

// The text as drawn: a single "&" marks the shortcut letter and is not drawn.
QString DrawnText(const QString& text);

// Every text the window's English language file gives for a key its Arabic file translates:
// shown in the Arabic run, such a text was left in English.
QSet<QString> TranslatedEnglishTexts(const QString& folder, const QString& window);

// Finds the texts of one window that are wider or higher than the room their control gives them,
// captions that touch their boxes, captions, boxes and buttons that lie over one another, and in
// the Arabic run the texts still in English, Qt's own included (the names in the date pickers'
// calendars).
class WindowTextCheck {
public:
    // With the English texts that must not show, or none.
    explicit WindowTextCheck(const QSet<QString>* english) : m_english(english) {}

    // The named controls keep their English texts by design.
    void KeepEnglish(const QStringList& controlNames) { m_keptEnglish = controlNames; }
    // Checks the window as it shows, and every page of its tabs.
    void Run(QWidget* window);
    QStringList Faults() const;
    // A text the control draws itself, in the room it gives it, and in the Arabic run not in English.
    void Room(QWidget* control, const QString& text, int room, int extra = 0);
    // The texts the window paints on itself, beyond its controls', checked for English.
    void Painted(QWidget* window);
    // Every row's texts in the list fit their columns, as their headers do.
    void Cells(QTreeView* list);
    // The control shows the picture it should, for example an arrow pointing the way it reads.
    void Picture(QWidget* control, const QString& what, const QIcon& shown, const QIcon& expected);

private:
    void CheckShown(QWidget* window);
    void Text(QWidget* control, const QString& text);
    void CheckLabel(QLabel* label);
    void CheckButton(QAbstractButton* button);
    void CheckChoices(QComboBox* combo);
    void CheckPictures(QToolBar* toolbar);
    void CheckTabs(QTabBar* bar);
    void CheckHeader(QHeaderView* header);
    void CheckMenu(QMenu* menu);
    void CheckCalendar(QDateTimeEdit* picker);
    void CheckCaptionGaps(QWidget* window);
    void CheckOverlaps(QWidget* window);
    QString Name(const QWidget* control) const;

    const QSet<QString>* m_english;
    QStringList m_keptEnglish;
    QWidget* m_window = nullptr;
    QSet<QString> m_faults;
    int m_windows = 0;
};
