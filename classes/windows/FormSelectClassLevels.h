#pragma once

#include "CourseTitleWindow.h"

// "Course titles": the chooser of one course title, in which titles are also added to and
// deleted from the stored list at once.
class FormSelectClassLevels : public CourseTitleWindow {
    Q_OBJECT

public:
    explicit FormSelectClassLevels(QWidget* owner = nullptr);

    // True when a title was chosen.
    bool OK() const { return m_ok; }
    // The chosen title, "" until one is chosen.
    const QString& level() const { return m_level; }
    // "***" followed by each listed title and "***".
    const QString& listLevels() const { return m_listLevels; }

    void reject() override;

private:
    void Reload();
    void Add();
    void Select();
    void Delete();

    bool m_ok = false;
    QString m_level;
    QString m_listLevels;
};
