/*
 * Edits a parent's record, with name, rank, work address and two phones, in a five-row grid of
 * captions and inputs. setParentFM keeps the shared record and fills the inputs, while ParentFM
 * writes the inputs back before returning it, so callers get the edits. UpdateData dereferences
 * m_record, so a record must be set before either call. setLangSet reloads the captions from the
 * Parents section.
 */
#include "ParentCtrl.h"

#include "ParentClass.h"
#include "PhoneCtrl.h"
#include "DialogLayout.h"
#include "StudentControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using DialogLayout::Input;
using DialogLayout::Label;

namespace {

// Length limit for each of the three text inputs.
constexpr qint32 TextLength = 200;
// The design's input column is 4815 twips wide.
constexpr int InputWidth = 4815 / 15;

}

ParentCtrl::ParentCtrl(QWidget* parent)
    : QWidget(parent),
      labName(Label(this, QStringLiteral("labName"), QStringLiteral("Name"))),
      txtName(Input<QLineEdit>(this, QStringLiteral("txtName"))),
      labRank(Label(this, QStringLiteral("labRank"), QStringLiteral("Rank"))),
      txtRank(Input<QLineEdit>(this, QStringLiteral("txtRank"))),
      labWorkAddress(Label(this, QStringLiteral("labWorkAddress"), QStringLiteral("Work Address"))),
      txtWorkAddress(Input<QPlainTextEdit>(this, QStringLiteral("txtWorkAddress"))),
      labWorkPhone(Label(this, QStringLiteral("labWorkPhone"), QStringLiteral("Work Phone"))),
      txtWorkPhone(StudentControls::Phone(this, QStringLiteral("txtWorkPhone"))),
      labCellPhone(Label(this, QStringLiteral("labCellPhone"), QStringLiteral("Cell Phone"))),
      txtCellPhone(StudentControls::Phone(this, QStringLiteral("txtCellPhone")))
{
    StudentControls::Limit(txtName, TextLength, true);
    StudentControls::Limit(txtRank, TextLength, true);
    StudentControls::Limit(txtWorkAddress, TextLength, true);
    txtWorkAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The address shows two line-edit heights, with its bar always on.
    txtWorkAddress->setFixedHeight(txtName->sizeHint().height() * 2);

    auto* layout = new QGridLayout(this);
    const std::vector<std::pair<QLabel*, QWidget*>> rows = {{labName, txtName},
                                                            {labRank, txtRank},
                                                            {labWorkAddress, txtWorkAddress},
                                                            {labWorkPhone, txtWorkPhone},
                                                            {labCellPhone, txtCellPhone}};
    // Rows 0 to 4, in the order of the list above.
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        rows[row].first->setBuddy(rows[row].second);
        // Sized to its text at the reading start of its cell, so that it mirrors with the page.
        layout->addWidget(rows[row].first, row, 0, Qt::AlignLeading | Qt::AlignTop);
        layout->addWidget(rows[row].second, row, 1);
    }
    // Inputs keep at least 321 pixels and take all spare width.
    layout->setColumnMinimumWidth(1, InputWidth);
    layout->setColumnStretch(1, 1);
}

// Not const: the inputs are written into the record before it is returned.
std::shared_ptr<ParentClass> ParentCtrl::ParentFM()
{
    UpdateData(true);
    return m_record;
}

void ParentCtrl::setParentFM(std::shared_ptr<ParentClass> record)
{
    m_record = std::move(record);
    // The inputs show the new record at once.
    UpdateData(false);
}

// true writes the inputs into the record; false fills the inputs from it.
void ParentCtrl::UpdateData(bool bFromUI)
{
    ParentClass& record = *m_record;
    if (bFromUI) {
        record.name = txtName->text();
        record.Rank = txtRank->text();
        record.WorkAddress = txtWorkAddress->toPlainText();
        record.WorkPhone = txtWorkPhone->text();
        record.CellPhone = txtCellPhone->text();
    } else {
        txtName->setText(record.name);
        txtRank->setText(record.Rank);
        txtWorkAddress->setPlainText(record.WorkAddress);
        txtWorkPhone->setText(record.WorkPhone);
        txtCellPhone->setText(record.CellPhone);
    }
}

void ParentCtrl::setLangSet(const GlosselFile& langSet)
{
    m_texts = LanguageTexts(langSet);
    ApplyLanguage();
}

void ParentCtrl::ApplyLanguage()
{
    // The fallback captions match the ones the constructor set.
    StudentControls::ApplyCaptions(m_texts, QStringLiteral("Parents"),
                                   {{labName, QStringLiteral("name"), QStringLiteral("Name")},
                                    {labRank, QStringLiteral("rank"), QStringLiteral("Rank")},
                                    {labWorkAddress, QStringLiteral("work_address"), QStringLiteral("Work Address")},
                                    {labWorkPhone, QStringLiteral("work_phone"), QStringLiteral("Work Phone")},
                                    {labCellPhone, QStringLiteral("cell_phone"), QStringLiteral("Cell Phone")}},
                                   findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}
