#pragma once

class QLayout;

namespace hx {

/// Puts the widgets of `layout` that take the focus by Tab in the order they stand on the screen:
/// a row from left to right, the rows from top to bottom, a splitter's panes in their order. The
/// focus chain otherwise follows the order the widgets were made in, which a window built in
/// steps (a base class, then its own controls) does not lay out.
void orderTabsAsLaidOut(const QLayout* layout);

}  // namespace hx
