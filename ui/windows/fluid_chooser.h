#pragma once

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace hx {

class Session;
class Toolkit;
namespace fluids {
struct DatabankEntry;
}

/// The dialog СРЕДА ИЗ СПРАВОЧНИКА: the kind of fluid, the fluid, its parameters (with the
/// preset's defaults), its range of temperatures and its source. It opens on the session's
/// fluid where it has one.
///
/// ОК takes the fluid into the session (Session::chooseFluid): rows 6..12 become its values at
/// the present TM1 and TM2, and the medium its kind. A parameter that is no number, out of its
/// range, or a fluid refused at these temperatures is named below, with a beep, and the dialog
/// stays. Отмена and the title bar leave the session as it was.
class FluidChooser : public QDialog {
    Q_OBJECT

  public:
    /// Needs the session's mean temperatures (Session::hasMeanTemperatures).
    FluidChooser(Session& session, Toolkit& toolkit, QWidget* parent = nullptr);

    /// ОК: true when the fluid was taken into the session and the dialog closed.
    bool takeFluid();

  private:
    /// The fluids of the chosen kind in the list, the first (or `id`) chosen.
    void showKind(const QString& id = {});
    /// The chosen fluid's parameters at their defaults (or the session's values), range and
    /// source.
    void showFluid();
    /// The range and the source of the fluid with the parameters as typed, where they make one.
    void showValidity();
    const fluids::DatabankEntry* chosenEntry() const;
    void refuse(const QString& why, QWidget* field);

    Session& session_;
    Toolkit& toolkit_;
    QComboBox* kind_;
    QListWidget* fluids_;
    std::vector<QLabel*> parameterNames_;
    std::vector<QLineEdit*> parameterFields_;
    std::vector<QLabel*> parameterRanges_;
    QLabel* noParameters_;
    QLabel* validity_;
    QLabel* source_;
    QLabel* refusal_;
};

}  // namespace hx
