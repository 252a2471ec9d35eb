#pragma once

#include "AppointmentPage.h"
#include "LanguageTexts.h"
#include "PageLayout.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The notes page of the appointment dialog: the enquiry's general notes and, for each of up to
// four prospective students, the name, grade, school, suggested class and notes. It copies
// between its 21 boxes and the appointment only when told to; every box keeps its text as typed
// within its length limit.
class AppointmentNotesCtrl : public AppointmentPage {
    Q_OBJECT

public:
    // 9540 by 9450 twips.
    static constexpr int DesignWidth = 636;
    static constexpr int DesignHeight = 630;
    static constexpr int StudentCount = 4;

    explicit AppointmentNotesCtrl(QWidget* parent = nullptr);

    double MaxHeight() const override { return DesignHeight; }
    double MaxWidth() const override { return width(); }
    // True copies the boxes into the record, False shows the record; raises without a record.
    void UpdateData(bool bFromUI) override;
    const GlosselFile& LangSet() const override { return m_texts.File(); }
    void setLangSet(const GlosselFile& langSet) override;
    void ApplyLanguage();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The labels and boxes of one prospective student.
    struct StudentBlock {
        QLabel* labName;
        QLineEdit* txtStudent;
        QLabel* labGrade;
        QLineEdit* txtGrade;
        QLabel* labSchool;
        QLineEdit* txtSchool;
        QLabel* labClass;
        QLineEdit* txtClass;
        QLabel* labNotes;
        QPlainTextEdit* txtNotes;
    };

    StudentBlock MakeBlock(int number);
    void PlaceControls();
    void BindValidators();
    void RegisterKeyControls();

    QLabel* labTitle;
    QLabel* labNotes;
    QPlainTextEdit* txtNotes;
    std::array<StudentBlock, StudentCount> m_blocks;

    PageLayout m_layout;
    LanguageTexts m_texts;
};
