/*
 * Gives each editor page one path for the person and one for the language: storing either calls
 * the page's own ShowPerson or ApplyLanguage at once.
 */
#include "StaffPage.h"

#include "ModuleStart.h"
#include "ModuleStartWindows.h"

void StaffPage::setTeacher(std::shared_ptr<::Teacher> person)
{
    m_teacher = std::move(person);
    ShowPerson();
}

void StaffPage::setLangSet(const GlosselFile& file)
{
    m_texts = LanguageTexts(file);
    ApplyLanguage();
}

void StaffPage::ApplyLanguageLayout()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), nullptr);
}
