// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUsermanagerChildFrm, the frame of the MySQL user manager (document template
// 33): the object toolbar (resource 277, images 358) docked at the top over the report view. Only
// Save object is handled by the view; the other buttons go to the main frame's handlers for the
// current tree node. User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"

class AMySqlUsermanagerChildFrm : public AChildFrm
{
    DECLARE_DYNCREATE(AMySqlUsermanagerChildFrm)

protected:
    AMySqlUsermanagerChildFrm() = default;
    // The toolbar ("Failed to create toolbar" in the trace and -1 when it cannot be made), then
    // the plain client.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};
