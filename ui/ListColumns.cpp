#include "ListColumns.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace ListColumns {

void WidenToHeaders(QTreeView* list)
{
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column) || list->columnWidth(column) == 0)
            continue;
        list->setColumnWidth(column, std::max(list->columnWidth(column), header->sectionSizeHint(column)));
    }
}

void FitToContents(QTreeView* list)
{
    if (!list->model() || list->model()->rowCount(list->rootIndex()) == 0) {
        WidenToHeaders(list);
        return;
    }
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            list->resizeColumnToContents(column);
    }
}

}
