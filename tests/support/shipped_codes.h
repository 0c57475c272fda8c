#pragma once

#include <QtGlobal>

// Product codes of the shipped module catalog (data/Data Type/RemoteIOModules.csv).
namespace shipped {

enum Code : qint32 {
    DI16 = 340,
    DI8DO8 = 849,
    DO16 = 593,
    RO8 = 579,
    AI4 = 1061,
    AI4AO2 = 1589,
    TI4 = 1062,
    AO4 = 1317,
    PLS = 2073,
    BuiltIn = 0xFFFF, // the built-in terminals of a model with built-in I/O
};

} // namespace shipped
