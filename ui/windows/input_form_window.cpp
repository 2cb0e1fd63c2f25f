#include "ui/windows/input_form_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <initializer_list>

#include "core/case_inputs.h"
#include "session/session.h"
#include "ui/windows/controls.h"
#include "ui/windows/form_cell.h"
#include "ui/windows/input_form_grid.h"
#include "ui/windows/window_manners.h"
#include "ui/windows/window_texts.h"

namespace hx {

namespace {

const QColor kLightYellow(255, 255, 128);
const QColor kRed(192, 0, 0);
const QColor kGrey(96, 96, 96);

/// STANDARD and MEDIUM as the option buttons' ids.
constexpr int kStandard = code(Exchanger::Standard);
constexpr int kNonStandard = code(Exchanger::UserOwn);
constexpr int kLiquid = code(Medium::Liquid);
constexpr int kGas = code(Medium::Gas);

/// The lines the window keeps room for below its rows, for the line after a paste.
constexpr int kSummaryLines = 3;

void setTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(role, colour);
    control->setPalette(p);
}

bool isRefused(FormRowState state) {
    return state == FormRowState::OutOfRange || state == FormRowState::NotANumber;
}

}  // namespace

InputFormWindow::InputFormWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), form_(session, [this] { showForm(); }) {
    setObjectName(QStringLiteral("HX_FORM"));
    makeAddedWindow(this);
    setWindowTitle(QString::fromUtf8(window_text::kFormCaption));
    setFont(arialFont(8.25));
    QPalette p = palette();
    p.setColor(QPalette::Window, kLightYellow);
    setPalette(p);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeOptions());
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("FORM_SCROLL"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(makeGrid());
    scroll_->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll_, 1);

    summary_ = makeLabel(this, "FORM_SUMMARY", "");
    summary_->setFont(arialFont(9, false, true));
    layout->addWidget(summary_);
    QLabel* keys = makeLabel(this, "FORM_KEYS", window_text::kFormKeys);
    setTextColour(keys, QPalette::WindowText, kGrey);
    layout->addWidget(keys);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    calculateButton_ = new QPushButton(QString::fromUtf8(window_text::kFormCalculateButton), this);
    calculateButton_->setObjectName(QStringLiteral("FORM_CALC"));
    calculateButton_->setAutoDefault(true);
    closeButton_ = new QPushButton(QString::fromUtf8(window_text::kFormCloseButton), this);
    closeButton_->setObjectName(QStringLiteral("FORM_CLOSE"));
    closeButton_->setAutoDefault(true);
    buttons->addWidget(calculateButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    connect(calculateButton_, &QPushButton::clicked, this, [this] {
        if (form_.readyToCalculate()) {
            emit calculateRequested();
        }
    });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(fluidButton_, &QPushButton::clicked, this, &InputFormWindow::fluidRequested);
    connect(exchangerGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.setStandard(static_cast<std::int16_t>(id)); });
    connect(mediumGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.setMedium(static_cast<std::int16_t>(id)); });

    showForm();
    // As wide as its grid and as high as its rows need, with room for a paste line of three
    // lines; placeBeside may leave it less height.
    const QMargins margins = layout->contentsMargins();
    const int width = scroll_->widget()->sizeHint().width() +
                      scroll_->verticalScrollBar()->sizeHint().width() + margins.left() +
                      margins.right();
    resize(width, layout->totalHeightForWidth(width) - scroll_->sizeHint().height() +
                      scroll_->widget()->sizeHint().height() +
                      kSummaryLines * summary_->fontMetrics().lineSpacing());
}

