// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the script information dialog (see AAdaptorScriptInfoDlg.h).
#include "Dialogs/AAdaptorScriptInfoDlg.h"

#include "ui/DialogDataExchange.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(AAdaptorScriptInfoDlg, ADialog)

AAdaptorScriptInfoDlg::AAdaptorScriptInfoDlg(CWnd* pParent) : ADialog(IDD, pParent), m_pParent(pParent) {}

BOOL AAdaptorScriptInfoDlg::Create()
{
    return ADialog::Create(IDD, m_pParent);
}

void AAdaptorScriptInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, kTextId, m_text);
    DDX_Control(pDX, kTitleId, m_title);
}

BOOL AAdaptorScriptInfoDlg::ReadCommentBlock(const CString& path, CString& text)
{
    text.Empty();
    if (path.IsEmpty())
        return FALSE;
    FILE* pFile = std::fopen(static_cast<LPCTSTR>(path), "r");
    if (pFile == nullptr)
        return FALSE;
    char szPiece[kPieceLength + 1];
    while (std::fgets(szPiece, sizeof szPiece, pFile) != nullptr)
    {
        CString piece(szPiece);
        // A file written on Windows ends its lines with CR LF: neither belongs to the text.
        piece.Remove('\n');
        piece.Remove('\r');
        CString test = piece;
        test.MakeUpper();
        test.Trim();
        if (test.Left(3) != "REM")
            break;
        piece.TrimLeft();
        text += piece.Mid(3) + "\r\n";
    }
    std::fclose(pFile);
    return TRUE;
}

BOOL AAdaptorScriptInfoDlg::OnInitDialog()
{
    EnableTitleIcons(TRUE);
    ADialog::OnInitDialog();
    SetGripVisible(TRUE);
    // The title only widens: grown downwards it would lie over the text box.
    AddAnchor(m_title.GetSafeHwnd(), AnchorTopLeft, AnchorTopRight);
    AddAnchor(m_text.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    AddAnchor(m_ok.GetSafeHwnd(), AnchorBottomCenter, AnchorBottomCenter);
    m_title.SetFontSize(14).SetFontBold(TRUE).SetText(m_strTitle).SetSunken(TRUE).SetBorder(TRUE);
    CString text;
    if (!ReadCommentBlock(m_strFilePath, text))
        return FALSE;
    m_text.SetWindowText(text);
    RestoreWindowPlacement();
    return TRUE;
}

void AAdaptorScriptInfoDlg::OnOK()
{
    DestroyWindow();
}

void AAdaptorScriptInfoDlg::OnCancel()
{
    DestroyWindow();
}

void AAdaptorScriptInfoDlg::PostNcDestroy()
{
    delete this;
}
