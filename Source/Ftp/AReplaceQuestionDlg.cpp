// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the buttons of the replace questions.
#include "Ftp/AReplaceQuestionDlg.h"

#include "ui/CResourceManager.h"
#include "ui/CStatic.h"

// Gives the replace questions their shared button handlers and layout: a derived dialog calls
// PrepareButtons once its controls exist, and each handler ends the dialog with the id of its
// button.
IMPLEMENT_DYNAMIC(AReplaceQuestionDlg, CDialog)

BEGIN_MESSAGE_MAP(AReplaceQuestionDlg, CDialog)
ON_BN_CLICKED(IDYES, OnYes)
ON_BN_CLICKED(AReplaceQuestionDlg::kIdYesToAll, OnYesToAll)
ON_BN_CLICKED(IDNO, OnNo)
END_MESSAGE_MAP()

AReplaceQuestionDlg::AReplaceQuestionDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

void AReplaceQuestionDlg::PrepareButtons()
{
    if (auto* pPicture = static_cast<CStatic*>(GetDlgItem(kIdPicture)))
        pPicture->SetIcon(::LoadIcon(nullptr, IDI_WARNING));
    // m_nItems must be set before the dialog opens; its default of 0 keeps all four buttons.
    if (m_nItems != 1)
        return;
    CWnd* pYes = GetDlgItem(IDYES);
    CWnd* pNo = GetDlgItem(IDNO);
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    CWnd* pYesToAll = GetDlgItem(kIdYesToAll);
    if (!pYes || !pNo || !pCancel || !pYesToAll)
        return;
    // Both rectangles are taken before any button moves, and converted because MoveWindow places a
    // child in its parent's client coordinates.
    CRect rcNo;
    CRect rcCancel;
    pNo->GetWindowRect(&rcNo);
    pCancel->GetWindowRect(&rcCancel);
    ScreenToClient(&rcNo);
    ScreenToClient(&rcCancel);
    pYes->MoveWindow(&rcNo);
    pNo->MoveWindow(&rcCancel);
    pCancel->ShowWindow(SW_HIDE);
    pYesToAll->ShowWindow(SW_HIDE);
}

void AReplaceQuestionDlg::OnYes()
{
    EndDialog(IDYES);
}

void AReplaceQuestionDlg::OnYesToAll()
{
    EndDialog(kIdYesToAll);
}

void AReplaceQuestionDlg::OnNo()
{
    EndDialog(IDNO);
}
