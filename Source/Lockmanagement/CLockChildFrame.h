// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Lock monitor: CLockChildFrame, the frame of the Oracle lock monitor (document template 8): a plain
// child frame around the lock view, placed as every child frame (AChildFrm), without a toolbar of
// its own. User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"

class CLockChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(CLockChildFrame)

protected:
    CLockChildFrame() = default;
};
