#pragma once

#include "GenStudentPage.h"
#include "ScrollableHost.h"

#include <memory>

// The scrollable host of the General page of the student card.
class GenStudentContainerCtrl : public ScrollableHost {
    Q_OBJECT

public:
    // Takes the page as its child "StudentCtrl".
    explicit GenStudentContainerCtrl(GenStudentPage* page, QWidget* parent = nullptr);

    // The student is the page's: the host keeps none of its own.
    std::shared_ptr<::Student> Student() const;
    void setStudent(std::shared_ptr<::Student> student);
    QWidget* m_Parent() const;
    void setM_Parent(QWidget* owner);
    // Wide enough for the page beside the vertical bar, so that no horizontal bar is needed.
    QSize sizeHint() const override;

private:
    GenStudentPage* m_page;
};
