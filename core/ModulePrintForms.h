#pragma once

#include "Application.h"

#include <QStringList>
#include <memory>

class QWidget;

// The routines every workbook of the program shares.
namespace ModulePrintForms {

// A new hidden application without workbooks. Raises 666 "Can't load MS Excel" (source
// "GetExcel") when no workbook can be made, that is when the temporary folder cannot be written.
std::shared_ptr<excel::Application> GetExcel();
// Hands the workbooks to the user. The owner is not used: a workbook opens in its own application.
void ShowExcel(excel::Application& excel, QWidget* owner);
// A new workbook whose first sheet holds one row per label, the label in column 1 and its value
// in column 2, shown at once. Raises 9 before anything starts when the lists differ in length.
void WriteLabelValueSheet(const QStringList& labels, const QStringList& values, QWidget* owner);

}
