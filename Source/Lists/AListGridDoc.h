// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AListGridDoc, the document of the list window (document template 56: AListGridDoc,
// ANormalChildFrm, AListGridView). It takes its title from the caption of the report handed to the
// application for the window (CTarvikApp::SetPaneData) and empties that slot. User-interface
// thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class AListGridDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(AListGridDoc)
public:
    // Ignores the given title: while the application holds a report, takes it out of the
    // application and uses its caption; otherwise the title stays.
    void SetTitle(LPCTSTR lpszTitle) override;
    // An empty text: a list window shows its report, not what an editor would open with.
    BOOL OnNewDocument() override;

protected:
    AListGridDoc() = default;
};
