// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Child frame services: AChildFrameServices, a document window's frame as the windows inside it
// see it (the grid, the editor views): its close lock and how its splitter panes take their
// scroll bars. Windows-and-controls floor; AChildFrm derives from it, so a window reaches it with
// dynamic_cast<AChildFrameServices*>(GetParentFrame()). UI thread.
#pragma once

#include "ui/CMDIChildWnd.h"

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

protected:
    AChildFrameServices() = default;

private:
    UINT m_nCloseLockMessage = 0; // string id of the message refusing to close; 0 = allowed
};
