#include "ModuleStartWindows.h"

#include "Command.h"
#include "MessageBox.h"
#include "ProductInfo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QThread>
#include <QWidget>
#include <cmath>

namespace {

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
