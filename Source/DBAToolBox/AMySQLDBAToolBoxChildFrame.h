// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySQLDBAToolBoxChildFrame, the MySQL DBA toolbox window (document template 63): names
// itself, picks its icon strips, creates its start report and fills the outlook bar with its
// reports (ADBAToolBoxChildFrame does the rest). User-interface thread only.
#pragma once

#include "DBAToolBox/ADBAToolBoxChildFrame.h"

class AMySQLDBAToolBoxChildFrame : public ADBAToolBoxChildFrame
{
    DECLARE_DYNCREATE(AMySQLDBAToolBoxChildFrame)
public:
    // Deletes the reports.
    ~AMySQLDBAToolBoxChildFrame() override;

    void FillOutBar(CGfxOutBarCtrl* pBar) override;
    ADBAReport* CreateStartReport() override;
    UINT GetLargeBitmapId() const override { return 31007; }
    UINT GetSmallBitmapId() const override { return 31008; }
    // The base title with the frame's own server name.
    void UpdateTitle(const char* pszServerName) override;
    const CString& GetServerName() const { return m_strServerName; }

protected:
    AMySQLDBAToolBoxChildFrame();

private:
    CString m_strServerName;
};
