// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorDoc, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorDoc.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorDoc, CDocument)
