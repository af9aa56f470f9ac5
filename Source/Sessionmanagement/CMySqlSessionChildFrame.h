// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: CMySqlSessionChildFrame, the frame of the MySQL process monitor (document template 31): a
// plain child frame around the report view, placed at the top-left corner (AChildFrm). User-interface thread
// only.
#pragma once

#include "Frames/AChildFrm.h"

#include "ui/CSplitterWnd.h"

class CMySqlSessionChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(CMySqlSessionChildFrame)

protected:
    CMySqlSessionChildFrame() = default;

    CSplitterWnd m_wndSplitter; // kept beside the view as the monitors' frames always had one; not created
};
