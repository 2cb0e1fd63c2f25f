#pragma once

#include <string>

namespace hx {

class Session;

/// The red notice of the input window about the rows marked to enter again, one line per
/// reason, each naming its rows: properties given at earlier mean temperatures (with the mean
/// temperatures now), values outside their rows' present ranges (with each value and range),
/// rows a file listed. Empty when no row of the present mode is marked.
std::string enterAgainNotice(const Session& session);

/// The message of РАСЧЕТ while rows are marked to enter again: their labels, then the notice.
std::string calculationRefusal(const Session& session);

}  // namespace hx
