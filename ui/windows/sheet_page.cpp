#include "ui/windows/sheet_page.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

#include "core/temperature_profile.h"
#include "ui/windows/controls.h"
#include "ui/windows/profile_chart.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

/// The report's font size, the sheet's largest [pt].
constexpr double kLargestSize = 8.25;
/// The smallest size tried before the page is drawn as it stands [pt].
constexpr double kSmallestSize = 4.0;
constexpr double kSizeStep = 0.25;
/// The title's size over the tables' [-].
constexpr double kTitleScale = 1.6;
/// The share of the page's width the tables beside the profile take [-].
constexpr double kBesideShare = 0.5;
/// At most this many divisions on the profile's length axis: the half page is narrow.
constexpr int kSheetLengthDivisions = 8;
/// The least height of the profile over the page's width [-].
constexpr double kLeastChartShare = 0.45;
/// The heading and the column headings on a light grey; the recommended row on a pale green.
const QColor kHeadingFill(232, 232, 232);
const QColor kEmphasisFill(220, 240, 220);

/// A table measured for a width: its column widths and row heights [device pixels].
struct PlacedTable {
    const SheetTable* table = nullptr;
    std::vector<double> columns;
    double headerHeight = 0;  ///< 0 without column headings
    std::vector<double> rows;
    double height = 0;  ///< heading line, headings, rows
};

/// The fonts and spacings of the page at one size.
class SheetFonts {
  public:
    SheetFonts(QPaintDevice* device, double size)
        : plain(arialFont(size)),
          bold(arialFont(size, false, true)),
          title(arialFont(size * kTitleScale, false, true)),
          device_(device) {
        const QFontMetricsF m(plain, device);
        padX = m.averageCharWidth() * 0.6;
        padY = m.height() * 0.12;
        gap = m.height() * 0.7;
    }

    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, device_); }

    /// The height of `text` wrapped at blanks within `width`.
    double wrappedHeight(const QFont& font, const QString& text, double width) const {
        return metrics(font)
            .boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    QFont plain, bold, title;
    double padX = 0, padY = 0, gap = 0;

  private:
    QPaintDevice* device_;
};

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

/// Widths wide enough for a cell's longest word, then as close to the whole text as `width`
/// allows; nullopt when even the longest words do not fit `width`.
std::optional<std::vector<double>> columnWidths(const SheetTable& t, const SheetFonts& f,
                                                double width) {
    const std::size_t n = t.columns.empty() ? t.rows.front().size() : t.columns.size();
    std::vector<double> natural(n, 0), least(n, 0);
    auto measure = [&](const QFont& font, const std::string& text, std::size_t c) {
        const QFontMetricsF m = f.metrics(font);
        const QString s = qt(text);
        natural[c] = std::max(natural[c], m.horizontalAdvance(s) + 2 * f.padX);
        for (const QString& word : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            least[c] = std::max(least[c], m.horizontalAdvance(word) + 2 * f.padX);
        }
    };
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        measure(f.bold, t.columns[c], c);
    }
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const QFont& font = static_cast<int>(r) == t.emphasisedRow ? f.bold : f.plain;
        for (std::size_t c = 0; c < n; ++c) {
            measure(font, t.rows[r][c], c);
        }
    }
    const double leastSum = std::accumulate(least.begin(), least.end(), 0.0);
    const double naturalSum = std::accumulate(natural.begin(), natural.end(), 0.0);
    if (leastSum > width) {
        return std::nullopt;
    }
    if (naturalSum <= width) {
        // Every text on one line; the table spans the width, the spare shared out as the
        // columns are wide.
        for (double& w : natural) {
            w *= width / naturalSum;
        }
        return natural;
    }
    // The columns that wrap share what the others leave, none below its longest word.
    std::vector<double> widths = least;
    double spare = width - leastSum;
    for (int round = 0; round < 64 && spare > 1e-6; ++round) {
        std::size_t growing = 0;
        for (std::size_t c = 0; c < n; ++c) {
            growing += widths[c] < natural[c];
        }
        if (growing == 0) {
            break;
        }
        const double share = spare / growing;
        for (std::size_t c = 0; c < n; ++c) {
            const double add = std::min(share, natural[c] - widths[c]);
            if (add > 0) {
                widths[c] += add;
                spare -= add;
            }
        }
    }
    return widths;
}

