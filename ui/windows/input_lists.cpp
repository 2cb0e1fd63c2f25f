#include "ui/windows/input_lists.h"

#include "session/session.h"
#include "ui/windows/controls.h"
#include "ui/windows/row_list.h"
#include "ui/windows/window_texts.h"

namespace hx {

InputLists::InputLists(QWidget* window) {
    const char* const names[] = {"F6_L", "F6_L1", "F6_L2", "F6_L3"};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i] = new RowList(window);
        lists_[i]->setObjectName(QString::fromLatin1(names[i]));
    }
}

RowList* InputLists::list(InputList list) const {
    return lists_[static_cast<std::size_t>(list)];
}

void InputLists::show(const Session& session) {
    for (RowList* entries : lists_) {
        entries->clear();
    }
    const DesignCase& dc = session.designCase();
    for (std::int16_t row = kFirstRow; row <= session.lastRow(); ++row) {
        QString entry = qtText(listEntry(row, session.value(row), dc));
        if (session.filledFromFluid(row)) {
            entry += QString::fromUtf8(window_text::kFromDatabankMark);
        }
        list(listOfRow(row))->addEntry(entry, session.status(row) == RowStatus::EnterAgain);
    }
}

}  // namespace hx
