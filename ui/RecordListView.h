#pragma once

class QAbstractItemModel;
class QTreeView;

// How every list of records is shown: its model's rows as whole rows without a tree's decoration,
// one row selected at a time, nothing edited in place.
namespace RecordListView {

void SetUp(QTreeView* list, QAbstractItemModel* rows);

}
