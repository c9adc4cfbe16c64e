#pragma once
// The keyboard focus put on a control as a user puts it there. Window tests
// share one X display, so another test may take the activation at any moment;
// in a window that is not active a focus change sends no focus events and a
// field would never be left. The window is made active again until the control
// really holds the focus.
#include <Qt>

class QWidget;

namespace zv::test {

bool ActivateWindowOf(QWidget* w);
bool FocusOn(QWidget* w, Qt::FocusReason why);

} // namespace zv::test
