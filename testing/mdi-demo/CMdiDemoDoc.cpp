// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): CMdiDemoDoc (see CMdiDemoDoc.h).
#include "CMdiDemoDoc.h"

// Gives each new document a colour from a fixed palette, and on command 7300 changes it and has
// the document's views repaint.
IMPLEMENT_DYNCREATE(CMdiDemoDoc, CDocument)

BEGIN_MESSAGE_MAP(CMdiDemoDoc, CDocument)
ON_COMMAND(7300, OnRecolour)
END_MESSAGE_MAP()

BOOL CMdiDemoDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    static int s_nDocuments = 0;
    const COLORREF colours[] = {RGB(70, 130, 180), RGB(205, 92, 92), RGB(60, 179, 113), RGB(218, 165, 32)};
    // The counter is shared by all documents, so the fifth starts over at colours[0] (4 % 4).
    m_colour = colours[s_nDocuments++ % 4];
    return TRUE;
}

void CMdiDemoDoc::OnRecolour()
{
    // RGB(70, 130, 180) becomes RGB(135, 130, 150); red peaks at 227 and blue at 187, so neither
    // overflows its byte.
    m_colour = RGB(GetRValue(m_colour) / 2 + 100, GetGValue(m_colour), GetBValue(m_colour) / 2 + 60);
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}
