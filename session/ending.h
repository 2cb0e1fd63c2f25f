#pragma once

namespace hx {

class Session;

/// Whether ending the program must first ask to save what was typed ("Сохранить введенные
/// данные?"): only when it would be kept nowhere. That is when the state is not kept
/// (`stateKept` false: a second copy of the program, which keeps no state, or a state file that
/// cannot be written), something was given (a value or a design margin), and it is not as a
/// design case file holds it. Where the state is kept, the next start offers the data back.
bool askToSaveBeforeEnding(const Session& session, bool stateKept);

}  // namespace hx
