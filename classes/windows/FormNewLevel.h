#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "New Class Name": asks for one new course title and refuses a name already taken.
class FormNewLevel : public QDialog {
    Q_OBJECT

public:
    explicit FormNewLevel(QWidget* owner = nullptr);

    // True when the window was left with OK and a new name.
    bool OK() const { return m_ok; }
    // The names the caller lists, each between "**" markers; refused like stored names.
    const QString& levels() const { return m_levels; }
    void setLevels(const QString& levels) { m_levels = levels; }
    // The name in the box, without blanks at either end once OK was pressed.
    QString LevelName() const;

    void reject() override;

private:
    void Select();
    bool IsTaken(const QString& name) const;

    QLineEdit* txtLevelName;
    QPushButton* btnSelect;
    QPushButton* btnCancel;
    QString m_levels;
    bool m_ok = false;
};
