// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): the application object. Two document templates (sketches
// shown in a split child frame, canvases in a scrolling view) open into one MDI main frame.
// Started with --quit-after-paint it opens a few windows, closes itself once a view has painted
// and reports.
#pragma once

#include "ui/CWinApp.h"

class CMultiDocTemplate;

class CMdiDemoApp : public CWinApp
{
public:
    CMdiDemoApp();
    BOOL InitInstance() override;
    int ExitInstance() override;

    CMultiDocTemplate* m_pSketches = nullptr;
    CMultiDocTemplate* m_pCanvases = nullptr;

protected:
    afx_msg void OnNewSketch();
    afx_msg void OnNewCanvas();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()
};
