// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CEditView — the edit control as a view of its document's text (see CEditView.h).
#include "ui/CEditView.h"

#include "core/CArchive.h"
#include "core/CFile.h"
#include "ui/CDocument.h"
#include "ui/CEdit.h"
#include "ui/WinControls.h"

#include <vector>

IMPLEMENT_DYNCREATE(CEditView, CCtrlView)

BEGIN_MESSAGE_MAP(CEditView, CCtrlView)
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnEditChange)
END_MESSAGE_MAP()

CEditView::CEditView() : CCtrlView("Edit", AFX_WS_DEFAULT_EDITVIEW) {}

CEdit& CEditView::GetEditCtrl() const
{
    // The edit functions only send messages to the window, which this view is.
    return ControlAlias(m_editCtrl);
}

UINT CEditView::GetBufferLength() const
{
    return static_cast<UINT>(const_cast<CEditView*>(this)->GetWindowTextLength());
}

void CEditView::SerializeRaw(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The control breaks lines with "\r\n"; text files here end their lines with "\n".
        CString text;
        GetWindowText(text);
        text.Replace("\r\n", "\n");
        ar.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
        return;
    }
    std::vector<char> bytes;
    char chunk[4096];
    for (UINT n; (n = ar.Read(chunk, sizeof chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    bytes.push_back('\0');
    SetWindowText(bytes.data());
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag(FALSE);
}

BOOL CEditView::OnEditChange()
{
    // The user changed the text: the document has something to save. FALSE lets the parent
    // hear of the change as well.
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
    return FALSE;
}
