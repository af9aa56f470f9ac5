// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLStoredUnitChildFrame, the stored-unit editors' frame (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLStoredUnitChildFrame.h"

#include "core/AfxRes.h"

IMPLEMENT_DYNCREATE(AMSSQLStoredUnitChildFrame, AChildFrm)

BEGIN_MESSAGE_MAP(AMSSQLStoredUnitChildFrame, AChildFrm)
ON_COMMAND(ID_EDIT_PASTE, OnPaste)
END_MESSAGE_MAP()

AMSSQLStoredUnitChildFrame::~AMSSQLStoredUnitChildFrame() = default;

BOOL AMSSQLStoredUnitChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // A toolbar that cannot be made leaves the editor usable through the menus.
    CreateToolBar(TRUE);
    CreateEncryptToolBar(GetToolBar(kMainBar));
    return AChildFrm::OnCreateClient(lpcs, pContext);
}

void AMSSQLStoredUnitChildFrame::OnPaste() {}
