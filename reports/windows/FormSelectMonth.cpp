/*
 * Builds and runs the month dialog, a year box with up and down arrows above a month list, both
 * set to today when it opens. Choose shows a new dialog modally and reads the year and month back
 * only when the OK button set m_ok; Cancel or closing the window leaves it false. The arrows step
 * the year through SelectedYear, so a year box that is empty or no 16-bit number raises rather
 * than changes.
 */
#include "FormSelectMonth.h"

#include "AppError.h"
#include "DayNumber.h"
#include "DialogLayout.h"
#include "HandledConnection.h"
#include "ModalDialog.h"
#include "ModuleStart.h"
#include "PhoneCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace
{

const QString Source = QStringLiteral("FormSelectMonth");
// Four characters keep any typed year inside the qint16 range that SelectedYear returns.
constexpr int YearDigits = 4;
const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "Jun",
                                  "July",    "August",   "September", "October", "November", "December"};

QToolButton* arrow(QWidget* parent, const QString& name, Qt::ArrowType type)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    // Auto-repeat makes a held arrow keep stepping the year, one clicked signal per repeat.
    button->setAutoRepeat(true);
    return button;
}

} // namespace

FormSelectMonth::FormSelectMonth(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      Label1(new QLabel(QStringLiteral("Year"), this)),
      txtYear(new PhoneCtrl(this)),
      btnUp(arrow(this, QStringLiteral("UpDown1Up"), Qt::UpArrow)),
      btnDown(arrow(this, QStringLiteral("UpDown1Down"), Qt::DownArrow)),
      Label2(new QLabel(QStringLiteral("Month"), this)),
      cmbMonth(new QComboBox(this)),
      btnSave(DialogLayout::Button(this, QStringLiteral("btnSave"), QStringLiteral("&OK"))),
      btnCancel(DialogLayout::Button(this, QStringLiteral("btnCancel"), QStringLiteral("&Cancel")))
{
    setObjectName(QStringLiteral("FormSelectMonth"));
    setWindowTitle(QStringLiteral("Select Month"));
    txtYear->setObjectName(QStringLiteral("txtYear"));
    txtYear->setMaxLength(YearDigits);
    cmbMonth->setObjectName(QStringLiteral("cmbMonth"));
    for (const char* name : MonthNames)
        cmbMonth->addItem(QLatin1String(name));
    btnSave->setDefault(true);

    const QDate today = DayNumber::ToDate(ModuleStart::Now());
    txtYear->setText(QString::number(today.year()));
    // The list holds January at index 0, so today's month 1 to 12 becomes index 0 to 11.
    cmbMonth->setCurrentIndex(today.month() - 1);

    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(btnUp);
    arrows->addWidget(btnDown);
    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(txtYear, 0, 1);
    fields->addLayout(arrows, 0, 2);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(cmbMonth, 1, 1, 1, 2);
    fields->setColumnMinimumWidth(0, 100);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(DialogLayout::ButtonRow({btnSave, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    DialogLayout::CentreOnScreen(this);

    ConnectHandled(btnUp, &QToolButton::clicked, this, &FormSelectMonth::YearUp);
    ConnectHandled(btnDown, &QToolButton::clicked, this, &FormSelectMonth::YearDown);
    // m_ok is set before accept so Choose can tell OK apart from Cancel or the window's close
    // button, which both leave it false.
    connect(btnSave, &QPushButton::clicked, this, [this] {
        m_ok = true;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &FormSelectMonth::reject);
}

bool FormSelectMonth::Choose(int& year, int& month)
{
    // A dialog with no owner, on the stack and gone when Choose returns; year and month are
    // written only on OK.
    FormSelectMonth dialog;
    ModalDialog::Exec(&dialog);
    if (!dialog.OK())
        return false;
    year = dialog.SelectedYear();
    month = dialog.SelectedMonth();
    return true;
}

qint16 FormSelectMonth::SelectedYear() const
{
    const QString text = txtYear->text();
    if (text.isEmpty())
        throw AppError(AppError::TypeMismatch, Source, QStringLiteral("Type mismatch"));
    bool fits = false;
    // toShort fails both for text past 32767 and for text that is no number, so "12a" raises
    // Overflow too.
    const qint16 year = text.toShort(&fits);
    if (!fits)
        throw AppError(AppError::Overflow, Source, QStringLiteral("Overflow"));
    return year;
}

qint16 FormSelectMonth::SelectedMonth() const
{
    return static_cast<qint16>(cmbMonth->currentIndex() + 1);
}

void FormSelectMonth::YearUp()
{
    const qint16 year = SelectedYear();
    // At 32767 the next year would not fit SelectedYear's qint16, so the step raises instead of
    // writing a year the next read would refuse.
    if (year == std::numeric_limits<qint16>::max())
        throw AppError(AppError::Overflow, Source, QStringLiteral("Overflow"));
    txtYear->setText(QString::number(year + 1));
}

void FormSelectMonth::YearDown()
{
    const qint16 year = SelectedYear();
    // Steps stop at 0: at year 0, or a typed negative year, the click changes nothing.
    if (year > 0)
        txtYear->setText(QString::number(year - 1));
}
