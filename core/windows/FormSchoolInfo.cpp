/*
 * Edits the school's details in eight text boxes built from the Fields table. The boxes, the
 * loaded values and the saved values all follow the order of that table. The constructor loads the
 * stored values under the error manager. Save collects every box's text in order and passes it,
 * with the loaded values, to ModuleSchoolInfo::Save. A raised error is reported and leaves the
 * dialog open; success closes it.
 */
#include "FormSchoolInfo.h"

#include "AppError.h"
#include "DialogLayout.h"
#include "ErrorManager.h"
#include "ModuleSchoolInfo.h"
#include "PendingError.h"
#include "ValidatorTextbox.h"
#include "validatorEMail.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Field {
    const char* box;
    const char* label;
    // The longest text the box takes, passed to its validator.
    qint32 maxLength;
};

// In the order of the boxes from top to bottom, which is also the order of the stored columns.
constexpr std::array<Field, 8> Fields = {{
    {"txtName", "School/College name", 250},
    {"txtAddress1", "Address line 1", 250},
    {"txtAddress2", "Address line 2", 250},
    {"txtTown", "Town", 50},
    {"txtCountry", "Country", 50},
    {"txtPostcode", "Post code", 50},
    {"txtEmail", "Email", 50},
    {"txtWebsite", "Website", 250},
}};
// The index of txtEmail in Fields; moving that entry means changing this too.
constexpr std::size_t EmailField = 6;

}

FormSchoolInfo::FormSchoolInfo(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      btnSave(DialogLayout::SaveButton(this)),
      btnCancel(DialogLayout::CloseButton(this))
{
    setObjectName(QStringLiteral("FormSchoolInfo"));
    setWindowTitle(QStringLiteral("School Information"));

    auto* fields = new QFormLayout();
    for (std::size_t index = 0; index < Fields.size(); ++index) {
        m_boxes[index] = new QLineEdit(this);
        m_boxes[index]->setObjectName(QLatin1String(Fields[index].box));
        m_boxes[index]->setMinimumWidth(320);
        fields->addRow(QLatin1String(Fields[index].label), m_boxes[index]);
        if (index == EmailField) {
            // Only the e-mail box gets validatorEMail, with the same length limit; the other boxes
            // are watched by ValidatorTextbox.
            auto* email = new validatorEMail(m_boxes[index]);
            email->setMaxLen(Fields[index].maxLength);
            email->setControl(m_boxes[index]);
        } else {
            ValidatorTextbox::WatchAsTyped(m_boxes[index], Fields[index].maxLength);
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(DialogLayout::ButtonRow({btnSave, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    DialogLayout::CentreOnScreen(this);

    connect(btnSave, &QPushButton::clicked, this, &FormSchoolInfo::Save);
    connect(btnCancel, &QPushButton::clicked, this, &FormSchoolInfo::reject);

    ErrorManager::instance().HandleErrorsOf([this] { LoadSchoolInfo(); });
}

void FormSchoolInfo::LoadSchoolInfo()
{
    m_loaded = ModuleSchoolInfo::Load();
    // Load must return at most eight values, in Fields order. If it returns fewer, the remaining
    // boxes stay empty.
    for (qsizetype index = 0; index < m_loaded.size(); ++index)
        m_boxes[static_cast<std::size_t>(index)]->setText(m_loaded[index]);
}

void FormSchoolInfo::Save()
{
    try {
        QStringList values;
        for (QLineEdit* box : m_boxes)
            values << box->text();
        ModuleSchoolInfo::Save(m_loaded, values);
    } catch (...) {
        // Any exception is captured here, not only an AppError. It is read back as an AppError and
        // cleared before the report, so nothing stays pending for the next error.
        PendingError::Catch();
        const AppError error = PendingError::Error();
        PendingError::Clear();
        ErrorManager::instance().HandleErrorDirect(error.number(), error.source(), error.description(), true);
        return;
    }
    accept();
}