std::optional<PlacedTable> place(const SheetTable& t, const SheetFonts& f, double width) {
    if (t.rows.empty() && t.columns.empty()) {
        return PlacedTable{&t, {}, 0, {}, 0};
    }
    const std::optional<std::vector<double>> widths = columnWidths(t, f, width);
    if (!widths) {
        return std::nullopt;
    }
    PlacedTable p{&t, *widths, 0, {}, 0};
    auto rowHeight = [&](const std::vector<std::string>& cells, const QFont& font) {
        double h = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            h = std::max(h, f.wrappedHeight(font, qt(cells[c]), p.columns[c] - 2 * f.padX));
        }
        return h + 2 * f.padY;
    };
    p.height = f.metrics(f.bold).height() + f.padY;  // the heading
    if (!t.columns.empty()) {
        p.headerHeight = rowHeight(t.columns, f.bold);
        p.height += p.headerHeight;
    }
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        p.rows.push_back(
            rowHeight(t.rows[r], static_cast<int>(r) == t.emphasisedRow ? f.bold : f.plain));
        p.height += p.rows.back();
    }
    return p;
}

void drawRow(QPainter& painter, const SheetFonts& f, const std::vector<std::string>& cells,
             const std::vector<double>& columns, QPointF at, double height, const QFont& font,
             const QColor* fill) {
    painter.setFont(font);
    double x = at.x();
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const QRectF cell(x, at.y(), columns[c], height);
        if (fill) {
            painter.fillRect(cell, *fill);
        }
        painter.drawRect(cell);
        painter.drawText(cell.adjusted(f.padX, f.padY, -f.padX, -f.padY),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, qt(cells[c]));
        x += columns[c];
    }
}

void drawTable(QPainter& painter, const SheetFonts& f, const PlacedTable& p, QPointF at) {
    const SheetTable& t = *p.table;
    painter.setFont(f.bold);
    const QFontMetricsF heading = f.metrics(f.bold);
    painter.drawText(QPointF(at.x(), at.y() + heading.ascent()), qt(t.heading));
    double y = at.y() + heading.height() + f.padY;
    if (!t.columns.empty()) {
        drawRow(painter, f, t.columns, p.columns, QPointF(at.x(), y), p.headerHeight, f.bold,
                &kHeadingFill);
        y += p.headerHeight;
    }
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const bool emphasised = static_cast<int>(r) == t.emphasisedRow;
        drawRow(painter, f, t.rows[r], p.columns, QPointF(at.x(), y), p.rows[r],
                emphasised ? f.bold : f.plain, emphasised ? &kEmphasisFill : nullptr);
        y += p.rows[r];
    }
}

/// One legend entry of the chart: a series' name beside a sample of its colour, or a note.
struct LegendEntry {
    enum class Sample { Line, Marker, None };
    QString name;
    QColor colour;
    Sample sample;
};

/// The chart's series, then what the divisions of its length axis mark.
std::vector<LegendEntry> legendOf(const QChart& chart, const QString& divisions) {
    std::vector<LegendEntry> entries;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
            entries.push_back({scatter->name(), scatter->color(), LegendEntry::Sample::Marker});
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            entries.push_back({line->name(), line->pen().color(), LegendEntry::Sample::Line});
        }
    }
    if (!divisions.isEmpty()) {
        entries.push_back({divisions.simplified(), Qt::black, LegendEntry::Sample::None});
    }
    return entries;
}

/// The legend's height in `width`, one entry a line, wrapped.
double legendHeight(const std::vector<LegendEntry>& entries, const SheetFonts& f, double width) {
    const double sample = f.metrics(f.plain).height() * 2;
    double h = 0;
    for (const LegendEntry& e : entries) {
        h += f.wrappedHeight(f.plain, e.name, width - sample);
    }
    return h;
}

void drawLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const SheetFonts& f,
                const QRectF& area) {
    const QFontMetricsF m = f.metrics(f.plain);
    const double sample = m.height() * 2;
    double y = area.top();
    painter.setFont(f.plain);
    for (const LegendEntry& e : entries) {
        const double h = f.wrappedHeight(f.plain, e.name, area.width() - sample);
        const double middle = y + m.height() / 2;
        painter.save();
        if (e.sample == LegendEntry::Sample::Marker) {
            const double side = m.height() * 0.5;
            painter.setBrush(e.colour);
            painter.drawRect(
                QRectF(area.left() + sample * 0.4 - side / 2, middle - side / 2, side, side));
        } else if (e.sample == LegendEntry::Sample::Line) {
            QPen pen(e.colour);
            pen.setWidthF(m.height() * 0.15);
            painter.setPen(pen);
            painter.drawLine(QPointF(area.left(), middle),
                             QPointF(area.left() + sample * 0.8, middle));
        }
        painter.restore();
        painter.drawText(QRectF(area.left() + sample, y, area.width() - sample, h),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, e.name);
        y += h;
    }
}

QString chartTitle() {
    return QString::fromUtf8(window_text::kProfileTitle);
}

