// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: ATableModule, the module of an object of type "TABLE": picture 5332 (a grid) in all
// three states, selected and selectable from the start.
#pragma once

#include "AModulVisualizing/AModule.h"

class ATableModule : public AModule
{
public:
    static constexpr UINT kPicture = 5332;

    ATableModule() { SetKindPicture(kPicture); }
};
