#pragma once

class QWidget;

// Keeps left-button drags away from one list: moving the mouse with the left button held never
// reaches it, so its entries cannot be dragged about or selected by a dragged frame.
namespace ModuleForLV {

// Puts the drag filter in front of the list; a list that had it before loses it.
void SubclassListView(QWidget* list);
// Takes the drag filter away from the list that has it.
void UnsubclassListView();

}
