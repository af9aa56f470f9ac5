// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: OutputDlg and ShowMessageList (see OutputDlg.h).
#include "Merge/OutputDlg.h"

#include "ui/DialogDataExchange.h"

// Shows a caption and a longer text in a modal window. The constructor only stores both strings;
// OnInitDialog writes them once the controls are bound to their windows, which anchoring needs
// too.
IMPLEMENT_DYNAMIC(OutputDlg, ADialog)

OutputDlg::OutputDlg(const CString& title, const CString& text, CWnd* pParent)
    : ADialog(IDD, pParent), m_title(title), m_text(text)
{
}

OutputDlg::~OutputDlg() = default;

void OutputDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTextId, m_edit);
    DDX_Control(pDX, IDCANCEL, m_close);
}

BOOL OutputDlg::OnInitDialog()
{
    EnableTitleIcons(FALSE);
    ADialog::OnInitDialog();
    SetGripVisible(TRUE);
    AddAnchor(m_edit.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    AddAnchor(m_close.GetSafeHwnd(), AnchorBottomCenter);
    SetWindowText(m_title);
    m_edit.SetWindowText(m_text);
    return TRUE;
}

void ShowMessageList(const char* title, const char* text)
{
    // Null for either argument is turned into an empty string here, so callers need no test of
    // their own.
    OutputDlg dialog(title ? title : "", text ? text : "");
    dialog.DoModal();
}
