// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSessionDoc, empty until its subsystem fills it in.
#include "Sessionmanagement/AOracleSessionDoc.h"

IMPLEMENT_DYNCREATE(AOracleSessionDoc, CDocument)
