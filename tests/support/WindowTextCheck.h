#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QComboBox;
class QAbstractButton;
class QHeaderView;
class QLabel;
class QTabBar;
class QToolBar;
class QWidget;

// The text as drawn: a single "&" marks the shortcut letter and is not drawn.
QString DrawnText(const QString& text);

// Every text the window's English language file gives for a key its Arabic file translates:
// shown in the Arabic run, such a text was left in English.
QSet<QString> TranslatedEnglishTexts(const QString& folder, const QString& window);

// Finds the texts of one window that are wider than the room their control gives them, and in
// the Arabic run the texts still in English.
class WindowTextCheck {
public:
    // With the English texts that must not show, or none.
    explicit WindowTextCheck(const QSet<QString>* english) : m_english(english) {}

    // Checks the window as it shows, and every page of its tabs.
    void Run(QWidget* window);
    QStringList Faults() const;
    // A text the control draws itself, in the room it gives it.
    void Room(QWidget* control, const QString& text, int room, int extra = 0);
    // The texts the window paints on itself, beyond its controls', checked for English.
    void Painted(QWidget* window);

private:
    void CheckShown(QWidget* window);
    void Text(QWidget* control, const QString& text);
    void CheckLabel(QLabel* label);
    void CheckButton(QAbstractButton* button);
    void CheckChoices(QComboBox* combo);
    void CheckPictures(QToolBar* toolbar);
    void CheckTabs(QTabBar* bar);
    void CheckHeader(QHeaderView* header);
    QString Name(const QWidget* control) const;

    const QSet<QString>* m_english;
    QWidget* m_window = nullptr;
    QSet<QString> m_faults;
    int m_windows = 0;
};
