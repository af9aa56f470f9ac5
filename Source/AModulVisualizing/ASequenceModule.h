// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: ASequenceModule, the module of an object of type "SEQUENCE": picture 5336 (the digits 123) in
// all three states, selected and selectable from the start.
#pragma once

#include "AModulVisualizing/AModule.h"

class ASequenceModule : public AModule
{
public:
    static constexpr UINT kPicture = 5336;

    ASequenceModule() { SetKindPicture(kPicture); }
};
