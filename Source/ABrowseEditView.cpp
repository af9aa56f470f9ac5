// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ABrowseEditView, the browse window's editor pane (see ABrowseEditView.h).
#include "ABrowseEditView.h"

#include "DBUtilities/AUtil.h"

IMPLEMENT_DYNCREATE(ABrowseEditView, CSampleView)

void ABrowseEditView::OnInitialUpdate()
{
    CSampleView::OnInitialUpdate();
    CString statement;
    statement.LoadString(8668);
    AUtil().SetBrowserTitle(this, GetConnection(), statement);
}
