#pragma once

#include "GlosselFile.h"
#include "LanguageTexts.h"

#include <QWidget>
#include <memory>

class Teacher;

// What the person editor's three pages share: the person they show, edited in place, and the
// editor's language file, whose texts the page applies at once (a missing one keeps the page's
// built-in text).
class StaffPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The person as the page holds it; what is typed reaches it only through the page's copy back.
    const std::shared_ptr<::Teacher>& Person() const { return m_teacher; }
    // Keeps the person and shows it.
    void setTeacher(std::shared_ptr<::Teacher> person);
    const GlosselFile& LangSet() const { return m_texts.File(); }
    // Keeps the file and applies its texts and the language's reading direction.
    void setLangSet(const GlosselFile& file);

protected:
    virtual void ShowPerson() = 0;
    virtual void ApplyLanguage() = 0;
    // The page's own controls take the reading direction of the current language.
    void ApplyLanguageLayout();
    const LanguageTexts& Texts() const { return m_texts; }

private:
    std::shared_ptr<::Teacher> m_teacher;
    LanguageTexts m_texts;
};
