#include "ui/windows/fluid_chooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "core/number_reading.h"
#include "fluids/chosen_fluid.h"
#include "fluids/databank.h"
#include "fluids/fluid_texts.h"
#include "fluids/message_fill.h"
#include "report/number_text.h"
#include "session/session.h"
#include "ui/toolkit.h"
#include "ui/windows/controls.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

const QColor kRefusalRed(255, 0, 0);

/// The most parameters a fluid of the databank has (a mineral oil's data sheet: three).
constexpr std::size_t kMostParameters = 3;

/// The kinds in the order of the list.
constexpr std::string_view kKinds[] = {fluids::text::kKindOils, fluids::text::kKindGlycols,
                                       fluids::text::kKindWater, fluids::text::kKindOrganic,
                                       fluids::text::kKindGases};

QString number(double value) {
    return qtText(fluids::numberForMessage(value));
}

QLabel* wrapped(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

FluidChooser::FluidChooser(Session& session, Toolkit& toolkit, QWidget* parent)
    : QDialog(parent),
      session_(session),
      toolkit_(toolkit),
      kind_(new QComboBox(this)),
      fluids_(new QListWidget(this)),
      noParameters_(new QLabel(QString::fromUtf8(window_text::kFluidNoParameters), this)),
      validity_(wrapped(this, "FC_RANGE")),
      source_(wrapped(this, "FC_SOURCE")),
      refusal_(wrapped(this, "FC_REFUSAL")) {
    setObjectName(QStringLiteral("FLUID_CHOOSER"));
    setWindowTitle(QString::fromUtf8(window_text::kFluidCaption));
    setFont(msSansSerifFont(8.25));
    setAttribute(Qt::WA_DeleteOnClose);

    kind_->setObjectName(QStringLiteral("FC_KIND"));
    for (std::string_view kind : kKinds) {
        kind_->addItem(qtText(kind));
    }
    fluids_->setObjectName(QStringLiteral("FC_LIST"));
    for (std::size_t k = 0; k < kMostParameters; ++k) {
        auto* name = new QLabel(this);
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("FC_PARAMETER%1").arg(k));
        name->setBuddy(field);
        parameterNames_.push_back(name);
        parameterFields_.push_back(field);
        parameterRanges_.push_back(new QLabel(this));
        connect(field, &QLineEdit::textEdited, this, [this] { showValidity(); });
    }
    QPalette red = refusal_->palette();
    red.setColor(QPalette::WindowText, kRefusalRed);
    refusal_->setPalette(red);
    refusal_->hide();
    const DesignCase& dc = session_.designCase();
    QLabel* temperatures = wrapped(this, "FC_TEMPERATURES");
    temperatures->setText(QString::fromUtf8(window_text::kFluidAtTemperatures)
                              .arg(qtText(ShortestText(dc.TM1)), qtText(ShortestText(dc.TM2))));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("FC_OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("FC_CANCEL"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QString::fromUtf8(window_text::kFluidKind), this), 0, 0);
    grid->addWidget(kind_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8(window_text::kFluidName), this), 1, 0,
                    Qt::AlignTop);
    grid->addWidget(fluids_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8(window_text::kFluidParameters), this), 2, 0);
    grid->addWidget(noParameters_, 2, 1, 1, 2);
    for (std::size_t k = 0; k < kMostParameters; ++k) {
        const int row = 3 + static_cast<int>(k);
        grid->addWidget(parameterNames_[k], row, 0);
        grid->addWidget(parameterFields_[k], row, 1);
        grid->addWidget(parameterRanges_[k], row, 2);
    }
    grid->addWidget(validity_, 6, 0, 1, 3);
    grid->addWidget(source_, 7, 0, 1, 3);
    grid->addWidget(temperatures, 8, 0, 1, 3);
    grid->addWidget(refusal_, 9, 0, 1, 3);
    grid->addWidget(buttons, 10, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 90);

    // Open on the session's fluid, else on the first of the first kind.
    QString id;
    if (const auto& chosen = session_.fluid()) {
        id = QString::fromStdString(chosen->id);
        if (const fluids::DatabankEntry* entry = fluids::findDatabankEntry(chosen->id)) {
            const auto kind = std::find(std::begin(kKinds), std::end(kKinds), entry->kind);
            kind_->setCurrentIndex(static_cast<int>(kind - std::begin(kKinds)));
        }
    }
    showKind(id);
    kind_->setFocus(Qt::OtherFocusReason);

    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { showKind(); });
    connect(fluids_, &QListWidget::currentRowChanged, this, [this] { showFluid(); });
    connect(fluids_, &QListWidget::itemActivated, this, [this] { takeFluid(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { takeFluid(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FluidChooser::showKind(const QString& id) {
    const QSignalBlocker quiet(fluids_);
    fluids_->clear();
    const std::string_view kind = kKinds[static_cast<std::size_t>(kind_->currentIndex())];
    int chosen = 0;
    for (const fluids::DatabankEntry& entry : fluids::databank()) {
        if (entry.kind != kind) {
            continue;
        }
        auto* item = new QListWidgetItem(qtText(entry.name), fluids_);
        item->setData(Qt::UserRole, qtText(entry.id));
        if (qtText(entry.id) == id) {
            chosen = fluids_->count() - 1;
        }
    }
    fluids_->setCurrentRow(chosen);
    showFluid();
}

const fluids::DatabankEntry* FluidChooser::chosenEntry() const {
    const QListWidgetItem* item = fluids_->currentItem();
    return item == nullptr
               ? nullptr
               : fluids::findDatabankEntry(item->data(Qt::UserRole).toString().toStdString());
}

void FluidChooser::showFluid() {
    refusal_->hide();
    const fluids::DatabankEntry* entry = chosenEntry();
    const std::size_t count = entry == nullptr ? 0 : entry->parameters.size();
    const auto& kept = session_.fluid();
    for (std::size_t k = 0; k < kMostParameters; ++k) {
        const bool shown = k < count;
        parameterNames_[k]->setVisible(shown);
        parameterFields_[k]->setVisible(shown);
        parameterRanges_[k]->setVisible(shown);
        if (!shown) {
            continue;
        }
        const fluids::FluidParameter& p = entry->parameters[k];
        QString name = qtText(p.key) + QStringLiteral(" — ") + qtText(p.name);
        if (!p.unit.empty()) {
            name += QStringLiteral(", ") + qtText(p.unit);
        }
        parameterNames_[k]->setText(name + QLatin1Char(':'));
        parameterRanges_[k]->setText(
            QString::fromUtf8(window_text::kFluidParameterRange)
                .arg(number(p.low), number(p.high), number(p.defaultValue)));
        // The session's value where this is its fluid, else the preset's default.
        double value = p.defaultValue;
        if (kept && kept->id == entry->id) {
            for (const auto& [key, given] : kept->parameters) {
                if (key == p.key) {
                    value = given;
                }
            }
        }
        parameterFields_[k]->setText(number(value));
    }
    noParameters_->setVisible(entry != nullptr && count == 0);
    showValidity();
}

void FluidChooser::showValidity() {
    const fluids::DatabankEntry* entry = chosenEntry();
    if (entry == nullptr) {
        return;
    }
    std::vector<std::pair<std::string, double>> given;
    for (std::size_t k = 0; k < entry->parameters.size(); ++k) {
        if (const std::optional<double> v =
                readTypedNumber(parameterFields_[k]->text().toStdString())) {
            given.emplace_back(std::string(entry->parameters[k].key), *v);
        }
    }
    const fluids::MadeFluid made = fluids::makeDatabankFluid(entry->id, given);
    if (!made.fluid) {
        return;  // the range and source of the values before stay until these make a fluid
    }
    QString validity =
        QString::fromUtf8(window_text::kFluidValidity) + qtText(fluids::validityText(*made.fluid));
    if (made.fluid->isGas()) {
        validity += QString::fromUtf8(window_text::kFluidGas);
    }
    validity_->setText(validity);
    source_->setText(QString::fromUtf8(window_text::kFluidSource) + qtText(made.fluid->source()));
}

bool FluidChooser::takeFluid() {
    const fluids::DatabankEntry* entry = chosenEntry();
    if (entry == nullptr) {
        return false;
    }
    FluidChoice choice{std::string(entry->id), {}};
    for (std::size_t k = 0; k < entry->parameters.size(); ++k) {
        const std::string_view key = entry->parameters[k].key;
        const std::optional<double> value =
            readTypedNumber(parameterFields_[k]->text().toStdString());
        if (!value) {
            refuse(QString::fromUtf8(window_text::kFluidNotNumber).arg(qtText(key)),
                   parameterFields_[k]);
            return false;
        }
        choice.parameters.emplace_back(std::string(key), *value);
    }
    const std::string refusal = session_.chooseFluid(choice);
    if (!refusal.empty()) {
        refuse(qtText(refusal), fluids_);
        return false;
    }
    accept();
    return true;
}

void FluidChooser::refuse(const QString& why, QWidget* field) {
    refusal_->setText(why);
    refusal_->show();
    toolkit_.beep();
    field->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
    }
}

}  // namespace hx
