// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleInstanceDoc, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleInstanceDoc.h"

IMPLEMENT_DYNCREATE(AOracleInstanceDoc, CDocument)
