// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): the document, a colour that its views paint and a command
// that changes it for every view.
#pragma once

#include "ui/CDocument.h"

class CMdiDemoDoc : public CDocument
{
    DECLARE_DYNCREATE(CMdiDemoDoc)
public:
    COLORREF m_colour = RGB(70, 130, 180);
    BOOL OnNewDocument() override;

protected:
    afx_msg void OnRecolour();
    DECLARE_MESSAGE_MAP()
};
