// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: APackageBodyModule, the module of an object of type "PACKAGE BODY": picture 5335 (an open
// box) in all three states, selected and selectable from the start.
#pragma once

#include "AModulVisualizing/AModule.h"

class APackageBodyModule : public AModule
{
public:
    static constexpr UINT kPicture = 5335;

    APackageBodyModule() { SetKindPicture(kPicture); }
};
