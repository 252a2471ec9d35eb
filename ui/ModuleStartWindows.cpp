#include "ModuleStartWindows.h"

#include "Command.h"
#include "MessageBox.h"
#include "ProductInfo.h"
#include "Settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QThread>
#include <QWidget>
#include <cmath>

namespace {

// Sets the horizontal part of a control's text alignment, for controls that have one.
void alignForReading(QWidget* control, bool rightToLeft)
{
    // A header draws its sections' texts from the left edge whatever its direction, unless told.
    if (auto* header = qobject_cast<QHeaderView*>(control); header && header->orientation() == Qt::Horizontal) {
        header->setDefaultAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute
                                    | Qt::AlignVCenter);
        return;
    }
    if (control->metaObject()->indexOfProperty("alignment") < 0)
        return;
    const bool label = qobject_cast<QLabel*>(control) != nullptr;
    const Qt::Alignment horizontal = rightToLeft && !label ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment vertical = control->property("alignment").value<Qt::Alignment>() & Qt::AlignVertical_Mask;
    // Absolute, so that right means the right edge in a mirrored window too.
    control->setProperty("alignment", QVariant::fromValue(vertical | horizontal | Qt::AlignAbsolute));
}

// The student card's box in pixels, and the ID card's 54.75 by 68.25 points at 15 twips a pixel.
const QSizeF CardBox(85, 104);
const QSizeF IdCardBox(73, 91);

QSize WholePixels(const QSizeF& size)
{
    return QSize(static_cast<int>(std::nearbyint(size.width())), static_cast<int>(std::nearbyint(size.height())));
}

// A photo larger than the box is scaled by the smaller of the two scales, so it keeps its
// proportions and never passes either side of the box; a smaller one keeps its own size.
void FitPicture(QLabel* box, const QPixmap& picture, const QSizeF& boxSize)
{
    const QSizeF own = picture.deviceIndependentSize();
    const bool stretch = own.width() > boxSize.width() || own.height() > boxSize.height();
    QSizeF shown = own;
    if (stretch) {
        const bool widthLimits = boxSize.width() * own.height() <= boxSize.height() * own.width();
        shown = widthLimits ? QSizeF(boxSize.width(), own.height() * boxSize.width() / own.width())
                            : QSizeF(own.width() * boxSize.height() / own.height(), boxSize.height());
    }
    box->setScaledContents(stretch);
    box->setFixedSize(WholePixels(shown));
    box->setPixmap(picture);
}

bool AnsweredYes(const QString& question)
{
    return MessageBox::Show(question, MessageBox::Buttons::YesNo, MessageBox::Icon::Question, ProductInfo::Name)
           == MessageBox::Answer::Yes;
}

}

namespace ModuleStart {

Qt::LayoutDirection InterfaceDirection()
{
    try {
        return Settings::instance().LanguageRtl() ? Qt::RightToLeft : Qt::LeftToRight;
    } catch (const AppError&) {
        // A language without a reading direction, or none at all, reads from left to right.
        return Qt::LeftToRight;
    }
}

void ApplyLanguageLayout(const QList<QWidget*>& controls, QWidget* window)
{
    // Qt fonts find each character's glyphs themselves: the language's character set is still
    // looked up, but there is nothing left to set with it.
    Settings::instance().LanguageCharset();
    const bool rightToLeft = InterfaceDirection() == Qt::RightToLeft;
    for (QWidget* control : controls) {
        if (!control)
            continue;
        SetRightToLeft(control, rightToLeft);
        alignForReading(control, rightToLeft);
    }
    if (window)
        SetRightToLeft(window, rightToLeft);
}

void SetRightToLeft(QWidget* control, bool flag)
{
    if (!control)
        throw AppError(AppError::ObjectRequired, QStringLiteral("ModuleStart"), QStringLiteral("Object required"));
    control->setLayoutDirection(flag ? Qt::RightToLeft : Qt::LeftToRight);
}

void FitPictureToImage(QLabel* box, const QPixmap& picture)
{
    FitPicture(box, picture, CardBox);
}

void FitPictureToImageSmall(QLabel* box, const QPixmap& picture)
{
    FitPicture(box, picture, IdCardBox);
}

bool ConfirmTwice(const QString& question)
{
    return AnsweredYes(question) && AnsweredYes(QStringLiteral("Are you sure?"));
}

qint32 NeighbourIndex(qint32 index, qint32 count)
{
    if (count < 2)
        return -1;
    return index == count ? index - 1 : index + 1;
}

void ShowStoredOnFailure(const std::function<void()>& change, const std::function<void()>& show)
{
    try {
        change();
    } catch (...) {
        show();
        throw;
    }
}

void ClearCombo(QComboBox* combo)
{
    while (combo->count() > 0)
        combo->removeItem(0);
}

void ClearAdoCollection(ado::Command& command)
{
    command.ClearParameters();
}

void SelectComboByText(QComboBox* combo, const QString& text)
{
    for (int index = 0; index < combo->count(); ++index) {
        if (combo->itemText(index) == text) {
            combo->setCurrentIndex(index);
            return;
        }
    }
}

void WaitWhileVisible(const QWidget* window)
{
    while (window->isVisible()) {
        QThread::msleep(10);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

}
