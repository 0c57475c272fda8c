#pragma once

// What every benchmark does before it makes its application object: no display needed,
// and a network namespace of its own so its stations can serve 127.0.0.x:502.

#include "tests/station/PrivateNetwork.h"

#include <QtGlobal>

#include <cstdio>
#include <string>

inline void prepareBench()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string why;
    if (!station::enterPrivateNetwork(&why))
        std::fprintf(stderr, "running in the shared network: %s\n", why.c_str());
}
