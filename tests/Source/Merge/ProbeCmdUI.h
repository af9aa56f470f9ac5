// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the compare windows: ProbeCmdUI, a command state that notes what a command's update
// handler gives it (enabled, text), for checking the enable rules without a menu or toolbar.
#pragma once

#include "core/CCmdUI.h"
#include "core/CString.h"

class ProbeCmdUI : public CCmdUI
{
public:
    explicit ProbeCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn = TRUE) override { m_bEnabled = bOn; }
    void SetText(LPCTSTR lpszText) override { m_strText = lpszText; }
    BOOL m_bEnabled = FALSE;
    CString m_strText;
};
