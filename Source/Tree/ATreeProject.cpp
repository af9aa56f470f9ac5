// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the project node — its label, menu, enable flags and properties dialog.
#include "Tree/ATreeProject.h"

#include "Windows/AClassRegistrar.h"
#include "AMenu/AMenu.h"
#include "Tree/ATreeProjectItems.h"
#include "Services/AMainFrameServices.h"
#include "Tree/AProjectPropertiesDlg.h"
#include "Services/ATreeHost.h"

#include <sodium.h>

// Keeps the project's password in two forms and drives the node's menu, frame flags and properties
// dialog. A typed password and a stored hash replace each other when set. The hash of a typed
// password is made only when first asked for and then kept beside it, and a check prefers the
// typed text. Menu and focus handlers run the base class first and then add to what it set up. The
// node and its dialog hold pointers to each other, so whichever goes first has to tell the other.
IMPLEMENT_DYNCREATE(ATreeProject, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeProject);

ATreeProject::ATreeProject()
{
    SetClassName("ATreeProject");
    SetElementType(kElementType);
    SetChildrenLoaded(TRUE);
}

ATreeProject::~ATreeProject()
{
    // The filter in force is program-wide; a project that goes takes its entries with it.
    RemoveAllElements();
    // The dialog was given this node's pointer when it was made and can outlive the node, so it
    // must be told before the pointer goes stale.
    if (m_pPropertiesDlg)
        m_pPropertiesDlg->ForgetProject();
}

void ATreeProject::OnDblclk()
{
    if (ProjectItems::ExpandsOnDoubleClick())
        OnExpanding();
    else
        ATreeElement::OnDblclk();
}

void ATreeProject::OnRClick()
{
    // The base must run first: SeparatedMenu appends to the same shared popup menu, so the
    // separator falls between the base entries and those added below.
    ATreeElement::OnRClick();
    AMenu* pMenu = ProjectItems::SeparatedMenu();
    if (pMenu == nullptr)
        return;
    pMenu->AppendCommand(32827);
    pMenu->AppendCommand(32789);
    pMenu->AppendCommand(32831);
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendCommand(8822);
}

void ATreeProject::OnSetFocus()
{
    ATreeElement::OnSetFocus();
    AMainFrameServices* pFrame = ProjectItems::MainFrame();
    if (pFrame == nullptr)
        return;
    pFrame->SetEditTextEnabled(TRUE);
    pFrame->SetConnectionFolderEnabled(TRUE);
    pFrame->SetAddFilesToProjectEnabled(TRUE);
    pFrame->SetNewFolderEnabled(TRUE);
    pFrame->SetPropertiesEnabled(TRUE);
}

BOOL ATreeProject::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    (void)pParent; // the project is always at the top
    CString strLabel;
    strLabel.LoadString(381);
    SetName(strLabel);
    Create(pTree, strLabel, kIconId, kImage, nullptr);
    return TRUE;
}

void ATreeProject::OnProperties()
{
    if (m_pPropertiesDlg == nullptr)
    {
        m_pPropertiesDlg = new AProjectPropertiesDlg(ProjectItems::MainFrame(), this);
        // A dialog whose window cannot be made is deleted and the pointer reset, so the next call
        // starts afresh and the destructor never reaches a dead dialog.
        if (!m_pPropertiesDlg->Create())
        {
            delete m_pPropertiesDlg;
            m_pPropertiesDlg = nullptr;
            return;
        }
    }
    m_pPropertiesDlg->ShowWindow(SW_SHOW);
}

void ATreeProject::DeleteElement()
{
    delete this;
}

// ---- Password ----

void ATreeProject::SetPassword(const CString& strPassword)
{
    // The old hash belongs to the former password and must go, or GetPasswordHash would keep
    // returning it. Setting an empty string clears both forms, and HasPassword is then FALSE.
    m_strPassword = strPassword;
    m_strPasswordHash.Empty();
}

void ATreeProject::SetPasswordHash(const CString& strHash)
{
    m_strPasswordHash = strHash;
    m_strPassword.Empty();
}

CString ATreeProject::GetPasswordHash()
{
    // sodium_init gives 0 on first use, 1 when already initialised and -1 on failure, hence the
    // test for >= 0.
    if (m_strPasswordHash.IsEmpty() && !m_strPassword.IsEmpty() && sodium_init() >= 0)
    {
        char hash[crypto_pwhash_STRBYTES];
        // Each call salts anew, so hashing the same password twice gives two different strings;
        // keeping the first result makes later calls agree. If hashing fails, the member stays
        // empty and the next call tries again.
        if (crypto_pwhash_str(hash, m_strPassword.GetString(), static_cast<size_t>(m_strPassword.GetLength()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0)
            m_strPasswordHash = hash;
    }
    return m_strPasswordHash;
}

BOOL ATreeProject::CheckPassword(const CString& strEntry)
{
    // The lengths are compared first because sodium_memcmp reads the same number of bytes from
    // both sides: "abc" against "abcd" fails at 3 != 4 and no bytes are read.
    if (!m_strPassword.IsEmpty())
        return m_strPassword.GetLength() == strEntry.GetLength() &&
               sodium_memcmp(m_strPassword.GetString(), strEntry.GetString(),
                             static_cast<size_t>(m_strPassword.GetLength())) == 0;
    if (m_strPasswordHash.IsEmpty() || sodium_init() < 0)
        return FALSE;
    return crypto_pwhash_str_verify(m_strPasswordHash.GetString(), strEntry.GetString(),
                                    static_cast<size_t>(strEntry.GetLength())) == 0;
}
