#pragma once

class QTreeView;

// The column widths of the program's lists.
namespace ListColumns {

// Widens every shown column whose header text needs more room than its width gives, so that a
// longer translation or a larger font never cuts a header; a column is never narrowed.
void WidenToHeaders(QTreeView* list);
// Sizes every shown column to the room its header text and its rows need, so that neither is
// cut; a list without rows only widens its columns to their headers. From then on, each time the
// list's rows are filled again, a column whose rows need more room is widened to that room: a
// refill never narrows a column, and a column the user resized keeps the user's width.
void FitToContents(QTreeView* list);

}
