#pragma once
// What a window manager does when the player clicks a window's close box:
// the WM_DELETE_WINDOW request of the window manager protocol, sent to a
// window of a private X server (xdotool can only destroy a window).

#include <string>

namespace testsupport {

// Sends the close request to the top-level window `window` (an X window id,
// as xdotool prints it) on `display`; false when it could not be sent.
bool RequestWindowClose(const std::string &display, unsigned long window);

} // namespace testsupport
