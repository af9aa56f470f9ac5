// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: APaneControllerListEdit (see APaneControllerListEdit.h).
#include "Lists/APaneControllerListEdit.h"

#include "EditController/ADBAToolBoxEditView.h"
#include "Lists/TTabWnd.h"

IMPLEMENT_DYNCREATE(APaneControllerListEdit, APaneController)

void APaneControllerListEdit::PrepareFirstTab()
{
    if (auto* pEdit = dynamic_cast<ADBAToolBoxEditView*>(m_pTabWnd->GetTabWnd(0)))
        pEdit->SetSubPaneIndex(0);
}
