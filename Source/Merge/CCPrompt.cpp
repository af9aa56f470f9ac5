// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CCPrompt, the ClearCase check-out comment dialog.
#include "Merge/CCPrompt.h"

#include "ui/DialogDataExchange.h"

BEGIN_MESSAGE_MAP(CCPrompt, ADialog)
ON_BN_CLICKED(CCPrompt::kSaveAs, OnSaveAs)
END_MESSAGE_MAP()

CCPrompt::CCPrompt(CWnd* pParent) : ADialog(IDD, pParent) {}

CCPrompt::~CCPrompt() = default;

void CCPrompt::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Text(pDX, kCommentsId, comments);
}

void CCPrompt::OnSaveAs()
{
    EndDialog(kSaveAs);
}
