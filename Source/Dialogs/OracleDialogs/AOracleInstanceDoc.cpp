// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceDoc (see AOracleInstanceDoc.h).
#include "Dialogs/OracleDialogs/AOracleInstanceDoc.h"

IMPLEMENT_DYNCREATE(AOracleInstanceDoc, ADocument)

void AOracleInstanceDoc::SetTitle(LPCTSTR lpszTitle)
{
    SetServerTitle(498, lpszTitle);
}
