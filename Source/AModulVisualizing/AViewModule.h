// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AViewModule, the module of an object of type "VIEW": picture 5333 (spectacles) in all
// three states, selected and selectable from the start.
#pragma once

#include "AModulVisualizing/AModule.h"

class AViewModule : public AModule
{
public:
    static constexpr UINT kPicture = 5333;

    AViewModule() { SetKindPicture(kPicture); }
};
