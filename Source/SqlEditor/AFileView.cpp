// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFileView, the file editor template's view.
#include "SqlEditor/AFileView.h"

IMPLEMENT_DYNCREATE(AFileView, CSampleView)

BEGIN_MESSAGE_MAP(AFileView, CSampleView)
ON_COMMAND(ID_FILEVIEW_SAVE_OBJECT, OnSaveObject)
ON_UPDATE_COMMAND_UI(ID_FILEVIEW_SAVE_OBJECT, OnUpdateSaveObject)
END_MESSAGE_MAP()

void AFileView::OnSaveObject() {}

void AFileView::OnUpdateSaveObject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
