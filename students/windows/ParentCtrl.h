#pragma once

#include "LanguageTexts.h"

#include <QWidget>
#include <memory>

class PhoneCtrl;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
struct ParentClass;

// The editor of one parent of a student: name, rank, work address and the two phones.
class ParentCtrl : public QWidget {
    Q_OBJECT

public:
    explicit ParentCtrl(QWidget* parent = nullptr);

    // The edited record, with what the boxes hold.
    std::shared_ptr<ParentClass> ParentFM();
    void setParentFM(std::shared_ptr<ParentClass> record);
    // True copies the boxes into the record, false shows the record; a record must be set first.
    void UpdateData(bool bFromUI);
    const GlosselFile& LangSet() const { return m_texts.File(); }
    void setLangSet(const GlosselFile& langSet);

private:
    void ApplyLanguage();

    QLabel* labName;
    QLineEdit* txtName;
    QLabel* labRank;
    QLineEdit* txtRank;
    QLabel* labWorkAddress;
    QPlainTextEdit* txtWorkAddress;
    QLabel* labWorkPhone;
    PhoneCtrl* txtWorkPhone;
    QLabel* labCellPhone;
    PhoneCtrl* txtCellPhone;

    std::shared_ptr<ParentClass> m_record;
    LanguageTexts m_texts;
};
