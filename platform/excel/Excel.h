#pragma once

// Everything a report needs to drive a workbook.
#include "Application.h"
#include "Border.h"
#include "ExcelError.h"
#include "Font.h"
#include "Interior.h"
#include "PageSetup.h"
#include "Range.h"
#include "Workbook.h"
#include "Workbooks.h"
#include "Worksheet.h"
#include "XlConstants.h"
