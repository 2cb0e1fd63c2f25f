"""Reads a workbook back the way a spreadsheet would and prints what a reader sees, as JSON:
the sheets' names, and of the first sheet the frozen cell, the filter, each column's width and
each cell with its type ("n" number, "s" text) and value.

    /usr/bin/python3 read_xlsx.py FILE.xlsx

Needs openpyxl (Debian: python3-openpyxl)."""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
widths = []
for column in range(1, sheet.max_column + 1):
    dimension = sheet.column_dimensions.get(get_column_letter(column))
    widths.append(dimension.width if dimension is not None else None)
rows = []
for row in sheet.iter_rows():
    rows.append([{"type": cell.data_type, "value": cell.value,
                  "bold": bool(cell.font and cell.font.b)} for cell in row])
print(json.dumps({
    "sheets": book.sheetnames,
    "freeze": sheet.freeze_panes,
    "filter": sheet.auto_filter.ref,
    "widths": widths,
    "rows": rows,
}, ensure_ascii=False))