QWidget* InputFormWindow::makeOptions() {
    auto* options = new QWidget(this);
    auto* layout = new QGridLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    standardOption_ =
        makeOption(options, "FORM_O1", window_text::kFormStandardOption, kLightYellow);
    nonStandardOption_ =
        makeOption(options, "FORM_O0", window_text::kFormNonStandardOption, kLightYellow);
    liquidOption_ = makeOption(options, "FORM_M1", window_text::kFormLiquidOption, kLightYellow);
    gasOption_ = makeOption(options, "FORM_M2", window_text::kFormGasOption, kLightYellow);
    exchangerGroup_ = new QButtonGroup(this);
    exchangerGroup_->addButton(standardOption_, kStandard);
    exchangerGroup_->addButton(nonStandardOption_, kNonStandard);
    mediumGroup_ = new QButtonGroup(this);
    mediumGroup_->addButton(liquidOption_, kLiquid);
    mediumGroup_->addButton(gasOption_, kGas);
    layout->addWidget(makeLabel(options, "FORM_EXCHANGER", window_text::kFormExchangerHeading), 0,
                      0);
    layout->addWidget(standardOption_, 0, 1);
    layout->addWidget(nonStandardOption_, 0, 2);
    layout->addWidget(makeLabel(options, "FORM_MEDIUM", window_text::kFormMediumHeading), 1, 0);
    layout->addWidget(liquidOption_, 1, 1);
    layout->addWidget(gasOption_, 1, 2);
    // Beside the medium's kind, which it sets too.
    fluidButton_ = new QPushButton(QString::fromUtf8(window_text::kFluidButton), options);
    fluidButton_->setObjectName(QStringLiteral("FORM_FLUID"));
    fluidButton_->setAutoDefault(true);
    layout->addWidget(fluidButton_, 1, 3, Qt::AlignLeft);
    layout->setColumnStretch(4, 1);
    for (QLabel* heading : options->findChildren<QLabel*>()) {
        heading->setWordWrap(false);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        heading->setFont(arialFont(8.25, false, true));
    }
    return options;
}

QWidget* InputFormWindow::makeGrid() {
    FormGrid grid = makeFormGrid(fontMetrics(), form_);
    rows_ = grid.rows;
    margins_ = grid.margins;
    sizesHeading_ = grid.sizesHeading;
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        const Row& r = rowAt(row);
        connect(r.value, &FormCell::moveAsked, this,
                [this, row](int step) { moveFrom(row, step); });
        connect(r.value, &FormCell::left, this, [this, row] { confirm(row); });
        connect(r.value, &FormCell::restoreAsked, this, [this, row] { restore(row); });
        connect(r.value, &FormCell::pasted, this,
                [this, row](const QString& text) { paste(row, text); });
        connect(r.value, &FormCell::focused, this,
                [this, row] { scroll_->ensureWidgetVisible(rowAt(row).value); });
    }
    for (Margin m : kMargins) {
        const Row& r = margins_[static_cast<std::size_t>(m)];
        connect(r.value, &FormCell::moveAsked, this,
                [this, m](int step) { moveFromMargin(m, step); });
        connect(r.value, &FormCell::left, this, [this, m] { confirmMargin(m); });
        connect(r.value, &FormCell::restoreAsked, this, [this, m] {
            FormCell* cell = margins_[static_cast<std::size_t>(m)].value;
            cell->setModified(false);
            form_.restoreMargin(m);
            cell->selectAll();
        });
        connect(r.value, &FormCell::focused, this, [this, m] {
            scroll_->ensureWidgetVisible(margins_[static_cast<std::size_t>(m)].value);
        });
    }
    return grid.widget;
}

InputFormWindow::Row& InputFormWindow::rowAt(std::int16_t row) {
    return rows_[static_cast<std::size_t>(row)];
}

void InputFormWindow::showForm() {
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        showRow(row);
    }
    for (Margin m : kMargins) {
        showMargin(m);
    }
    sizesHeading_->setVisible(form_.lastRow() >= kFirstSizeRow);
    const DesignCase& dc = session_.designCase();
    (isStandard(dc) ? standardOption_ : nonStandardOption_)->setChecked(true);
    (mediumOf(dc) == Medium::Gas ? gasOption_ : liquidOption_)->setChecked(true);
    calculateButton_->setEnabled(form_.readyToCalculate());
}

void InputFormWindow::showRow(std::int16_t row) {
    Row& r = rowAt(row);
    const bool shown = row <= form_.lastRow();
    for (QWidget* control :
         std::initializer_list<QWidget*>{r.label, r.value, r.unit, r.range, r.state}) {
        control->setVisible(shown);
    }
    if (!shown) {
        return;
    }
    const FormRowState state = form_.state(row);
    r.label->setText(qtText(form_.labelText(row)));
    r.label->setToolTip(qtText(form_.description(row)));
    // A cell being typed in keeps what is typed until it is confirmed.
    if (!r.value->isModified()) {
        r.value->setText(qtText(form_.valueText(row)));
    }
    setTextColour(r.value, QPalette::Text,
                  isRefused(state) ? kRed : palette().color(QPalette::Text));
    r.unit->setText(qtText(form_.unitText(row)));
    r.range->setText(qtText(form_.rangeText(row)));
    r.state->setText(qtText(form_.stateText(row)));
    const bool alarming = isRefused(state) || state == FormRowState::EnterAgain;
    const bool waiting = state == FormRowState::NotEntered || state == FormRowState::Waiting;
    setTextColour(r.state, QPalette::WindowText,
                  alarming  ? kRed
                  : waiting ? kGrey
                            : palette().color(QPalette::WindowText));
}

