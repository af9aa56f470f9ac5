// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANormalChildFrm, the child frame of document template 17. A plain AChildFrm until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "Frames/AChildFrm.h"

class ANormalChildFrm : public AChildFrm
{
    DECLARE_DYNCREATE(ANormalChildFrm)

protected:
    ANormalChildFrm() = default;
};
