// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the project file node — its kind by extension, label, menu, enable
// flags, clone, and opening the file into an editor or browse window.
#include "Tree/ATreeFile.h"

#include "Windows/AClassRegistrar.h"
#include "AMenu/AMenu.h"
#include "Tree/ATreeProjectItems.h"
#include "Tree/AWorkTree.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Services/ATreeHost.h"
#include "Registry/APreferenceStore.h"

#include "core/CFile.h"
#include "core/Diagnostics.h"

#include <memory>
#include <new>

IMPLEMENT_DYNCREATE(ATreeFile, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeFile);

namespace
{
struct KindOfExtension
{
    const char* pszExtension;
    int nKind;
};
const KindOfExtension kKinds[] = {
    {"JPG", ATreeFile::kPictureFile}, {"GIF", ATreeFile::kPictureFile}, {"BMP", ATreeFile::kPictureFile},
    {"ICO", ATreeFile::kPictureFile}, {"WMF", ATreeFile::kPictureFile}, {"EMF", ATreeFile::kPictureFile},
    {"MP3", ATreeFile::kSoundFile},   {"WAV", ATreeFile::kSoundFile},   {"MID", ATreeFile::kSoundFile},
    {"RMI", ATreeFile::kSoundFile},   {"SQL", ATreeFile::kSqlScript},
};

CString LoadText(UINT nId)
{
    CString strText;
    strText.LoadString(nId);
    return strText;
}
} // namespace

ATreeFile::ATreeFile() = default;

ATreeFile::ATreeFile(const CString& strPath)
{
    SetClassName("ATreeFile");
    SetStoredStringParameter(strPath, 0);
    ATreeFile::InitializeClass(nullptr);
}

void ATreeFile::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    m_strPath = GetStoredStringParameter(0);
    SetChildrenLoaded(TRUE);
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiEdit | kMultiRemoveFromProject);
}

int ATreeFile::FileKindOf(const CString& strName, CString* pExtension)
{
    const int nDot = strName.ReverseFind('.');
    CString strExtension = nDot >= 0 ? strName.Mid(nDot + 1) : CString();
    strExtension.MakeUpper();
    if (pExtension)
        *pExtension = strExtension;
    if (nDot < 0)
        return kOtherFile;
    for (const KindOfExtension& kind : kKinds)
        if (strExtension == kind.pszExtension)
            return kind.nKind;
    return kOtherFile;
}

void ATreeFile::OnDblclk()
{
    // Without expansion on double-click the work tree opens the active node (OnAlterObject).
    if (ProjectItems::ExpandsOnDoubleClick())
        OnExpanding();
}

void ATreeFile::OnRClick()
{
    ATreeElement::OnRClick();
    ATreeHost* pWorkBar = ProjectItems::WorkBar();
    SOFT_ASSERT(pWorkBar, return );
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    BOOL bSeparated = FALSE;
    if (!IsClone())
    {
        pMenu->AppendMenu(MF_SEPARATOR);
        bSeparated = TRUE;
        pMenu->AppendCommand(32853, 1719);
        pMenu->AppendCommand(1201, 8685);
        pMenu->AppendCommand(32925);
    }
    if (m_nFileKind == kPictureFile)
    {
        if (!bSeparated)
            pMenu->AppendMenu(MF_SEPARATOR);
        pMenu->AppendCommand(32924);
    }
    else if (m_nFileKind == kSoundFile)
    {
        if (!bSeparated)
            pMenu->AppendMenu(MF_SEPARATOR);
        UINT nPlay = 778, nStop = 779; // MP3 and any other sound
        if (m_strExtension == "WAV")
            nPlay = 1696, nStop = 1697;
        else if (m_strExtension == "MID")
            nPlay = 1698, nStop = 1699;
        else if (m_strExtension == "RMI")
            nPlay = 1700, nStop = 1701;
        pMenu->AppendCommand(32947, nPlay);
        pMenu->AppendCommand(32948, nStop);
    }
}

void ATreeFile::OnSetFocus()
{
    ATreeElement::OnSetFocus();
    AMainFrameServices* pFrame = ProjectItems::MainFrame();
    if (pFrame == nullptr)
        return;
    if (m_nFileKind == kSoundFile)
    {
        pFrame->SetCommandEnabled(32947, TRUE);
        pFrame->SetCommandEnabled(32948, TRUE);
    }
    if (m_nFileKind == kPictureFile)
        pFrame->SetImageViewerEnabled(TRUE);
    pFrame->SetRemoveFromProjectEnabled(TRUE);
}

void ATreeFile::OnAlterObject()
{
    ATarvikAppServices* pApp = TarvikApp();
    SOFT_ASSERT(pApp && pApp->GetPreferenceStore(), return );
    AUtil util;
    // A file moved or deleted is reported by the store (5020) and nothing opens.
    CFileStatus status;
    if (!pApp->GetPreferenceStore()->GetFileStatus(m_strPath, status))
        return;
    const size_t nSize = static_cast<size_t>(status.m_size);
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[nSize + 1]);
    if (!buffer)
    {
        util.SetCursor(IDC_ARROW);
        pApp->ShowMessageBox(LoadText(5021), MB_OK | MB_ICONERROR);
        return;
    }
    util.SetCursor(IDC_WAIT);
    m_strText.Empty();
    if (!m_strPath.IsEmpty())
    {
        CFile file;
        if (!file.Open(m_strPath, CFile::modeRead))
        {
            // Gone between the status and the read: nothing opens either.
            util.SetCursor(IDC_ARROW);
            pApp->ShowMessageBox(LoadText(5020), MB_OK | MB_ICONERROR);
            return;
        }
        const UINT nRead = file.Read(buffer.get(), static_cast<UINT>(nSize));
        m_strText = CString(buffer.get(), static_cast<int>(nRead));
        file.Close();
    }
    // The document opened next works on this node.
    pApp->SetFormElement(this, TRUE);
    ATreeElement::OnDblclk();
    util.SetCursor(IDC_ARROW);
    buffer.reset();

    const BOOL bBrowse = m_nFileKind == kSqlScript && pApp->IsBrowseNextFile();
    pApp->SetBrowseNextFile(FALSE);
    if (AMainFrameServices* pFrame = pApp->GetMainFrame())
        pFrame->SendMessage(WM_COMMAND, bBrowse ? 1199 : 57600);
}

BOOL ATreeFile::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    SOFT_ASSERT(pTree && pParent, return FALSE);
    m_strFullName = GetName();
    m_strFileName = ProjectItems::LastComponent(m_strFullName);
    m_nFileKind = FileKindOf(GetName(), &m_strExtension);
    int nIconId = kIconId, nImage = kImage;
    if (m_nFileKind == kSoundFile)
        nIconId = kSoundIconId, nImage = kSoundImage;
    else if (m_nFileKind == kPictureFile)
        nIconId = kPictureIconId, nImage = kPictureImage;
    if (Create(pTree, m_strFileName, nIconId, nImage, pParent) && checkChild() != 0)
    {
        InsertDummyElement(nullptr);
        addCount(checkChild());
    }
    return TRUE;
}

ATreeElement* ATreeFile::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    (void)pConnection; // a file keeps no connection of its own
    auto* pClone = new ATreeFile(m_strPath);
    pClone->SetClone(TRUE);
    if (GetTreeCtrl() && GetTreeItem())
        pClone->SetName(GetTreeCtrl()->GetItemText(GetTreeItem()));
    pClone->InsertIntoTree(GetTreeCtrl(), pNewParent);
    return pClone;
}

void ATreeFile::DeleteElement()
{
    delete this;
}
