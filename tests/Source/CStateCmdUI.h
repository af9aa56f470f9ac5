// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the main-frame tests: records what an update handler (or the framework's rule
// for commands without one) decided for one command: enabled (-1 while nothing was said) and the
// check mark (-1 while none was set).
#pragma once

#include "core/CCmdUI.h"

class CStateCmdUI : public CCmdUI
{
public:
    explicit CStateCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    BOOL m_bEnabled = -1;
    int m_nCheck = -1;
};
