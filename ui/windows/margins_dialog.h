#pragma once

#include <QDialog>
#include <array>

#include "core/design_margins.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace hx {

class Session;
class Toolkit;

/// The dialog ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ: the fouling resistance on each side of the inner
/// tube and the conductivity of its wall, each typed or taken from a list of typical values
/// (cooling water by its kind, temperature and velocity; the cooled medium; tube materials).
///
/// It shows the session's margins when it opens. ОК takes the three values into the session
/// when each lies in its range; otherwise it names the first that does not, beeps, and stays.
/// Отмена and the title bar leave the session as it was.
class MarginsDialog : public QDialog {
    Q_OBJECT

  public:
    MarginsDialog(Session& session, Toolkit& toolkit, QWidget* parent = nullptr);

    /// ОК: true when the values were taken into the session and the dialog closed.
    bool takeValues();

  private:
    /// The fouling of the chosen kind of water at the chosen temperature and velocity.
    void showWaterFouling();
    /// Every field at its margin's default, and no typical value chosen.
    void showDefaults();
    QLineEdit*& fieldOf(Margin m) { return fields_[static_cast<std::size_t>(m)]; }

    Session& session_;
    Toolkit& toolkit_;
    std::array<QLineEdit*, 3> fields_{};  ///< RF1, RF2, LAMBDA_WALL, in the order of kMargins
    QComboBox* process_;                  ///< typical fouling of the cooled medium
    QComboBox* water_;                    ///< kinds of cooling water
    QComboBox* waterTemperature_;         ///< up to 52 °C or above
    QComboBox* waterVelocity_;            ///< up to 0.9 m/s or above
    QComboBox* material_;                 ///< tube materials
    QLabel* refusal_;                     ///< why ОК did not take the values
};

}  // namespace hx
