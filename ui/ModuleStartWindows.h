#pragma once

#include <QString>

class QLabel;
class QPixmap;

// The start module's routines that windows and lists share.
namespace ModuleStart {

// Sizes the student card's photo box for the photo and shows it there.
void FitPictureToImage(QLabel* box, const QPixmap& picture);
// The same for the ID card's smaller photo box.
void FitPictureToImageSmall(QLabel* box, const QPixmap& picture);
// Asks the question and then "Are you sure?"; true only when both are answered Yes.
bool ConfirmTwice(const QString& question);
// The 1-based row to select after removing the row at index from count rows, or -1 for none.
qint32 NeighbourIndex(qint32 index, qint32 count);

}
