// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AChildStoredUnitFrame, the child frame of document template 2. A plain AChildFrm until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "AChildFrm.h"

class AChildStoredUnitFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AChildStoredUnitFrame)

protected:
    AChildStoredUnitFrame() = default;
};
