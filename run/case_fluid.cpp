#include "run/case_fluid.h"

#include "core/water.h"
#include "fluids/own_medium.h"

namespace hx {

PropertyTemperatures propertyTemperatures(const Duty& duty) {
    return {meanTemperature(duty.T1n, duty.T1k), meanTemperature(duty.T2n, duty.T2k)};
}

std::shared_ptr<const fluids::Fluid> caseFluid(const CaseInputs& inputs) {
    const PropertyTemperatures at = propertyTemperatures(inputs.duty);
    return std::make_shared<const fluids::OwnMedium>(inputs.properties, at.TM1, at.TM2,
                                                     inputs.medium == Medium::Gas);
}

MediumAtDuty mediumAt(const fluids::Fluid& fluid, const Duty& duty) {
    MediumAtDuty medium;
    medium.at = propertyTemperatures(duty);
    medium.check = fluids::checkFluidTemperatures(fluid, medium.at.TM1, medium.at.TM2);
    if (!medium.refused()) {
        medium.properties = fluids::mediumProperties(fluid, medium.at.TM1, medium.at.TM2);
    }
    return medium;
}

MediumCp mediumCpAt(const fluids::Fluid& fluid, float T1n, float T1k) {
    MediumCp medium;
    const float TM1 = meanTemperature(T1n, T1k);
    medium.check = fluids::checkFluidTemperature(fluid, TM1);
    if (!medium.refused()) {
        medium.Cp1 = static_cast<float>(fluid.at(TM1).cp);
    }
    return medium;
}

}  // namespace hx
