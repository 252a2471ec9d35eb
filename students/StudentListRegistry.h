#pragma once

#include <QtGlobal>

// How many student list windows are open: a list window adds itself when it opens and removes
// itself when it closes, so that the marks dialog knows whether a list will store the marks it
// announces or it must store them itself.
namespace StudentListRegistry {

qint32 OpenLists();
void Add();
// Never goes below zero.
void Remove();

}
