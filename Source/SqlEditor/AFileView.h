// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFileView, the view of the file editor template: the SQL editor view over
// a CSampleDoc. "Save object" (32851) is disabled in it.
#pragma once

#include "SqlEditor/CSampleView.h"

#define ID_FILEVIEW_SAVE_OBJECT 32851

class AFileView : public CSampleView
{
    DECLARE_DYNCREATE(AFileView)

protected:
    AFileView() = default;

    afx_msg void OnSaveObject();
    afx_msg void OnUpdateSaveObject(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
