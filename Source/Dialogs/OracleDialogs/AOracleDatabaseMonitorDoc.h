// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorDoc, the document of document template 40 (the Oracle
// database monitor). It holds nothing: the samples live in the frame's sampler. Its title names
// the server and the user of the work bar's current node. User-interface thread only.
#pragma once

#include "Frames/ADocument.h"

class AOracleDatabaseMonitorDoc : public ADocument
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorDoc)
public:
    // "Oracle Database : %s - %s" (string 498) with the current node's server and user texts;
    // the given title without a current node.
    void SetTitle(LPCTSTR lpszTitle) override;

protected:
    AOracleDatabaseMonitorDoc() = default;
};
