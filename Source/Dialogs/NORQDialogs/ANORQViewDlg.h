// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQViewDlg, the form of a new NORQ view (dialog template 30062, first
// page of ANORQViewChildFrame), opened in create mode from the Views folder of a NORQ connection: it shows
// an empty page. It binds no control, builds no statement (the base's empty text) and sends
// nothing: Show DDL stays empty and Save object stays disabled. Its row names its template, title
// and help table, and no SELECT. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"

class ANORQViewDlg : public AFormView
{
    DECLARE_DYNCREATE(ANORQViewDlg)
public:
    // Nothing: the view form reloads nothing and writes no result line.
    void ReloadObject(CString* pSchema, CString* pName) override;
    void ReportResult(int nStatus) override;

protected:
    ANORQViewDlg();
};
