#pragma once

#include "model/WordOutputModule.h"

// An analog or temperature module: word i of the output values is analog output channel i.
class AnalogModule : public WordOutputModule<AnalogModule, 4>
{
};
