/*
 * Builds the fee editor widget: its labelled fields, a CtrlTextbox watcher on each text box, and
 * combo boxes filled from TextConverter. setFee stores the fee, which the widget does not own, and
 * shows it; UpdateData(true) writes the boxes back into it. The Cashflows button reads the boxes,
 * validates the fee, recalculates its schedule and shows the result. Until setFee is called,
 * requireFee raises "Object required", and each event handler reports its errors through
 * ErrorManager.
 */
#include "FeeDetailsCtrl.h"

#include "AppError.h"
#include "CtrlTextbox.h"
#include "ErrorManager.h"
#include "LeftToRightTextDelegate.h"
#include "IFee.h"
#include "ModCalc.h"
#include "ModMain.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Design sizes are in twips; a pixel is 15 of them.
constexpr int pixels(int twips)
{
    // Integer division truncates: 1695 twips give 113 pixels, and 615 give 41.
    return twips / 15;
}

// The label's parent is the widget, so Qt deletes it with the widget.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* created = new QLabel(text, parent);
    created->setObjectName(QLatin1String(name));
    return created;
}

template <class Box>
Box* box(QWidget* parent, const char* name, int widthTwips)
{
    auto* created = new Box(parent);
    created->setObjectName(QLatin1String(name));
    created->setMinimumWidth(pixels(widthTwips));
    return created;
}

}

FeeDetailsCtrl::FeeDetailsCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FeeDetailsCtrl"));
    buildControls();
    placeControls();
    // Running the setup through ErrorManager shows a raised error as a message instead of letting
    // it escape the constructor.
    ErrorManager::Instance().Run([this] {
        const std::pair<QLineEdit*, CtrlTextbox::DataKind> checked[] = {
            {txtPaymentStartDate, CtrlTextbox::Date}, {txtPaymentEndDate, CtrlTextbox::Date},
            {txtNotificationDaysPrior, CtrlTextbox::Integer}, {txtPaymentAmount, CtrlTextbox::Real},
            {txtNum, CtrlTextbox::Long}};
        // Each watcher has this widget as its parent, so it lives as long as the editor even
        // though the pointer is dropped.
        for (const auto& [textBox, kind] : checked)
            (new CtrlTextbox(this))->Init(textBox, kind);
        // Items follow enumerator order with the converter's texts; readFee converts the chosen
        // text back with StringToPaymentFrequency, so the two directions must agree.
        for (int freq = SINGLE_PAYMENT; freq < PaymentFrequenciesCount; ++freq)
            cmbPaymentFrequency->addItem(m_Converter.PaymentFrequencyToString(static_cast<PaymentFrequencies>(freq)));
        for (int mode = CHEQUE; mode < PaymentModesCount; ++mode)
            cmbPaymentMode->addItem(m_Converter.PaymentModeToString(static_cast<PaymentModes>(mode)));
    });
    // The inner Run makes a failing click show a message while the editor stays usable.
    connect(btnCalculate, &QPushButton::clicked, this,
            [this] { ErrorManager::Instance().Run([this] { calculateCashflows(); }); });
}

