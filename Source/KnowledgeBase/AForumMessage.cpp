// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumMessage, the note shown while the forum client connects (see its header).
#include "KnowledgeBase/AForumMessage.h"

#include "KnowledgeBase/AForumThreadList.h"

AForumMessage::AForumMessage(CWnd* pParent) : m_pParent(pParent) {}

AForumMessage::~AForumMessage()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

BOOL AForumMessage::Create()
{
    if (!CDialog::Create(IDD, m_pParent))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

void AForumMessage::SetMessage(const CString& text)
{
    if (GetSafeHwnd() == nullptr)
        return;
    SetDlgItemText(kMessageId, text);
    RedrawWindow();
    UpdateWindow();
}

void AForumMessage::OnCancel()
{
    if (m_pOwner != nullptr)
        m_pOwner->SetStopConnecting(TRUE);
}
