/*
 * Configures a tree view for one record list: model attached first, then flat equal-height rows,
 * single whole-row selection and no in-place editing.
 */
#include "RecordListView.h"

#include <QTreeView>

void RecordListView::SetUp(QTreeView* list, QAbstractItemModel* rows)
{
    list->setModel(rows);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}
