#pragma once

#include "AppError.h"

#include <QList>
#include <QString>
#include <Qt>
#include <functional>
#include <utility>

class QComboBox;
class QLabel;
class QPixmap;
class QWidget;

namespace ado {
class Command;
}

// The start module's routines that windows and lists share.
namespace ModuleStart {

// The reading direction of the current interface language: from the left for none; never raises.
Qt::LayoutDirection InterfaceDirection();
// Gives the controls, and the window when one is given, the reading direction of the current
// interface language, and aligns the controls' texts with it (labels always left); never raises.
void ApplyLanguageLayout(const QList<QWidget*>& controls, QWidget* window);
// Sets the control's reading direction; raises when there is no control.
void SetRightToLeft(QWidget* control, bool flag);

// Sizes the student card's photo box for the photo and shows it there.
void FitPictureToImage(QLabel* box, const QPixmap& picture);
// The same for the ID card's smaller photo box.
void FitPictureToImageSmall(QLabel* box, const QPixmap& picture);
// Asks the question and then "Are you sure?"; true only when both are answered Yes.
bool ConfirmTwice(const QString& question);
// The 1-based row to select after removing the row at index from count rows, or -1 for none.
qint32 NeighbourIndex(qint32 index, qint32 count);
// Runs the change of a listed record; when it fails (another copy of the program changed or deleted
// the record meanwhile, or the database refused), runs show, so that the list shows what is stored
// rather than the record as it was loaded, and raises the failure again for the window's handler.
void ShowStoredOnFailure(const std::function<void()>& change, const std::function<void()>& show);

// Empties an ordered collection, taking the first item until none is left.
template <class Collection>
void ClearCollection(Collection& collection)
{
    while (!collection.empty())
        collection.erase(collection.begin());
}

// Exchanges the items at the 1-based positions i and j; raises for a position the collection lacks.
template <class Collection>
void SwapCollectionItems(Collection& collection, qint16 i, qint16 j)
{
    const auto count = static_cast<qint64>(collection.size());
    if (i < 1 || j < 1 || i > count || j > count)
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("ModuleStart"),
                       QStringLiteral("Subscript out of range"));
    using std::swap;
    swap(collection[i - 1], collection[j - 1]);
}

// Removes entry 0 until the box has no entries.
void ClearCombo(QComboBox* combo);
// Removes every parameter of the database command.
void ClearAdoCollection(ado::Command& command);
// Selects the first entry whose text is exactly the text, letter case included; with none, the
// selection stays as it was.
void SelectComboByText(QComboBox* combo, const QString& text);
// Returns once the window is no longer visible, handling the program's events meanwhile.
void WaitWhileVisible(const QWidget* window);

}
