// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUsermanagerChildFrm — the user manager's frame (see
// AMySqlUsermanagerChildFrm.h).
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerChildFrm.h"

IMPLEMENT_DYNCREATE(AMySqlUsermanagerChildFrm, AChildFrm)

BOOL AMySqlUsermanagerChildFrm::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!CreateToolBar())
        return FALSE;
    return AChildFrm::OnCreateClient(lpcs, pContext);
}
