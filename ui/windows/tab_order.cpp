#include "ui/windows/tab_order.h"

#include <QLayout>
#include <QSplitter>
#include <QWidget>
#include <cstddef>
#include <vector>

namespace hx {
namespace {

void collectTabStops(const QLayout* layout, std::vector<QWidget*>& stops);

void collectTabStops(QWidget* widget, std::vector<QWidget*>& stops) {
    if (auto* split = qobject_cast<QSplitter*>(widget)) {
        for (int i = 0; i < split->count(); ++i) {
            collectTabStops(split->widget(i), stops);
        }
    } else if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
        stops.push_back(widget);
    } else if (widget->layout() != nullptr) {
        collectTabStops(widget->layout(), stops);
    }
}

void collectTabStops(const QLayout* layout, std::vector<QWidget*>& stops) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() != nullptr) {
            collectTabStops(item->widget(), stops);
        } else if (item->layout() != nullptr) {
            collectTabStops(item->layout(), stops);
        }
    }
}

}  // namespace

void orderTabsAsLaidOut(const QLayout* layout) {
    std::vector<QWidget*> stops;
    collectTabStops(layout, stops);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

}  // namespace hx
