/*
 * Builds the parents page as two framed ParentCtrl editors, the father's above the mother's, and
 * moves records between them and the card's student. The base page's setStudent and Student reach
 * UpdateData, which gives each editor the student's parent record or takes the editors' records
 * back. ApplyLanguage passes the page's language file down to both editors before it sets the
 * frame titles.
 */
#include "DialogLayout.h"
#include "ParentsCtrl.h"

#include "ParentCtrl.h"
#include "StudentControls.h"
#include "Student.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// Wraps an editor that is already built in a named group box; the caption is the design text that
// ApplyCaptions falls back to.
QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption, ParentCtrl* editor)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(editor);
    return frame;
}

}

ParentsCtrl::ParentsCtrl(QWidget* parent)
    : StudentCardPage(parent),
      frmFather(nullptr),
      ctrlFather(DialogLayout::Input<ParentCtrl>(this, QStringLiteral("ctrlFather"))),
      frmMother(nullptr),
      ctrlMother(DialogLayout::Input<ParentCtrl>(this, QStringLiteral("ctrlMother")))
{
    frmFather = Frame(this, QStringLiteral("frmFather"), QStringLiteral("Father"), ctrlFather);
    frmMother = Frame(this, QStringLiteral("frmMother"), QStringLiteral("Mother"), ctrlMother);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frmFather);
    layout->addWidget(frmMother);
    layout->addStretch();
}

void ParentsCtrl::UpdateData(bool bFromUI)
{
    // With no student set, neither direction does anything, so the editors keep what they showed.
    if (!m_student)
        return;
    if (bFromUI) {
        m_student->setFather(ctrlFather->ParentFM());
        m_student->setMother(ctrlMother->ParentFM());
    } else {
        ctrlFather->setParentFM(m_student->Father());
        ctrlMother->setParentFM(m_student->Mother());
    }
}

void ParentsCtrl::ApplyLanguage()
{
    ctrlFather->setLangSet(LangSet());
    ctrlMother->setLangSet(LangSet());
    StudentControls::ApplyCaptions(m_texts, QStringLiteral("Parents"),
                                   {{frmFather, QStringLiteral("frame_father"), QStringLiteral("Father")},
                                    {frmMother, QStringLiteral("frame_mother"), QStringLiteral("Mother")}},
                                   {frmFather, frmMother});
}
