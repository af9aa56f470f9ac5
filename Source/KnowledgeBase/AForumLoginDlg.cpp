// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumLoginDlg, the forum login dialog (see AForumLoginDlg.h).
#include "KnowledgeBase/AForumLoginDlg.h"

#include "DBUtilities/AUtil.h"
#include "KnowledgeBase/AKnowledgeBaseEntry.h"
#include "Registry/ARegistryKey.h"

#include "core/CObList.h"
#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(AForumLoginDlg, ADialog)

AForumLoginDlg::AForumLoginDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    m_nDialogId = IDD;
}

AForumLoginDlg::~AForumLoginDlg() = default;

void AForumLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kKnowledgeBaseId, m_comboKnowledgeBase);
    DDX_Control(pDX, kUserNameId, m_editUserName);
    DDX_Control(pDX, kPasswordId, m_editPassword);
}

BOOL AForumLoginDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    if (m_pEntries)
    {
        for (POSITION pos = m_pEntries->GetHeadPosition(); pos;)
        {
            if (auto* pEntry = dynamic_cast<AKnowledgeBaseEntry*>(m_pEntries->GetNext(pos)))
                m_comboKnowledgeBase.AddString(pEntry->GetName());
        }
    }
    if (m_comboKnowledgeBase.GetCount() > 0)
        m_comboKnowledgeBase.SetCurSel(0);
    return TRUE;
}

void AForumLoginDlg::OnOK()
{
    const int nIndex = m_comboKnowledgeBase.GetCurSel();
    if (nIndex < 0)
        return;
    CString name;
    CString user;
    CString password;
    m_comboKnowledgeBase.GetLBText(nIndex, name);
    m_editUserName.GetWindowText(user);
    m_editPassword.GetWindowText(password);
    AUtil util;
    ARegistryKey key;
    if (!key.Create(HKEY_LOCAL_MACHINE, AUtil::GetKnowledgeBaseKey(name), KEY_WRITE) ||
        !key.WriteString("Username", user) || !key.WriteString("Password", util.ScrambleText(password)))
        return;
    key.Close();
    EndDialog(IDOK);
}
