/*
 * Shows a GenStudentPage inside a scrolling host and forwards the student and owner accessors to
 * that page, keeping nothing but the page pointer; its size hint asks for the page's width plus
 * the scroll bar.
 */
#include "GenStudentContainerCtrl.h"

#include <cmath>

GenStudentContainerCtrl::GenStudentContainerCtrl(GenStudentPage* page, QWidget* parent)
    : ScrollableHost(page, QStringLiteral("StudentCtrl"), parent), m_page(page)
{
}

std::shared_ptr<Student> GenStudentContainerCtrl::Student() const
{
    return m_page->Student();
}

void GenStudentContainerCtrl::setStudent(std::shared_ptr<::Student> student)
{
    m_page->setStudent(std::move(student));
}

QWidget* GenStudentContainerCtrl::m_Parent() const
{
    return m_page->m_Parent();
}

void GenStudentContainerCtrl::setM_Parent(QWidget* owner)
{
    m_page->setM_Parent(owner);
}

QSize GenStudentContainerCtrl::sizeHint() const
{
    // Rounds the page's fractional width up, so a width of 471.2 asks for 472 pixels and the page
    // is never cut by one.
    return QSize(static_cast<int>(std::ceil(m_page->MaxWidth())) + BarThickness, minimumHeight());
}
