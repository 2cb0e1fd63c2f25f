#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "study/study_point.h"

namespace hx {

// What the user reads of a study's results and points: the names and units of the results, the
// label of the band a point belongs to, and its verdict in the table. Pure texts.

/// The name of a result as the report and the batch tool name it ("L_REQ"), what it is in a
/// few words ("требуемая длина труб") and its unit ("м").
std::string_view studyQuantityName(StudyQuantity q);
std::string_view studyQuantityWhat(StudyQuantity q);
std::string_view studyQuantityUnit(StudyQuantity q);

/// The heading of a result's column: "L_REQ, м"; the section count names its section length in
/// standard mode ("NSEC по 6 м, шт.").
std::string studyQuantityHeading(StudyQuantity q, bool standard, float sectionLength);

/// A tube as the variants table writes it: "57×3.5" [mm].
std::string tubeText(float D, float delta);

/// The label of the band a point belongs to along the parameter: its pair, "№ 8: 57×4 / 89×5"
/// (the user's exchanger without a number, "57×3.5 / 89×4"); without a pair, what rejected
/// them, "нет пары: скорость, сопротивление" ("не подходит: скорость" for the user's
/// exchanger); after a failure, what stopped the run in a few words ("T2к не ниже T1н",
/// "T1к вне диапазона", "Деление на ноль (LAMBDA_TR)"). Neighbouring points with the same label
/// form one band.
std::string bandLabel(const StudyPoint& p, bool standard);

/// The verdict of a point in the table: "рекомендуется" for a standard pair, "подходит" for the
/// user's exchanger; without a pair each reason with the number of pairs it rejected ("нет
/// пары: скорость (9), сопротивление (8)"); after a failure the band's few words.
std::string pointVerdict(const StudyPoint& p, bool standard);

/// The note below a study where an own medium was extrapolated more than 10 K beyond the
/// temperatures TM1 and TM2 [°C] its properties were given at; empty where no point was.
std::string extrapolationNote(const std::vector<StudyPoint>& points, float TM1, float TM2);

}  // namespace hx