void FeeDetailsCtrl::buildControls()
{
    labTitle = label(this, "labTitle", QStringLiteral(" Fee Editor"));
    labTitle->setAutoFillBackground(true);
    QPalette titlePalette = labTitle->palette();
    titlePalette.setColor(QPalette::Window, QColor(192, 255, 255));
    titlePalette.setColor(QPalette::WindowText, Qt::black);
    labTitle->setPalette(titlePalette);
    // The designed band, or the line of the font the machine picks where that is taller.
    labTitle->setMinimumHeight(pixels(225));
    // A fixed vertical policy keeps the title band from growing when the widget is resized.
    labTitle->setSizePolicy(labTitle->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    txtPaymentStartDate = box<QLineEdit>(this, "txtPaymentStartDate", 1695);
    txtPaymentEndDate = box<QLineEdit>(this, "txtPaymentEndDate", 1695);
    txtNotificationDaysPrior = box<QLineEdit>(this, "txtNotificationDaysPrior", 1695);
    cmbPaymentFrequency = box<QComboBox>(this, "cmbPaymentFrequency", 1695);
    txtPaymentAmount = box<QLineEdit>(this, "txtPaymentAmount", 1695);
    cmbPaymentMode = box<QComboBox>(this, "cmbPaymentMode", 1695);
    txtNum = box<QLineEdit>(this, "txtNum", 615);
    // The minimum and maximum widths match, so the Num box stays 41 pixels wide.
    txtNum->setMaximumWidth(pixels(615));
    btnCalculate = box<QPushButton>(this, "btnCalculate", 1695);
    btnCalculate->setText(QStringLiteral("Cashflows"));
    lstCashflows = box<QTreeWidget>(this, "lstCashflows", 9495);
    lstCashflows->setRootIsDecorated(false);
    lstCashflows->setItemDelegate(new LeftToRightTextDelegate(lstCashflows));
    lstCashflows->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstCashflows->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Date"), QStringLiteral("Amount")});
    // 300 twips is 20 pixels, doubled to 40 for the number column.
    lstCashflows->setColumnWidth(0, pixels(300) * 2);
    lstCashflows->setColumnWidth(1, pixels(1500));
    lstCashflows->setColumnWidth(2, pixels(1500));
}

// Three rows of fields (start date, frequency, Num; end date, amount; days prior, mode, the
// button) above the instalment list, in the designed tab order.
void FeeDetailsCtrl::placeControls()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(pixels(120), pixels(135), pixels(120), pixels(105));
    grid->setHorizontalSpacing(pixels(150));
    grid->addWidget(label(this, "labPaymentStartDate", QStringLiteral("Payment Start Date")), 0, 0);
    grid->addWidget(txtPaymentStartDate, 0, 1);
    grid->addWidget(label(this, "labPaymentFrequency", QStringLiteral("Payment Frequency")), 0, 2);
    grid->addWidget(cmbPaymentFrequency, 0, 3);
    grid->addWidget(label(this, "lbNum", QStringLiteral("Num")), 0, 4);
    grid->addWidget(txtNum, 0, 5);
    grid->addWidget(label(this, "labPaymentEndDate", QStringLiteral("Payment End Date")), 1, 0);
    grid->addWidget(txtPaymentEndDate, 1, 1);
    grid->addWidget(label(this, "labPaymentAmount", QStringLiteral("Payment Amount")), 1, 2);
    grid->addWidget(txtPaymentAmount, 1, 3);
    grid->addWidget(label(this, "labNotificationDaysPrior", QStringLiteral("Notification Days Prior")), 2, 0);
    grid->addWidget(txtNotificationDaysPrior, 2, 1);
    grid->addWidget(label(this, "labPaymentMode", QStringLiteral("Payment Mode")), 2, 2);
    grid->addWidget(cmbPaymentMode, 2, 3);
    grid->addWidget(btnCalculate, 2, 4, 1, 2);
    // The empty seventh column takes all the extra width, so the fields keep their sizes at the
    // left.
    grid->setColumnStretch(6, 1);

    // Passing this installs the layout on the widget.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(labTitle);
    column->addLayout(grid);
    column->addWidget(lstCashflows, 1);
    // The widget's minimum size is 649 by 483 pixels.
    setMinimumSize(pixels(9735), pixels(7245));

    // Tabbing runs down the first column of fields before moving across, which differs from the
    // grid's row order; each consecutive pair is chained.
    QWidget* order[] = {txtPaymentStartDate, txtPaymentEndDate, txtNotificationDaysPrior, cmbPaymentFrequency,
                        txtNum, txtPaymentAmount, cmbPaymentMode, btnCalculate, lstCashflows};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FeeDetailsCtrl::setFee(IFee& fee)
{
    // Only a pointer is kept, so the fee must stay alive while the editor uses it.
    m_Fee = &fee;
    UpdateData(false);
}

void FeeDetailsCtrl::UpdateData(bool fromUi)
{
    if (fromUi)
        readFee();
    else
        showFee();
}

bool FeeDetailsCtrl::Dirty() const
{
    return requireFee().Dirty();
}

void FeeDetailsCtrl::SelectComboByText(QComboBox* combo, const QString& text)
{
    // When no item matches, the second item stays selected if there are two or more, and the
    // current item is left alone otherwise.
    if (combo->count() > 1)
        combo->setCurrentIndex(1);
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void FeeDetailsCtrl::showFee()
{
    const IFee& fee = requireFee();
    txtPaymentStartDate->setText(m_Converter.DateToString(fee.PaymentStartDate()));
    txtPaymentEndDate->setText(m_Converter.DateToString(fee.PaymentEndDate()));
    // QString::number ignores the locale, which suits whole numbers; the amount uses DisplayNumber
    // so that ReadDouble reads it back in the same locale.
    txtNotificationDaysPrior->setText(QString::number(fee.PaymentDaysPrior()));
    SelectComboByText(cmbPaymentFrequency, m_Converter.PaymentFrequencyToString(fee.PaymentFrequency()));
    txtNum->setText(QString::number(fee.Num()));
    txtPaymentAmount->setText(ModMain::DisplayNumber(fee.PaymentAmount()));
    SelectComboByText(cmbPaymentMode, m_Converter.PaymentModeToString(fee.PaymentMode()));
    // The list is rebuilt from scratch and numbered from 1 in the order the fee holds its
    // instalments.
    lstCashflows->clear();
    qint32 number = 0;
    for (const auto& cashflow : fee.Cashflows()) {
        lstCashflows->addTopLevelItem(new QTreeWidgetItem(
            {QString::number(++number), m_Converter.DateToString(cashflow->StartDate()),
             ModMain::DisplayNumber(cashflow->Amount())}));
    }
}

void FeeDetailsCtrl::readFee()
{
    IFee& fee = requireFee();
    const char* const date = "a date, should be DD MMM YYYY (15 Jul 2010)";
    const char* const wholeNumber = "a whole number from -32768 to 32767";
    const char* const longWholeNumber = "a whole number from -2147483648 to 2147483647";
    // The boxes are read one by one into the fee, so a bad box stops the reading after the earlier
    // boxes have already been written.
    readBox(txtPaymentStartDate, "Payment Start Date", date,
            [&](const QString& text) { fee.setPaymentStartDate(m_Converter.StringToDate(text)); });
    readBox(txtPaymentEndDate, "Payment End Date", date,
            [&](const QString& text) { fee.setPaymentEndDate(m_Converter.StringToDate(text)); });
    readBox(txtNotificationDaysPrior, "Notification Days Prior", wholeNumber,
            [&](const QString& text) { fee.setPaymentDaysPrior(ModMain::ReadInteger(text)); });
    // The combo box is read directly; text it cannot convert raises the converter's own message,
    // not one naming a box.
    fee.setPaymentFrequency(m_Converter.StringToPaymentFrequency(cmbPaymentFrequency->currentText()));
    readBox(txtNum, "Num", longWholeNumber, [&](const QString& text) { fee.setNum(ModMain::ReadLong(text)); });
    readBox(txtPaymentAmount, "Payment Amount", "a number",
            [&](const QString& text) { fee.setPaymentAmount(ModMain::ReadDouble(text)); });
    fee.setPaymentMode(m_Converter.StringToPaymentMode(cmbPaymentMode->currentText()));
}

// Whatever a box holds that the fee cannot take is refused with a message that names the box.
void FeeDetailsCtrl::readBox(QLineEdit* box, const char* caption, const char* expected,
                             const std::function<void(const QString&)>& read)
{
    // Only AppError is rewritten; the focus moves to the offending box. For example, "abc" in Num
    // gives: ERROR: "abc" in Num is not a whole number from -2147483648 to 2147483647.
    try {
        read(box->text());
    } catch (const AppError&) {
        box->setFocus();
        throw AppError(AppError::UserMessage, QString(),
                       QStringLiteral("ERROR: \"%1\" in %2 is not %3")
                           .arg(box->text(), QLatin1String(caption), QLatin1String(expected)));
    }
}

void FeeDetailsCtrl::calculateCashflows()
{
    // Validation runs before calculation, so a fee that breaks a rule keeps its old instalments,
    // although the values read from the boxes are already in it.
    readFee();
    ModMain::ValidateFee(requireFee());
    ModCalc::CalculateCashflows(requireFee());
    // Showing the fee again displays the new instalments and rewrites each box in its normal form.
    showFee();
}

IFee& FeeDetailsCtrl::requireFee() const
{
    if (!m_Fee)
        throw AppError(AppError::ObjectRequired, QString(), QStringLiteral("Object required"));
    return *m_Fee;
}
