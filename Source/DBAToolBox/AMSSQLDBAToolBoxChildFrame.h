// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMSSQLDBAToolBoxChildFrame, the SQL Server DBA toolbox window (document template 55): names
// itself, picks its icon strips, creates its start report and fills the outlook bar with its
// reports (ADBAToolBoxChildFrame does the rest). User-interface thread only.
#pragma once

#include "DBAToolBox/ADBAToolBoxChildFrame.h"

class AMSSQLDBAToolBoxChildFrame : public ADBAToolBoxChildFrame
{
    DECLARE_DYNCREATE(AMSSQLDBAToolBoxChildFrame)
public:
    // Deletes the reports.
    ~AMSSQLDBAToolBoxChildFrame() override;

    void FillOutBar(CGfxOutBarCtrl* pBar) override;
    ADBAReport* CreateStartReport() override;
    UINT GetLargeBitmapId() const override { return 31002; }
    UINT GetSmallBitmapId() const override { return 31003; }
    // The base title with the frame's own server name.
    void UpdateTitle(const char* pszServerName) override;
    const CString& GetServerName() const { return m_strServerName; }

protected:
    AMSSQLDBAToolBoxChildFrame();

private:
    CString m_strServerName;
};
