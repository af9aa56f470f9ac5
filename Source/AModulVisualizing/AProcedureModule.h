// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AProcedureModule, the module of an object of type "PROCEDURE": picture 5331 (a folder marked
// P[]) in all three states, selected and selectable from the start.
#pragma once

#include "AModulVisualizing/AModule.h"

class AProcedureModule : public AModule
{
public:
    static constexpr UINT kPicture = 5331;

    AProcedureModule() { SetKindPicture(kPicture); }
};
