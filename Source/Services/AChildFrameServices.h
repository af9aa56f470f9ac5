// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Child frame services: AChildFrameServices, a document window's frame as the windows inside it
// see it (the grid, the editor views): its close lock and how its splitter panes take their
// scroll bars, and the views of its tabs. Windows-and-controls floor; AChildFrm derives from it, so a window
// reaches it with dynamic_cast<AChildFrameServices*>(GetParentFrame()). UI thread.
#pragma once

#include "ui/CMDIChildWnd.h"

class CView;

class AChildFrameServices : public CMDIChildWnd
{
public:
    ~AChildFrameServices() override = default;

    // The close lock: a string id (0 = closing allowed). The close-document command (32952, sent
    // when a connection's windows are closed) and the application's check of all windows show it
    // and refuse.
    void SetCloseLockMessage(UINT nStringId) { m_nCloseLockMessage = nStringId; }
    UINT GetCloseLockMessage() const { return m_nCloseLockMessage; }

    // TRUE when the views in the frame's splitter keep scroll bars of their own instead of sharing
    // the splitter's (the table-data browser, which stacks the editor over the grid).
    virtual BOOL PanesKeepOwnScrollBars() const { return FALSE; }

    // TRUE for a frame that shows its views on tabs (a trigger's source is on its second tab).
    virtual BOOL IsTabChildFrame() const { return FALSE; }
    // The view made for tab nTab of a tabbed frame's current group; null for a frame without
    // tabs, when the tab was never shown or does not exist.
    virtual CView* GetTabView(int nTab) const
    {
        (void)nTab;
        return nullptr;
    }

protected:
    AChildFrameServices() = default;

private:
    UINT m_nCloseLockMessage = 0; // string id of the message refusing to close; 0 = allowed
};
