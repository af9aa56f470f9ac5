// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTableSpaceChecker, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"

IMPLEMENT_DYNCREATE(AOracleTableSpaceChecker, CView)

void AOracleTableSpaceChecker::OnDraw(CDC* /*pDC*/) {}
