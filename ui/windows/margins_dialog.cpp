#include "ui/windows/margins_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <optional>

#include "report/number_text.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"
#include "rules/typical_margins.h"
#include "session/session.h"
#include "ui/toolkit.h"
#include "ui/value_prompt.h"
#include "ui/windows/controls.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

const QColor kRefusalRed(255, 0, 0);

/// The water temperature up to which the fouling table's first columns hold [°C].
constexpr float kWaterTableTemperature = 52.0f;

/// A list of typical values: first the entry that chooses nothing, then each value with its
/// name, the value kept as the entry's data.
QComboBox* typicalList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItem(QString::fromUtf8(window_text::kChooseTypical));
    return list;
}

void addTypical(QComboBox* list, std::string_view name, float value) {
    list->addItem(qtText(typicalValueText(name, value)), QVariant(value));
}

/// The value of a list's chosen entry, if one is chosen.
std::optional<float> chosenValue(const QComboBox* list) {
    const QVariant data = list->currentData();
    if (list->currentIndex() <= 0 || !data.isValid()) {
        return std::nullopt;
    }
    return data.toFloat();
}

QLabel* caption(QWidget* parent, const char* text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

MarginsDialog::MarginsDialog(Session& session, Toolkit& toolkit, QWidget* parent)
    : QDialog(parent),
      session_(session),
      toolkit_(toolkit),
      process_(typicalList(this, "MD_PROCESS")),
      water_(typicalList(this, "MD_WATER")),
      waterTemperature_(new QComboBox(this)),
      waterVelocity_(new QComboBox(this)),
      material_(typicalList(this, "MD_MATERIAL")),
      refusal_(new QLabel(this)) {
    setObjectName(QStringLiteral("MARGINS"));
    setWindowTitle(QString::fromUtf8(window_text::kMarginsCaption));
    setFont(msSansSerifFont(8.25));
    setAttribute(Qt::WA_DeleteOnClose);

    const char* const fieldNames[] = {"MD_RF1", "MD_RF2", "MD_LAMBDA_WALL"};
    for (Margin m : kMargins) {
        QLineEdit*& field = fieldOf(m);
        field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(fieldNames[static_cast<int>(m)]));
        field->setText(qtText(ShortestFixedText(session_.margin(m))));
    }
    for (const TypicalValue& v : processFouling()) {
        addTypical(process_, v.name, v.value);
    }
    for (const CoolingWater& w : coolingWaters()) {
        water_->addItem(qtText(w.name));
    }
    waterTemperature_->setObjectName(QStringLiteral("MD_WATER_T"));
    waterTemperature_->addItems({QString::fromUtf8(window_text::kWaterUpTo52),
                                 QString::fromUtf8(window_text::kWaterAbove52)});
    // The water leaves at its hottest: above the table's 52 °C there, the warmer columns.
    const DesignCase& dc = session_.designCase();
    if (session_.lastRow() >= kLastTemperatureRow && dc.T2k > kWaterTableTemperature) {
        waterTemperature_->setCurrentIndex(1);
    }
    waterVelocity_->setObjectName(QStringLiteral("MD_WATER_W"));
    waterVelocity_->addItems({QString::fromUtf8(window_text::kWaterUpTo09),
                              QString::fromUtf8(window_text::kWaterAbove09)});
    for (const TypicalValue& v : tubeMaterials()) {
        addTypical(material_, v.name, v.value);
    }

    refusal_->setObjectName(QStringLiteral("MD_REFUSAL"));
    QPalette red = refusal_->palette();
    red.setColor(QPalette::WindowText, kRefusalRed);
    refusal_->setPalette(red);
    refusal_->setWordWrap(true);
    refusal_->hide();

    auto* sources = new QLabel(QString::fromUtf8(window_text::kMarginsSources), this);
    sources->setObjectName(QStringLiteral("MD_SOURCES"));
    sources->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("MD_OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("MD_CANCEL"));
    QPushButton* defaults = buttons->addButton(QString::fromUtf8(window_text::kMarginsDefaults),
                                               QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("MD_DEFAULTS"));

    // One block per margin: its field with the range, then where typical values come from.
    auto* grid = new QGridLayout(this);
    const char* const fieldCaptions[] = {window_text::kFoulingMediumField,
                                         window_text::kFoulingWaterField, window_text::kWallField};
    const int firstRow[] = {0, 3, 6};
    for (Margin m : kMargins) {
        const int row = firstRow[static_cast<int>(m)];
        grid->addWidget(caption(this, fieldCaptions[static_cast<int>(m)], fieldOf(m)), row, 0, 1,
                        4);
        grid->addWidget(fieldOf(m), row + 1, 0);
        grid->addWidget(
            new QLabel(QString::fromUtf8(window_text::kAdmissible) + qtText(marginRangeText(m)),
                       this),
            row + 1, 1, 1, 3);
    }
    grid->addWidget(caption(this, window_text::kProcessList), 2, 0);
    grid->addWidget(process_, 2, 1, 1, 3);
    grid->addWidget(caption(this, window_text::kWaterList), 5, 0);
    grid->addWidget(water_, 5, 1);
    grid->addWidget(waterTemperature_, 5, 2);
    grid->addWidget(waterVelocity_, 5, 3);
    grid->addWidget(caption(this, window_text::kMaterialList), 8, 0);
    grid->addWidget(material_, 8, 1, 1, 3);
    for (int spaced : {2, 5}) {
        grid->setRowMinimumHeight(spaced + 1, 12);
    }
    grid->addWidget(refusal_, 10, 0, 1, 4);
    grid->addWidget(sources, 11, 0, 1, 4);
    grid->addWidget(buttons, 12, 0, 1, 4);
    grid->setColumnStretch(1, 1);

    // Tab goes down the dialog as it reads; the first field has the focus.
    QWidget* const order[] = {fieldOf(Margin::RF1),
                              process_,
                              fieldOf(Margin::RF2),
                              water_,
                              waterTemperature_,
                              waterVelocity_,
                              fieldOf(Margin::LAMBDA_WALL),
                              material_,
                              defaults,
                              buttons->button(QDialogButtonBox::Ok),
                              buttons->button(QDialogButtonBox::Cancel)};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    fieldOf(Margin::RF1)->setFocus(Qt::OtherFocusReason);

    connect(process_, &QComboBox::activated, this, [this] {
        if (const std::optional<float> v = chosenValue(process_)) {
            fieldOf(Margin::RF1)->setText(qtText(ShortestFixedText(*v)));
        }
    });
    for (QComboBox* list : {water_, waterTemperature_, waterVelocity_}) {
        connect(list, &QComboBox::activated, this, [this] { showWaterFouling(); });
    }
    connect(material_, &QComboBox::activated, this, [this] {
        if (const std::optional<float> v = chosenValue(material_)) {
            fieldOf(Margin::LAMBDA_WALL)->setText(qtText(ShortestFixedText(*v)));
        }
    });
    connect(defaults, &QPushButton::clicked, this, [this] { showDefaults(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { takeValues(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MarginsDialog::showWaterFouling() {
    const int kind = water_->currentIndex() - 1;  // after the entry that chooses nothing
    if (kind < 0 || kind >= static_cast<int>(coolingWaters().size())) {
        return;
    }
    const CoolingWaterConditions conditions{.above52 = waterTemperature_->currentIndex() == 1,
                                            .fasterThan09 = waterVelocity_->currentIndex() == 1};
    const float fouling = coolingWaters()[static_cast<std::size_t>(kind)].fouling(conditions);
    fieldOf(Margin::RF2)->setText(qtText(ShortestFixedText(fouling)));
}

void MarginsDialog::showDefaults() {
    for (Margin m : kMargins) {
        fieldOf(m)->setText(qtText(ShortestFixedText(marginDefault(m))));
    }
    for (QComboBox* list : {process_, water_, material_}) {
        list->setCurrentIndex(0);
    }
    refusal_->hide();
}

bool MarginsDialog::takeValues() {
    std::array<float, 3> values{};
    for (Margin m : kMargins) {
        QLineEdit* field = fieldOf(m);
        const std::optional<float> value = readTypedValue(field->text().toStdString());
        if (!value || !isAdmissibleMargin(m, *value)) {
            refusal_->setText(qtText(marginRefusal(m)));
            refusal_->show();
            toolkit_.beep();
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return false;
        }
        values[static_cast<std::size_t>(m)] = *value;
    }
    for (Margin m : kMargins) {
        session_.setMargin(m, values[static_cast<std::size_t>(m)]);
    }
    accept();
    return true;
}

}  // namespace hx
