// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: CSessionChildFrame, the frame of the Oracle session monitor (document template 30): a
// plain child frame around the report view, placed at the top-left corner (AChildFrm). User-interface thread
// only.
#pragma once

#include "Frames/AChildFrm.h"

#include "ui/CSplitterWnd.h"

class CSessionChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(CSessionChildFrame)

protected:
    CSessionChildFrame() = default;

    CSplitterWnd m_wndSplitter; // kept beside the view as the monitors' frames always had one; not created
};
