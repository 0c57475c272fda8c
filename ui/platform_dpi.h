#pragma once

// Declares the process aware of the display resolution before any window exists.
// Qt 6 scales for high-DPI screens on its own on X11 and Wayland, so on this platform
// there is nothing to switch on; the call keeps the start-up sequence the same on every
// platform.
namespace platform {

bool SetProcessDPIAware();

} // namespace platform
