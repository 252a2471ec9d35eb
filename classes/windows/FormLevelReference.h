#pragma once

#include "CourseTitleWindow.h"

// "Course Titles": the editor of the ordered list of course titles. Changes stay in the window
// until Save stores the whole list at once.
class FormLevelReference : public CourseTitleWindow {
    Q_OBJECT

public:
    explicit FormLevelReference(QWidget* owner = nullptr);

    // Cancel, Escape and the close box: with unsaved changes, asks whether to save them first.
    void reject() override;

private:
    void Add();
    void Delete();
    void Move(int step);
    void Refresh();
    // False when the list could not be stored; the window then stays open with its changes.
    bool Save();

    bool m_changed = false;
    // The titles as stored when the list was loaded.
    std::vector<ClassLevel> m_loaded;
};
