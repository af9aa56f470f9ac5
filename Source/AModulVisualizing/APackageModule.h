// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: APackageModule, the module of an object of type "PACKAGE": picture 5334 (a closed box) in all
// three states, selected and selectable from the start.
#pragma once

#include "AModulVisualizing/AModule.h"

class APackageModule : public AModule
{
public:
    static constexpr UINT kPicture = 5334;

    APackageModule() { SetKindPicture(kPicture); }
};
