// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDBAToolBoxChildFrame, the Oracle DBA toolbox window (document template 57):
// names itself, picks its icon strips, creates its start report and fills the outlook bar with
// its 32 reports in six folders and an empty "Userdefined" one (ADBAToolBoxChildFrame does the
// rest). User-interface thread only.
#pragma once

#include "DBAToolBox/ADBAToolBoxChildFrame.h"

class AOracleDBAToolBoxChildFrame : public ADBAToolBoxChildFrame
{
    DECLARE_DYNCREATE(AOracleDBAToolBoxChildFrame)
public:
    // Deletes the reports.
    ~AOracleDBAToolBoxChildFrame() override;

    void FillOutBar(CGfxOutBarCtrl* pBar) override;
    ADBAReport* CreateStartReport() override;
    UINT GetLargeBitmapId() const override { return 31000; }
    UINT GetSmallBitmapId() const override { return 31001; }
    // The base title with the frame's own server name.
    void UpdateTitle(const char* pszServerName) override;
    const CString& GetServerName() const { return m_strServerName; }

protected:
    AOracleDBAToolBoxChildFrame();

private:
    CString m_strServerName;
};
