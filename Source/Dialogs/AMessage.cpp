// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AMessage, the progress window of long operations (see AMessage.h).
#include "Dialogs/AMessage.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"

#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(AMessage, ADialog)

AMessage::AMessage(CWnd* pParent) : ADialog(IDD, pParent), m_pParent(pParent)
{
    m_strQuestion.LoadString(kCancelQuestion);
}

AMessage::~AMessage()
{
    if (m_hWnd)
        DestroyWindow();
}

void AMessage::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kMessageId, m_edit);
    DDX_Control(pDX, kIconId, m_icon);
}

BOOL AMessage::Create(UINT nIconId)
{
    if (!CDialog::Create(m_nTemplateId, m_pParent))
        return FALSE;
    if (HICON icon = ::AfxLoadIcon(nIconId))
    {
        m_icon.SetIcon(icon);
        m_icon.RedrawWindow();
    }
    return TRUE;
}

void AMessage::SetCaption(const CString& caption)
{
    SetWindowText(caption);
}

void AMessage::SetMessage(const CString& message)
{
    m_edit.SetWindowText(message);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void AMessage::OnCancel()
{
    if (AUtilBase().AskQuestion(m_strQuestion, FALSE, FALSE, 0) != IDYES)
        return;
    if (auto* app = TarvikApp())
        app->RequestCancel();
    EndDialog(IDCANCEL);
}
