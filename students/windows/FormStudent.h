#pragma once

#include "InputValues.h"
#include "LanguageTexts.h"

#include <QByteArray>
#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class Class;
class EmergencyCtrl;
class GenStudentContainerCtrl;
class GenStudentCtrl;
class ParentsCtrl;
class QPushButton;
class QTabBar;
class Student;

// The student card: one student on its General, Emergency Info and Parents Info pages. It edits a
// copy of the student it is handed and stores the copy with the student's own save, announcing the
// change so that the other holders of the student read it anew.
class FormStudent : public QDialog {
    Q_OBJECT

public:
    explicit FormStudent(QWidget* owner = nullptr);

    // False until Save is first pressed.
    bool OK() const { return m_ok; }
    void setOK(bool ok) { m_ok = ok; }
    // The card's own copy of the shown student.
    std::shared_ptr<::Student> Student() const { return m_student; }
    // Hands a student to the card: shown at once when the card is hidden; on a visible card
    // another student first offers to save the shown one.
    void setStudent(std::shared_ptr<::Student> student);
    // True copies the pages into the shown student, false fills the pages from it.
    void UpdateData(bool fromUI);

public slots:
    // Close and Esc: hides the card. Nothing is saved and nothing typed reaches the student; the
    // next student handed to the hidden card is shown afresh.
    void reject() override;

protected:
    // The close box unloads the card without asking.
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyLanguage();
    void UpdateCaption();
    void ShowStudent(std::shared_ptr<::Student> student);
    // Another student opens as a new card does, whether the card was hidden or shown: the General
    // page in front, at its top, with the focus in First Name, wherever the last student was left.
    void OpenAtStart();
    void OpenAtTop();
    // The card opens with the focus in First Name and its text selected, so that what is typed at
    // once lands there in place of the shown name.
    void OpenForTyping();
    void TabClick();
    // Stores the shown student and announces it; true when stored.
    bool Store();
    void Save();
    bool AskToSave();
    // Another window of this copy stored the shown student: the card carries on from that version
    // and from the stored parts the user did not change here, keeping what was typed, so that its
    // save stores both changes.
    void FollowStoredStudent(qint32 id, qint64 version);
    // The card's classes on the stored ones: those enrolled or removed here since shown stay so.
    std::vector<std::shared_ptr<Class>> MergedClasses(const std::vector<std::shared_ptr<Class>>& stored) const;
    // Remembers what the pages show of the student, to tell later what the user changed.
    void KeepShown();
    // True when an input differs from what the card showed for the student.
    bool HasTypedData() const;
    QStringList InputsSnapshot() const;

    QTabBar* tabPages;
    GenStudentCtrl* m_generalPage;
    GenStudentContainerCtrl* ctrlGeneral;
    EmergencyCtrl* ctrlEmergency;
    ParentsCtrl* ctrlParents;
    QPushButton* btnSave;
    QPushButton* btnCancel;

    bool m_ok = false;
    std::shared_ptr<::Student> m_student;
    QStringList m_shownInputs;
    InputValues m_shownValues;
    std::vector<qint32> m_shownClassIds;
    // The stored photo as the card last showed it; a different one in the student is the user's.
    std::optional<QByteArray> m_shownPicture;
    LanguageTexts m_texts;
};
