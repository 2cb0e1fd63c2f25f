#pragma once

#include <cstdint>

#include "ui/value_prompt.h"

namespace hx {

class Session;
class Toolkit;

/// Asks one row of the session with the value prompt — the row's prompt text, label and unit,
/// and its range as the session stands when the prompt starts — and enters the accepted value
/// into the session (Session::enterRow). Returns EndProgram, entering nothing, when the user
/// ended the program instead.
PromptResult promptRow(Toolkit& toolkit, Session& session, std::int16_t row);

}  // namespace hx
