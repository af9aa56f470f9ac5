// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMSSQLSessionChildFrame, the frame of the SQL Server session monitor (document template
// 53): a plain child frame around the report view, placed at the top-left corner (AChildFrm). User-interface
// thread only.
#pragma once

#include "Frames/AChildFrm.h"

#include "ui/CSplitterWnd.h"

class AMSSQLSessionChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AMSSQLSessionChildFrame)

protected:
    AMSSQLSessionChildFrame() = default;

    CSplitterWnd m_wndSplitter; // kept beside the view as the monitors' frames always had one; not created
};
