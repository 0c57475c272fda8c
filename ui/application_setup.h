#pragma once

// The application's identity (the settings live under it) and its style; called once,
// right after the application object is made.
void setUpApplication();
