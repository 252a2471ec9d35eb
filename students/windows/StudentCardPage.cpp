/*
 * Reading the student first copies the page's inputs into it; setting a student shows it, and a
 * new language file reapplies the texts.
 */
#include "StudentCardPage.h"

std::shared_ptr<Student> StudentCardPage::Student()
{
    UpdateData(true);
    return m_student;
}

void StudentCardPage::setStudent(std::shared_ptr<::Student> student)
{
    m_student = std::move(student);
    UpdateData(false);
}

void StudentCardPage::setLangSet(const GlosselFile& langSet)
{
    m_texts = LanguageTexts(langSet);
    ApplyLanguage();
}
