#pragma once

#include "AppointmentPage.h"
#include "LanguageTexts.h"
#include "PageLayout.h"

class PhoneCtrl;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;

// The appointment page of the appointment dialog: the caller, four phone numbers, e-mail, the
// father's job, how the family heard of the school, a suitable time, and the appointment's time
// and day. It copies between its fields and the appointment only when told to; its host scrolls
// a field into view when it gets the focus and pages on Page Up and Page Down.
class AppointmentCtrl : public AppointmentPage {
    Q_OBJECT

public:
    // 8550 by 7110 twips.
    static constexpr int DesignWidth = 570;
    static constexpr int DesignHeight = 474;

    explicit AppointmentCtrl(QWidget* parent = nullptr);

    double MaxHeight() const override { return DesignHeight; }
    double MaxWidth() const override { return width(); }
    // True copies the fields into the record, False shows the record, where a stored phone number
    // that is not all digits raises; raises without a record.
    void UpdateData(bool bFromUI) override;
    const GlosselFile& LangSet() const override { return m_texts.File(); }
    void setLangSet(const GlosselFile& langSet) override;
    void ApplyLanguage();
    // Caller Name, where the appointment opens for typing.
    QWidget* FirstField() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceControls();
    void BindValidators();
    void RegisterKeyControls();

    QLabel* labTitle;
    QLabel* labCallerName;
    QLineEdit* txtCallerName;
    QLabel* labFatherMobile;
    PhoneCtrl* txtFatherMobile;
    QLabel* labMotherMobile;
    PhoneCtrl* txtMotherMobile;
    QLabel* labHomePhone;
    PhoneCtrl* txtHomePhone;
    QLabel* labFax;
    PhoneCtrl* txtFax;
    QLabel* labEmail;
    QLineEdit* txtEMail;
    QLabel* labFatherJob;
    QLineEdit* txtFatherJob;
    QLabel* labHowDidYouHear;
    QLineEdit* txtHowHear;
    QLabel* labSuitableTime;
    QLineEdit* ttSuitableTime;
    QLabel* labAppointment;
    QLabel* labTime;
    QTimeEdit* txtTime;
    QLabel* labDate;
    QDateEdit* txtDate;

    PageLayout m_layout;
    LanguageTexts m_texts;
};
