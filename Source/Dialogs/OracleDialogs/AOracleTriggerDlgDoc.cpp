// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTriggerDlgDoc, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTriggerDlgDoc.h"

IMPLEMENT_DYNCREATE(AOracleTriggerDlgDoc, CDocument)
