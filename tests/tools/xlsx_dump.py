#!/usr/bin/python3
"""Prints what a test needs to know of the first sheet of an .xlsx file, one tab-separated line per fact."""
import sys

import openpyxl


def text(value):
    return str(value).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def main(path):
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    print("SHEET", text(sheet.title), sheet.page_setup.orientation or "", len(book.worksheets), sep="\t")
    print("SIZE", sheet.max_row, sheet.max_column, sep="\t")
    for letter, dimension in sorted(sheet.column_dimensions.items()):
        print("WIDTH", letter, dimension.width, sep="\t")
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None and not cell.has_style:
                continue
            print("CELL", cell.row, cell.column, cell.data_type, text(cell.value), int(bool(cell.font.b)),
                  int(bool(cell.font.i)), cell.font.sz, cell.alignment.horizontal or "",
                  cell.number_format, cell.border.left.style or "", int(bool(cell.alignment.wrap_text)), sep="\t")


if __name__ == "__main__":
    main(sys.argv[1])
