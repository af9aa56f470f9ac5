// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Lock monitor: AOracleLockDoc, the document of the Oracle lock monitor (document template 8). It
// holds no data; its title names the database and login of the monitored node as the session
// monitor's does. User-interface thread only.
#pragma once

#include "Frames/ADocument.h"

class AOracleLockDoc : public ADocument
{
    DECLARE_DYNCREATE(AOracleLockDoc)
public:
    // String 498 "Oracle Database : %s - %s" of the monitored node; without one the text given.
    void SetTitle(LPCTSTR lpszTitle) override;

protected:
    AOracleLockDoc() = default;
};
