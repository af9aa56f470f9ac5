// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ABrowseEditView, the SQL editor pane of a browse window (above the result
// grid of the same ABrowseDoc). For now the editor view whose initial update gives the browse
// window its titles; running the text as a script and the grid's export come with the browse
// window. User-interface thread only.
#pragma once

#include "CSampleView.h"

class ABrowseEditView : public CSampleView
{
    DECLARE_DYNCREATE(ABrowseEditView)
public:
    // The editor's initial update, then the browse titles (AUtil::SetBrowserTitle) with the
    // editor's connection and the statement "<undefined>" (string 8668).
    void OnInitialUpdate() override;

protected:
    ABrowseEditView() = default;
};
