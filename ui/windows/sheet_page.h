#pragma once

#include <QRectF>

#include "core/design_case.h"
#include "report/data_sheet.h"

class QPainter;

namespace hx {

/// The data sheet as it goes on paper, with the design case whose temperature profile it shows.
struct DataSheetPage {
    DataSheet sheet;
    DesignCase exchanger;
};

/// Draws the data sheet on one page of `painter`, within `page` [device pixels]: the title, the
/// tables with ruled cells and their headings in Arial, the temperature profile beside the
/// first tables with its legend below it.
///
/// The page is laid out at the report's size of 8.25 points when everything fits, smaller (in
/// steps of a quarter point) until it does. A cell's text is wrapped at blanks within its
/// column, never cut: each column is at least as wide as its longest word.
void drawDataSheet(QPainter& painter, const QRectF& page, const DataSheetPage& data);

}  // namespace hx