void InputFormWindow::showMargin(Margin m) {
    Row& r = margins_[static_cast<std::size_t>(m)];
    const FormRowState state = form_.marginState(m);
    if (!r.value->isModified()) {
        r.value->setText(qtText(form_.marginValueText(m)));
    }
    const QColor colour = isRefused(state) ? kRed : palette().color(QPalette::Text);
    setTextColour(r.value, QPalette::Text, colour);
    r.state->setText(qtText(form_.marginStateText(m)));
    setTextColour(r.state, QPalette::WindowText,
                  isRefused(state) ? kRed : palette().color(QPalette::WindowText));
}

void InputFormWindow::confirmMargin(Margin m) {
    FormCell* cell = margins_[static_cast<std::size_t>(m)].value;
    if (!cell->isModified()) {
        return;
    }
    const QString text = cell->text();
    cell->setModified(false);
    summary_->clear();
    form_.typeMargin(m, text.toStdString());
}

void InputFormWindow::moveFromMargin(Margin m, int step) {
    confirmMargin(m);
    const int next = static_cast<int>(m) + step;
    if (next < 0) {
        focusRow(form_.lastRow());
    } else if (next < static_cast<int>(kMargins.size())) {
        focusCell(margins_[static_cast<std::size_t>(next)].value);
    } else if (form_.readyToCalculate()) {
        calculateButton_->setFocus(Qt::TabFocusReason);
    } else {
        focusFirstOpenRow();
    }
}

void InputFormWindow::confirm(std::int16_t row) {
    FormCell* cell = rowAt(row).value;
    // An untouched cell confirms nothing: leaving a row marked to enter again must not take its
    // old value as given anew. A typed text that fits since the other rows changed elsewhere
    // goes in at Enter.
    if (!cell->isModified() && form_.state(row) != FormRowState::Unconfirmed) {
        return;
    }
    const QString text = cell->text();
    cell->setModified(false);
    summary_->clear();
    form_.type(row, text.toStdString());
}

void InputFormWindow::moveFrom(std::int16_t row, int step) {
    confirm(row);
    const int next = row + step;
    if (next < kFirstRow) {
        return;
    }
    if (next > form_.lastRow()) {
        if (form_.readyToCalculate()) {
            calculateButton_->setFocus(Qt::TabFocusReason);
        } else {
            focusFirstOpenRow();
        }
        return;
    }
    focusRow(static_cast<std::int16_t>(next));
}

void InputFormWindow::restore(std::int16_t row) {
    FormCell* cell = rowAt(row).value;
    cell->setModified(false);
    form_.restore(row);
    cell->selectAll();
}

void InputFormWindow::paste(std::int16_t row, const QString& text) {
    FormCell* cell = rowAt(row).value;
    cell->setModified(false);
    const PasteOutcome outcome = form_.paste(row, text.toStdString());
    summary_->setText(qtText(pasteSummary(outcome)));
    // On at the first row the paste left open.
    focusFirstOpenRow();
}

void InputFormWindow::focusRow(std::int16_t row) {
    focusCell(rowAt(row).value);
}

void InputFormWindow::focusCell(FormCell* cell) {
    cell->setFocus(Qt::TabFocusReason);
    cell->selectAll();
    scroll_->ensureWidgetVisible(cell);
}

void InputFormWindow::focusFirstOpenRow() {
    for (std::int16_t row = kFirstRow; row <= form_.lastRow(); ++row) {
        if (form_.state(row) != FormRowState::Accepted) {
            focusRow(row);
            return;
        }
    }
    for (Margin m : kMargins) {
        if (form_.marginState(m) != FormRowState::Accepted) {
            focusCell(margins_[static_cast<std::size_t>(m)].value);
            return;
        }
    }
    focusRow(kFirstRow);
}

void InputFormWindow::placeBeside(const QRect& keepClear) {
    moveBeside(this, keepClear);
}

}  // namespace hx
