// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CBasicEditWnd, the top-level frame in which scripts are written and run. The
// application object creates it once at start-up, hidden (CTarvikApp::GetScriptEditWnd), makes
// it the engine's host window and destroys it at exit; closing it only hides it.
//
// So far the frame is its window with the caption and menu of resource 101; the toolbar, status
// bar, source, variables and error panes and the script commands come with the workbench.
#pragma once

#include "core/CString.h"
#include "ui/CFrameWnd.h"

class CBasicEditWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CBasicEditWnd)
public:
    // Caption string and menu resource of the frame.
    static constexpr UINT kIdResource = 101;

    CBasicEditWnd() = default;

    // A script file the frame loads when it is next activated (the loading comes with the
    // workbench's source pane); the last one given wins.
    void SetPendingScript(const CString& path) { m_strPendingScript = path; }
    const CString& GetPendingScript() const { return m_strPendingScript; }

protected:
    // The application keeps the frame until it ends, so closing only hides it.
    afx_msg void OnClose();
    // Tells the application that its frame is gone, then deletes the object.
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_strPendingScript;
};
