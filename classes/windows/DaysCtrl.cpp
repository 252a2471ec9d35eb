/*
 * Builds seven checkable day toggles in a row above OK and Cancel pushed to the right, and
 * converts between their pressed states and the days text. Value and setValue both pair cnkDays
 * with DayNames by index, so the two keep the same Monday-first order. The buttons' clicks are
 * forwarded unchanged as the widget's own OnOK and OnCancel signals.
 */
#include "DaysCtrl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const std::array<QString, 7> DayNames = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                         QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                                         QStringLiteral("Sun")};
// 490 twips square, 480 twips apart.
constexpr int ToggleSize = 33;
constexpr int ToggleStep = 32;
constexpr int FirstDayNotPressed = 4;

}

DaysCtrl::DaysCtrl(QWidget* parent)
    : QWidget(parent),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    auto* toggles = new QHBoxLayout();
    // Negative spacing: 32 minus 33 gives -1, so neighbouring toggles overlap by one pixel.
    toggles->setSpacing(ToggleStep - ToggleSize);
    for (std::size_t day = 0; day < cnkDays.size(); ++day) {
        auto* toggle = new QToolButton(this);
        toggle->setObjectName(QStringLiteral("cnkDays%1").arg(day));
        toggle->setText(DayNames[day]);
        toggle->setCheckable(true);
        // Indices 0 to 3 start pressed, which is Monday to Thursday.
        toggle->setChecked(day < FirstDayNotPressed);
        toggle->setFixedSize(ToggleSize, ToggleSize);
        toggles->addWidget(toggle);
        cnkDays[day] = toggle;
    }
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toggles);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &DaysCtrl::OnOK);
    connect(btnCancel, &QPushButton::clicked, this, &DaysCtrl::OnCancel);
}

QString DaysCtrl::Value() const
{
    QStringList pressed;
    for (std::size_t day = 0; day < cnkDays.size(); ++day) {
        if (cnkDays[day]->isChecked())
            pressed << DayNames[day];
    }
    // Monday and Wednesday pressed give "Mon-Wed"; nothing pressed gives an empty text.
    return pressed.join(QLatin1Char('-'));
}

void DaysCtrl::setValue(const QString& days)
{
    // An empty text unpresses every toggle. Matching is case-sensitive, so "mon" presses nothing.
    const QStringList pieces = days.isEmpty() ? QStringList() : days.split(QLatin1Char('-'));
    for (std::size_t day = 0; day < cnkDays.size(); ++day)
        cnkDays[day]->setChecked(pieces.contains(DayNames[day], Qt::CaseSensitive));
}
