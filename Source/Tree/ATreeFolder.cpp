// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the project folder — its label, menu, enable flags and clone.
#include "Tree/ATreeFolder.h"

#include "Windows/AClassRegistrar.h"
#include "AMenu/AMenu.h"
#include "Tree/ATreeProjectItems.h"
#include "Services/AMainFrameServices.h"
#include "Tree/AWorkTree.h"
#include "Services/ATreeHost.h"

// Implements the project folder node: its label, context menu, enabled commands and cloning.
// Construction sets its type and marks its children as loaded, and InsertIntoTree derives the
// label from the name and creates the item. Clone goes through the same insertion, starting from
// the label shown in the tree.
IMPLEMENT_DYNCREATE(ATreeFolder, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeFolder);

ATreeFolder::ATreeFolder()
{
    SetClassName("ATreeFolder");
    // A virtual call in a constructor does not reach a derived class; the qualified name makes
    // that plain.
    ATreeFolder::InitializeClass(nullptr);
}

void ATreeFolder::InitializeClass(CStringArray* pParameters)
{
    (void)pParameters; // a folder keeps nothing but its name
    SetElementType(kElementType);
    SetChildrenLoaded(TRUE);
}

void ATreeFolder::OnDblclk()
{
    if (ProjectItems::ExpandsOnDoubleClick())
        OnExpanding();
    else
        ATreeElement::OnDblclk();
}

void ATreeFolder::OnRClick()
{
    ATreeElement::OnRClick();
    AMenu* pMenu = ProjectItems::SeparatedMenu();
    if (pMenu == nullptr)
        return;
    pMenu->AppendCommand(32827);
    pMenu->AppendCommand(32789);
    pMenu->AppendCommand(32945);
    pMenu->AppendCommand(32831);
}

void ATreeFolder::OnSetFocus()
{
    ATreeElement::OnSetFocus();
    AMainFrameServices* pFrame = ProjectItems::MainFrame();
    if (pFrame == nullptr)
        return;
    pFrame->SetConnectOracleEnabled(TRUE);
    pFrame->SetConnectMySqlEnabled(TRUE);
    pFrame->SetConnectInterbaseEnabled(TRUE);
    pFrame->SetConnectVelocisEnabled(TRUE);
    pFrame->SetConnectPostgreSQLEnabled(TRUE);
    pFrame->SetConnectMSSQLEnabled(TRUE);
    pFrame->SetEditTextEnabled(TRUE);
    pFrame->SetConnectionFolderEnabled(TRUE);
    pFrame->SetAddFilesToProjectEnabled(TRUE);
    pFrame->SetNewFolderEnabled(TRUE);
    pFrame->SetDeleteFolderEnabled(TRUE);
}

BOOL ATreeFolder::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    CString strLabel;
    if (GetName().IsEmpty())
    {
        strLabel.LoadString(362);
    }
    else
    {
        // For the name "Work\Reports" the full name stays "Work\Reports" and the label becomes
        // "Reports".
        m_strFullName = GetName();
        m_strShortName = ProjectItems::LastComponent(m_strFullName);
        strLabel = m_strShortName;
    }
    // From here on GetName returns the label; only m_strFullName still holds the whole path.
    SetName(strLabel);
    Create(pTree, strLabel, kIconId, kImage, pParent);
    return TRUE;
}

ATreeElement* ATreeFolder::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    (void)pConnection; // folders have no connection
    auto* pClone = new ATreeFolder;
    pClone->SetClone(TRUE);
    // The item's text is the label alone, so the clone's full name has no parent path.
    if (GetTreeCtrl() && GetTreeItem())
        pClone->SetName(GetTreeCtrl()->GetItemText(GetTreeItem()));
    pClone->InsertIntoTree(GetTreeCtrl(), pNewParent);
    return pClone;
}

void ATreeFolder::DeleteElement()
{
    // The node must have been made with new, and no pointer to it may be used afterwards.
    delete this;
}
