#include "support/Focus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace zv::test {
namespace {

// The X server ignores a focus request stamped earlier than the last focus
// change, and Qt stamps its requests with the last event time it has seen,
// which in a test that sends its own events may be long past. The server's
// current time always takes.
void FocusAtServerTime(QWidget* top) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || top->windowHandle() == nullptr) return;
    xcb_connection_t* c = x11->connection();
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(top->winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
}

} // namespace

bool ActivateWindowOf(QWidget* w) {
    QWidget* top = w->window();
    for (int i = 0; i < 10; ++i) {
        if (top->isActiveWindow()) return true;
        if (i % 2 == 0)
            top->activateWindow();
        else
            FocusAtServerTime(top);
        if (QTest::qWaitForWindowActive(top, 1000)) return true;
    }
    return false;
}

bool FocusOn(QWidget* w, Qt::FocusReason why) {
    for (int i = 0; i < 10; ++i) {
        if (!ActivateWindowOf(w)) return false;
        w->setFocus(why);
        QApplication::processEvents();
        if (w->hasFocus()) return true;
    }
    return false;
}

} // namespace zv::test
