/*
 * Builds the Find Student dialog and moves a SearchData record between it and its controls. The
 * constructor lays out four text boxes, the AND check box and three pattern options, and wires
 * Search and Close. UpdateData(true) reads the controls into m_data and UpdateData(false) writes
 * m_data into them, so setSearchData fills the dialog before it is shown and SearchData reads it
 * afterwards. Search is the only path in the dialog that clears m_cancel.
 */
#include "FormSearch.h"

#include "DialogLayout.h"
#include "NumberText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 100;

QLineEdit* Box(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QRadioButton* Option(QWidget* parent, const char* name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    return option;
}

}

FormSearch::FormSearch(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      txtFirstname(Box(this, "txtFirstname")),
      txtSurname(Box(this, "txtSurname")),
      txtPhonehome(Box(this, "txtPhonehome")),
      txtPhonemobile(Box(this, "txtPhonemobile")),
      chkAnd(new QCheckBox(QStringLiteral("Use 'AND' operator for the conditions (default OR)"), this)),
      optXSX(Option(this, "optXSX", QStringLiteral("Like '*string*'"))),
      optXS(Option(this, "optXS", QStringLiteral("Like '*string'"))),
      optSX(Option(this, "optSX", QStringLiteral("Like 'string*'"))),
      btnSave(DialogLayout::Button(this, QStringLiteral("btnSave"), QStringLiteral("&Search"))),
      btnCancel(DialogLayout::Button(this, QStringLiteral("btnCancel"), QStringLiteral("&Close")))
{
    setObjectName(QStringLiteral("FormSearch"));
    setWindowTitle(QStringLiteral("Find Student"));
    setProperty("HelpContextID", HelpTopic);
    chkAnd->setObjectName(QStringLiteral("chkAnd"));
    // The first pattern starts checked, and the three options share one parent and so act as an
    // exclusive group, which keeps one of them set whenever UpdateData reads them.
    optXSX->setChecked(true);
    btnSave->setDefault(true);

    auto* terms = new QFormLayout();
    terms->addRow(QStringLiteral("First name"), txtFirstname);
    terms->addRow(QStringLiteral("Surname"), txtSurname);
    terms->addRow(QStringLiteral("Phone home"), txtPhonehome);
    terms->addRow(QStringLiteral("Mother mobile"), txtPhonemobile);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(terms);
    layout->addWidget(chkAnd);
    layout->addWidget(new QLabel(QStringLiteral("Searching pattern"), this));
    layout->addWidget(optXSX);
    layout->addWidget(optXS);
    layout->addWidget(optSX);
    layout->addLayout(DialogLayout::ButtonRow({btnSave, btnCancel}));
    DialogLayout::CentreOnScreen(this);

    // Search copies the controls into m_data before the dialog ends, so the record holds the typed
    // terms even when SearchData() is never called.
    connect(btnSave, &QPushButton::clicked, this, [this] {
        UpdateData(true);
        m_cancel = false;
        hide();
        done(Accepted);
    });
    // Esc and the close box end here as well, and leave Cancel set.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The controls are read again on every call; the reference points into the dialog's own record and
// lives only as long as the dialog.
const SearchData& FormSearch::SearchData()
{
    UpdateData(true);
    return m_data;
}

void FormSearch::setSearchData(const ::SearchData& data)
{
    m_data = data;
    UpdateData(false);
}

void FormSearch::UpdateData(bool fromUI)
{
    if (fromUI) {
        // Each term is trimmed, so "  Ann " is searched as "Ann", and a box of blanks gives an
        // empty term.
        m_data.FirstName = txtFirstname->text().trimmed();
        m_data.Surname = txtSurname->text().trimmed();
        // Phones are stored in Latin digits, whatever keyboard typed them.
        m_data.PhomeHome = NumberText::LatinDigits(txtPhonehome->text().trimmed());
        m_data.PhoneMobile = NumberText::LatinDigits(txtPhonemobile->text().trimmed());
        m_data.UseAnd = chkAnd->isChecked();
        // Pattern 0 stands for '*string*', 1 for '*string' and 2 for 'string*'; with no option
        // checked, Pattern would keep its earlier value.
        if (optXSX->isChecked())
            m_data.Pattern = 0;
        else if (optSX->isChecked())
            m_data.Pattern = 2;
        else if (optXS->isChecked())
            m_data.Pattern = 1;
        return;
    }
    // When the record is written back, any Pattern other than 1 or 2, such as 5, checks the
    // '*string*' option, so it reads back as 0 on the next UpdateData(true).
    txtFirstname->setText(m_data.FirstName);
    txtSurname->setText(m_data.Surname);
    txtPhonehome->setText(m_data.PhomeHome);
    txtPhonemobile->setText(m_data.PhoneMobile);
    chkAnd->setChecked(m_data.UseAnd);
    (m_data.Pattern == 2 ? optSX : m_data.Pattern == 1 ? optXS : optXSX)->setChecked(true);
}