/// The page laid out at one size: where each table and the profile go.
struct PageLayout {
    std::vector<std::pair<PlacedTable, QPointF>> tables;
    QRectF chartTitle;
    QRectF chart;   ///< empty without a profile
    QRectF legend;  ///< below the chart
    double height = 0;
};

std::optional<PageLayout> layOut(const DataSheet& sheet, const SheetFonts& f, const QRectF& page,
                                 const std::vector<LegendEntry>& legend) {
    PageLayout layout;
    double y = page.top() + f.metrics(f.title).height() + f.gap * 0.5;
    auto across = [&](const SheetTable& t, double left, double width, double& top) {
        std::optional<PlacedTable> p = place(t, f, width);
        if (!p) {
            return false;
        }
        layout.tables.emplace_back(*p, QPointF(left, top));
        top += p->height + f.gap;
        return true;
    };
    if (!across(sheet.caseTable, page.left(), page.width(), y)) {
        return std::nullopt;
    }
    const bool chart = sheet.profile;
    const double besideWidth = chart ? (page.width() - f.gap) * kBesideShare : page.width();
    double besideBottom = y;
    for (const SheetTable& t : sheet.beside) {
        if (!across(t, page.left(), besideWidth, besideBottom)) {
            return std::nullopt;
        }
    }
    if (chart) {
        const double left = page.left() + besideWidth + f.gap;
        const double width = page.right() - left;
        const double titleH = f.wrappedHeight(f.bold, chartTitle(), width) + f.padY;
        const double legendH = legendHeight(legend, f, width);
        const double chartH =
            std::max(besideBottom - f.gap - y - titleH - legendH, page.width() * kLeastChartShare);
        layout.chartTitle = QRectF(left, y, width, titleH);
        layout.chart = QRectF(left, y + titleH, width, chartH);
        layout.legend = QRectF(left, layout.chart.bottom(), width, legendH);
        besideBottom = std::max(besideBottom, layout.legend.bottom() + f.gap);
    }
    y = besideBottom;
    for (const SheetTable& t : sheet.below) {
        if (!across(t, page.left(), page.width(), y)) {
            return std::nullopt;
        }
    }
    layout.height = y - f.gap - page.top();
    return layout;
}

/// The chart drawn into `target`, at the sheet's font size: the scene is sized so that its
/// points come out as the page's points.
void drawChart(QPainter& painter, QChart& chart, const QRectF& target, const SheetFonts& f) {
    const double devicePerScene =
        f.metrics(f.plain).height() / QFontMetricsF(f.plain).height();  // device px per scene px
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(
        QRectF(0, 0, target.width() / devicePerScene, target.height() / devicePerScene));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, chart.geometry());
    painter.restore();
    scene.removeItem(&chart);
}

}  // namespace

void drawDataSheet(QPainter& painter, const QRectF& page, const DataSheetPage& data) {
    const DataSheet& sheet = data.sheet;
    std::optional<TemperatureProfile> profile;
    if (sheet.profile) {
        profile = TemperatureProfile::of(data.exchanger);
    }
    // Its fonts are set at each size tried; the legend is drawn by the page, wrapped.
    std::unique_ptr<QChart> chart;
    std::vector<LegendEntry> legend;
    DataSheet shown = sheet;
    shown.profile = profile.has_value();

    double size = kLargestSize;
    std::optional<PageLayout> layout;
    for (; size >= kSmallestSize; size -= kSizeStep) {
        const SheetFonts f(painter.device(), size);
        if (profile) {
            chart.reset(
                profileChart(data.exchanger, *profile, {size, kSheetLengthDivisions, false}));
            chart->legend()->hide();
            legend =
                legendOf(*chart, divisionsNote(data.exchanger, *profile, kSheetLengthDivisions));
        }
        layout = layOut(shown, f, page, legend);
        if (layout && layout->height <= page.height()) {
            break;
        }
    }
    size = std::max(size, kSmallestSize);
    const SheetFonts f(painter.device(), size);
    if (!layout) {
        return;  // not even the longest words fit: nothing drawn rather than cut
    }

    painter.save();
    QPen rule(Qt::black);
    rule.setWidthF(f.metrics(f.plain).height() * 0.04);
    painter.setPen(rule);
    painter.setFont(f.title);
    painter.drawText(QPointF(page.left(), page.top() + f.metrics(f.title).ascent()),
                     qt(sheet.title));
    for (const auto& [placed, at] : layout->tables) {
        drawTable(painter, f, placed, at);
    }
    if (chart && !layout->chart.isEmpty()) {
        painter.setFont(f.bold);
        painter.drawText(layout->chartTitle, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         chartTitle());
        drawChart(painter, *chart, layout->chart, f);
        drawLegend(painter, legend, f, layout->legend);
    }
    painter.restore();
}

}  // namespace hx
