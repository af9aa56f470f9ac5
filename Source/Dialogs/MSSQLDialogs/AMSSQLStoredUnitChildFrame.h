// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLStoredUnitChildFrame, the frame of the SQL Server stored-unit editors:
// the frame's main toolbar (372), the encryption toolbar beside it (374: Encrypt and Decrypt
// sourcecode) and one editor view. Paste is the view's own. User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"

class AMSSQLStoredUnitChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AMSSQLStoredUnitChildFrame)
public:
    ~AMSSQLStoredUnitChildFrame() override;

protected:
    AMSSQLStoredUnitChildFrame() = default;

    // The two toolbars, then the single view.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg void OnPaste();
    DECLARE_MESSAGE_MAP()
};
