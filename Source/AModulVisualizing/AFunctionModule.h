// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AFunctionModule, the module of an object of type "FUNCTION": picture 5330 (a folder marked
// f[]) in all three states, selected and selectable from the start.
#pragma once

#include "AModulVisualizing/AModule.h"

class AFunctionModule : public AModule
{
public:
    static constexpr UINT kPicture = 5330;

    AFunctionModule() { SetKindPicture(kPicture); }
};
