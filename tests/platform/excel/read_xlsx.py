"""Prints the first sheet of an .xlsx file as JSON: every cell with a value or a style, the
column widths, the merged areas, the selection and the page setup with its header and footer."""
import datetime
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def colour(value):
    if value is None:
        return None
    if value.type == "rgb":
        return value.rgb[-6:]
    return value.type


def side(line):
    if line is None or line.style is None:
        return None
    return {"style": line.style, "colour": colour(line.color)}


def plain(value):
    if isinstance(value, (datetime.datetime, datetime.date)):
        return value.isoformat()
    return value


def cell_record(cell):
    fill = cell.fill
    border = cell.border
    return {
        "value": plain(cell.value),
        "type": cell.data_type,
        "format": cell.number_format,
        "bold": bool(cell.font.b),
        "size": cell.font.sz,
        "font": cell.font.name,
        "strike": bool(cell.font.strike),
        "underline": cell.font.u,
        "script": cell.font.vertAlign,
        "outline": bool(cell.font.outline),
        "shadow": bool(cell.font.shadow),
        "fontColour": colour(cell.font.color),
        "fill": colour(fill.fgColor) if fill.fill_type == "solid" else None,
        "align": cell.alignment.horizontal,
        "left": side(border.left),
        "right": side(border.right),
        "top": side(border.top),
        "bottom": side(border.bottom),
        "diagonal": side(border.diagonal),
        "diagonalUp": bool(border.diagonalUp),
        "diagonalDown": bool(border.diagonalDown),
    }


def print_area(sheet):
    area = sheet.print_area
    if isinstance(area, (list, tuple)):
        return ",".join(area)
    return area


def texts(header_footer):
    """The three texts as printed: the file's notation writes a printed "&" as "&&"."""
    def printed(item):
        return None if item.text is None else item.text.replace("&&", "&")
    return {"left": printed(header_footer.left), "center": printed(header_footer.center),
            "right": printed(header_footer.right)}


def main(path):
    sheet = openpyxl.load_workbook(path).worksheets[0]
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None or cell.has_style:
                cells[cell.coordinate] = cell_record(cell)
    widths = {}
    for dimension in sheet.column_dimensions.values():
        if dimension.customWidth:
            for index in range(dimension.min, dimension.max + 1):
                widths[get_column_letter(index)] = dimension.width
    margins = sheet.page_margins
    print(json.dumps({
        "cells": cells,
        "widths": widths,
        "merged": sorted(str(area) for area in sheet.merged_cells.ranges),
        "selection": sheet.sheet_view.selection[0].sqref,
        "paper": sheet.page_setup.paperSize,
        "margins": {"left": margins.left, "right": margins.right, "top": margins.top,
                    "bottom": margins.bottom, "header": margins.header, "footer": margins.footer},
        "printArea": print_area(sheet),
        "orientation": sheet.page_setup.orientation,
        "zoom": sheet.page_setup.scale,
        "quality": [sheet.page_setup.horizontalDpi, sheet.page_setup.verticalDpi],
        "header": texts(sheet.oddHeader),
        "footer": texts(sheet.oddFooter),
    }))


main(sys.argv[1])
