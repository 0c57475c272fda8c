#pragma once

#include "model/WordOutputModule.h"

// A pulse/motion module: the sixteen-word motion output block written to the station and
// the block last read from it.
class MotionModule : public WordOutputModule<MotionModule, 16>
{
};
