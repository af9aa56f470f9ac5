// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorDoc (see AOracleDatabaseMonitorDoc.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorDoc.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorDoc, ADocument)

void AOracleDatabaseMonitorDoc::SetTitle(LPCTSTR lpszTitle)
{
    SetServerTitle(498, lpszTitle);
}
