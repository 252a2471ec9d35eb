#include "FormSchoolInfo.h"

#include "AppError.h"
#include "Command.h"
#include "Connection.h"
#include "DialogLayout.h"
#include "ErrorManager.h"
#include "ModuleActionHelper.h"
#include "PendingError.h"
#include "RecordSetWrapper.h"
#include "Transaction.h"
#include "ValidatorTextbox.h"
#include "validatorEMail.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Field {
    const char* box;
    const char* column;
    const char* label;
    qint32 maxLength;
};

// In the order of the boxes from top to bottom, which is also the order of the insert's columns.
constexpr std::array<Field, 8> Fields = {{
    {"txtName", "name", "School/College name", 250},
    {"txtAddress1", "address1", "Address line 1", 250},
    {"txtAddress2", "address2", "Address line 2", 250},
    {"txtTown", "town", "Town", 50},
    {"txtCountry", "country", "Country", 50},
    {"txtPostcode", "postcode", "Post code", 50},
    {"txtEmail", "email", "Email", 50},
    {"txtWebsite", "website", "Website", 250},
}};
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

QStringList FormSchoolInfo::StoredValues()
{
    RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(QStringLiteral("select * from T02")));
    QStringList values;
    if (!row.Ready())
        return values;
    for (const auto& field : Fields)
        values << row.Value(QLatin1String(field.column)).toText();
    return values;
}

void FormSchoolInfo::LoadSchoolInfo()
{
    m_loaded = StoredValues();
    for (qsizetype index = 0; index < m_loaded.size(); ++index)
        m_boxes[static_cast<std::size_t>(index)]->setText(m_loaded[index]);
}

void FormSchoolInfo::Save()
{
    try {
        ado::Command insert(ModuleActionHelper::GetConnection(),
                            QStringLiteral("insert into T02 ([name],[address1],[address2],[town],[country],[postcode],"
                                           "[email],[website])values(?,?,?,?,?,?,?,?)"));
        for (QLineEdit* box : m_boxes)
            insert.AppendParameter(ado::ParameterType::Text, box->text());
        Transaction::Run([&] {
            // What another copy of the program stored after this window loaded is never written over.
            if (StoredValues() != m_loaded)
                throw AppError(AppError::UserMessage, QStringLiteral("FormSchoolInfo"),
                               QStringLiteral("The school information was changed in another copy of the program "
                                              "after you opened it. Nothing was saved: open it again and repeat "
                                              "your changes."));
            ModuleActionHelper::GetConnection().Execute(QStringLiteral("delete from T02"));
            insert.Execute();
        });
    } catch (...) {
        PendingError::Catch();
        const AppError error = PendingError::Error();
        PendingError::Clear();
        ErrorManager::instance().HandleErrorDirect(error.number(), error.source(), error.description(), true);
        return;
    }
    accept();
}
