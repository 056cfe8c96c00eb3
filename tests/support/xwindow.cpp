/*
 * Opens its own display connection and sends the window a WM_PROTOCOLS client message naming
 * WM_DELETE_WINDOW. XSync runs before the connection closes, so the request has reached the server
 * first.
 */
#include "support/xwindow.h"

#include <X11/Xlib.h>

namespace testsupport {

bool RequestWindowClose(const std::string &display, unsigned long window)
{
    Display *x = XOpenDisplay(display.c_str());
    if (!x)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With NoEventMask and propagate False, the event goes to the client that created the window.
    const Status sent = XSendEvent(x, window, False, NoEventMask, &event);
    XSync(x, False);
    XCloseDisplay(x);
    return sent != 0;
}

} // namespace testsupport
