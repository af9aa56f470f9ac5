// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AInstallSyntaxDlg, the entries of SYNTAX.XML (see AInstallSyntaxDlg.h); the
// import of foreign syntax files is in AInstallSyntaxDlgImport.cpp.
#include "DockableWindow/AInstallSyntaxDlg.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "DockableWindow/AInstallSyntaxDefDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Editor/Syntax/ASyntaxClass.h"

#include "core/CAtomicFile.h"
#include "core/CFileException.h"
#include "core/FileNames.h"
#include "core/WinPath.h"
#include "ui/CommCtrl.h"
#include "ui/DialogDataExchange.h"
#include "ui/WinListView.h"

#include <cstring>
#include <initializer_list>

IMPLEMENT_DYNAMIC(AInstallSyntaxDlg, ADialog)

BEGIN_MESSAGE_MAP(AInstallSyntaxDlg, ADialog)
ON_BN_CLICKED(AInstallSyntaxDlg::kApplyId, OnApply)
ON_BN_CLICKED(AInstallSyntaxDlg::kEnableId, OnEnable)
ON_BN_CLICKED(AInstallSyntaxDlg::kDisableId, OnDisable)
ON_BN_CLICKED(AInstallSyntaxDlg::kNewId, OnNew)
ON_BN_CLICKED(AInstallSyntaxDlg::kDeleteId, OnDelete)
ON_BN_CLICKED(AInstallSyntaxDlg::kEditId, OnEdit)
ON_COMMAND(AListCtrl::kDoubleClickCommand, OnEdit)
ON_BN_CLICKED(AInstallSyntaxDlg::kLoadFromId, OnLoadFrom)
END_MESSAGE_MAP()

namespace
{
const UINT kAskAdd = 1850;
const UINT kAskDelete = 1851;
const UINT kEnterAll = 1853;
const UINT kInvalidName = 1650;
const UINT kAskOverwrite = 1654;
const UINT kColumnSyntaxFile = 5217;
const UINT kColumnExtensions = 5218;
const UINT kColumnDescription = 5219;

// (control id, help id) pairs, ended by 0, 0.
const DWORD kHelpIds[] = {1978,  38001, 1491,  38002, 1489,  38003, 1490,  38004, 1977,
                          38005, 1632,  38006, 1631,  38007, 1633,  38008, 1395,  38009,
                          1976,  38010, 2,     38011, 1979,  38012, 0,     0};

const char kSkeleton[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<!-- edited with TarvikSQL 1.20 -->\n"
                         "<!DOCTYPE SyntaxHighlightingDefinition SYSTEM \"definition.dtd\">\n"
                         "<SyntaxHighlightingDefinition>\n"
                         "\t<Version>1.20</Version>\n"
                         "   <KeywordEntries/>\n"
                         "\t<CaseSensitive> </CaseSensitive>\n"
                         "\t<LineComment> </LineComment>\n"
                         "\t<BlockCommentOn> </BlockCommentOn>\n"
                         "\t<BlockCommentOff> </BlockCommentOff>\n"
                         "\t<ExtendedSyntax> </ExtendedSyntax>\n"
                         "</SyntaxHighlightingDefinition>\n";

CString loadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

CString formatText(UINT nID, const CString& value)
{
    CString text;
    text.Format(loadText(nID), value.GetString());
    return text;
}
} // namespace

AInstallSyntaxDlg::AInstallSyntaxDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

const DWORD* AInstallSyntaxDlg::GetHelpIDs()
{
    return kHelpIds;
}

// ---- Shared with the definition dialog ----

ASyntaxClass* AInstallSyntaxDlg::GetAppSyntax()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetSyntaxClass() : nullptr;
}

void AInstallSyntaxDlg::AnchorControls(ResizableDialog& dlg, std::initializer_list<int> ids, CSize topLeft,
                                       CSize bottomRight)
{
    for (const int nId : ids)
        if (CWnd* pWnd = dlg.GetDlgItem(nId))
            dlg.AddAnchor(pWnd->GetSafeHwnd(), topLeft, bottomRight);
}

void AInstallSyntaxDlg::EnableControl(CWnd& dlg, int nId, BOOL bEnable)
{
    if (CWnd* pWnd = dlg.GetDlgItem(nId))
        pWnd->EnableWindow(bEnable);
}

void AInstallSyntaxDlg::SetUpList(AListCtrl& list, const CString (&titles)[4], const int (&widths)[4])
{
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    list.EnableToolTips(TRUE);
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetWorkBarDlg())
        list.SetImageList(pApp->GetWorkBarDlg()->GetImageList(), LVSIL_SMALL);
    for (int i = 0; i < 4; ++i)
        list.InsertColumn(i, titles[i], LVCFMT_LEFT, widths[i]);
    list.StretchColumn(3);
}

void AInstallSyntaxDlg::SelectListRow(AListCtrl& list, int nRow)
{
    if (nRow < 0 || nRow >= list.GetItemCount())
        return;
    list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(nRow, FALSE);
}

CString AInstallSyntaxDlg::FileDialogFolder()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetFileDialogFolder() : CString();
}

void AInstallSyntaxDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
}

BOOL AInstallSyntaxDlg::OnInitDialog()
{
    EnableTitleIcons(FALSE);
    ADialog::OnInitDialog();
    SetGripVisible(TRUE);
    ForgetPlacement();

    AnchorControls(*this, {kListId}, AnchorTopLeft, AnchorBottomRight);
    AnchorControls(*this, {kNewId, kEnableId, kDisableId, kEditId, kDeleteId, kLoadFromId}, AnchorTopRight,
                   AnchorNone);
    AnchorControls(*this, {kSyntaxFileId, kExtensionsId, kDescriptionId}, AnchorBottomLeft,
                   AnchorBottomRight);
    AnchorControls(*this, {1988, 1989, 1990}, AnchorBottomLeft, AnchorNone);
    AnchorControls(*this, {kApplyId, IDCANCEL}, AnchorBottomCenter, AnchorNone);

    AUtilBase().SetCursor(IDC_WAIT);
    m_bFilling = FALSE;
    SetUpList(m_list,
              {"", loadText(kColumnSyntaxFile), loadText(kColumnExtensions), loadText(kColumnDescription)},
              {35, 100, 130, 200});
    for (int nId : std::initializer_list<int>{kApplyId, kEnableId, kDisableId, kEditId, kDeleteId})
        EnableButton(nId, FALSE);
    FillSyntaxList();
    AUtilBase().SetCursor(IDC_ARROW);
    RestoreWindowPlacement();
    CRect rect;
    GetClientRect(&rect);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
    return TRUE;
}

BOOL AInstallSyntaxDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader && pHeader->idFrom == kListId &&
        (pHeader->code == LVN_ITEMCHANGING || pHeader->code == LVN_ITEMCHANGED))
    {
        ShowSelectedSyntax();
        *pResult = 0;
        return TRUE;
    }
    return ADialog::OnNotify(wParam, lParam, pResult);
}

// ---- The list ----

void AInstallSyntaxDlg::FillSyntaxList()
{
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return;
    pSyntax->ReloadSyntaxDefinitions();
    m_bFilling = TRUE;
    m_list.DeleteAllItems();
    m_bFilling = FALSE;
    const CStringArray& files = pSyntax->GetSyntaxFiles();
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
    {
        const int nRow = m_list.InsertItem(static_cast<int>(i), "");
        if (nRow < 0)
            continue;
        const bool bEnabled = i < pSyntax->GetEnables().GetSize() && pSyntax->GetEnables()[i] == "1";
        m_list.SetCellImage(nRow, 0, static_cast<int>(bEnabled ? kEnabledImage : kDisabledImage));
        m_list.SetItemText(nRow, 1, files[i]);
        m_list.SetItemText(nRow, 2,
                           i < pSyntax->GetFilters().GetSize() ? pSyntax->GetFilters()[i] : CString());
        m_list.SetItemText(
            nRow, 3, i < pSyntax->GetDescriptions().GetSize() ? pSyntax->GetDescriptions()[i] : CString());
    }
}

void AInstallSyntaxDlg::ShowSelectedSyntax()
{
    if (m_bFilling)
        return;
    const int nRow = m_list.GetSelectedItem();
    ASyntaxClass* pSyntax = Syntax();
    if (nRow < 0 || !pSyntax)
    {
        for (int nId : std::initializer_list<int>{kApplyId, kEnableId, kDisableId, kEditId, kDeleteId})
            EnableButton(nId, FALSE);
        return;
    }
    SetDlgItemText(kSyntaxFileId, m_list.GetItemText(nRow, 1));
    SetDlgItemText(kExtensionsId, m_list.GetItemText(nRow, 2));
    SetDlgItemText(kDescriptionId, m_list.GetItemText(nRow, 3));
    for (int nId : std::initializer_list<int>{kApplyId, kEditId, kDeleteId})
        EnableButton(nId, TRUE);
    const bool bEnabled = nRow < pSyntax->GetEnables().GetSize() && pSyntax->GetEnables()[nRow] == "1";
    EnableButton(kEnableId, !bEnabled);
    EnableButton(kDisableId, bEnabled);
}

void AInstallSyntaxDlg::SelectRow(int nRow)
{
    SelectListRow(m_list, nRow);
}

void AInstallSyntaxDlg::SaveAndSelect(int nRow)
{
    Syntax()->SaveSyntaxDefinitions();
    FillSyntaxList();
    SelectRow(nRow);
}

// ---- Buttons ----

void AInstallSyntaxDlg::OnApply()
{
    ASyntaxClass* pSyntax = Syntax();
    const int nRow = m_list.GetSelectedItem();
    if (!pSyntax || nRow < 0 || nRow >= pSyntax->GetSyntaxFiles().GetSize())
        return;
    // The keyword file keeps its name on disk; the entry may only name a file of the folder.
    const CString name = FieldText(kSyntaxFileId);
    if (!IsPlainFileName(name))
    {
        AUtilBase().ShowInformationById(kInvalidName);
        return;
    }
    pSyntax->GetSyntaxFiles()[nRow] = name;
    if (nRow < pSyntax->GetFilters().GetSize())
        pSyntax->GetFilters()[nRow] = FieldText(kExtensionsId);
    if (nRow < pSyntax->GetDescriptions().GetSize())
        pSyntax->GetDescriptions()[nRow] = FieldText(kDescriptionId);
    SaveAndSelect(nRow);
}

void AInstallSyntaxDlg::SetEntryFlag(const char* pszFlag)
{
    ASyntaxClass* pSyntax = Syntax();
    const int nRow = m_list.GetSelectedItem();
    if (!pSyntax || nRow < 0 || nRow >= pSyntax->GetEnables().GetSize())
        return;
    pSyntax->GetEnables()[nRow] = pszFlag;
    SaveAndSelect(nRow);
}

void AInstallSyntaxDlg::OnEnable()
{
    SetEntryFlag("1");
}

void AInstallSyntaxDlg::OnDisable()
{
    SetEntryFlag("0");
}

void AInstallSyntaxDlg::OnNew()
{
    CString baseName;
    AddSyntaxEntry(baseName);
}

void AInstallSyntaxDlg::OnDelete()
{
    ASyntaxClass* pSyntax = Syntax();
    const int nRow = m_list.GetSelectedItem();
    if (!pSyntax || nRow < 0 || nRow >= pSyntax->GetSyntaxFiles().GetSize())
        return;
    if (AUtilBase().AskQuestion(formatText(kAskDelete, FieldText(kSyntaxFileId))) != IDYES)
        return;
    const CString name = pSyntax->GetSyntaxFiles()[nRow];
    for (CStringArray* pList : {&pSyntax->GetFilters(), &pSyntax->GetSyntaxFiles(),
                                &pSyntax->GetDescriptions(), &pSyntax->GetEnables()})
        if (nRow < pList->GetSize())
            pList->RemoveAt(nRow);
    pSyntax->SaveSyntaxDefinitions();
    FillSyntaxList();
    // SYNTAX.XML may have been edited by hand: only a file of the syntax folder is deleted.
    const CString path = ASyntaxClass::PathInFolder(name);
    try
    {
        if (!IsPlainFileName(name))
            AfxThrowFileException(CFileException::badPath, -1, name);
        CFile::Remove(path);
    }
    catch (CFileException* pError)
    {
        AUtilBase().ShowError(pError->GetErrorText());
        pError->Delete();
    }
    if (m_list.GetItemCount() > 0)
        SelectRow(nRow > 0 ? nRow - 1 : 0);
}

void AInstallSyntaxDlg::OnEdit()
{
    AInstallSyntaxDefDlg dlg(this);
    dlg.SetOwner(this);
    dlg.SetSyntaxFileName(FieldText(kSyntaxFileId));
    dlg.SetExtensions(FieldText(kExtensionsId));
    dlg.SetDescription(FieldText(kDescriptionId));
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return;
    // The definition dialog writes the file it edits: only a file of the syntax folder.
    if (!IsPlainFileName(FieldText(kSyntaxFileId)))
    {
        AUtilBase().ShowInformationById(kInvalidName);
        return;
    }
    AUtilBase().SetCursor(IDC_WAIT);
    const bool bLoaded = pSyntax->LoadKeywords(FieldText(kSyntaxFileId));
    AUtilBase().SetCursor(IDC_ARROW);
    if (bLoaded)
        dlg.DoModal();
}

void AInstallSyntaxDlg::OnLoadFrom()
{
    CString path;
    if (const int nType = ChooseForeignSyntaxFile(this, path); nType != 0)
        ImportForeignSyntaxFile(nType, path);
}

// ---- New entries ----

BOOL AInstallSyntaxDlg::IsPlainFileName(const CString& strName)
{
    if (strName.IsEmpty() || strName.Find("..") >= 0)
        return FALSE;
    for (int i = 0; i < strName.GetLength(); ++i)
    {
        const auto c = static_cast<unsigned char>(strName[i]);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return FALSE;
    }
    return TRUE;
}

BOOL AInstallSyntaxDlg::AddSyntaxEntry(CString& baseName)
{
    CString name = FieldText(kSyntaxFileId);
    const CString filter = FieldText(kExtensionsId);
    const CString description = FieldText(kDescriptionId);
    if (name.IsEmpty() || filter.IsEmpty() || description.IsEmpty())
    {
        AUtilBase().ShowInformationById(kEnterAll);
        return FALSE;
    }
    if (!IsPlainFileName(name))
    {
        AUtilBase().ShowInformationById(kInvalidName);
        return FALSE;
    }
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return FALSE;
    // A name already taken (in any letter case) gets a counter behind its file name.
    int nCounter = 0;
    for (INT_PTR i = 0; i < pSyntax->GetSyntaxFiles().GetSize(); ++i)
    {
        CString existing = pSyntax->GetSyntaxFiles()[i];
        CString upper = name;
        existing.MakeUpper();
        upper.MakeUpper();
        if (existing != upper)
            continue;
        CString file;
        CString extension;
        AUtilBase::SplitPath(name, nullptr, &file, &extension);
        ++nCounter;
        name.Format("%s%i.%s", file.GetString(), nCounter, extension.GetString());
        baseName.Format("%s%i", file.GetString(), nCounter);
        SetDlgItemText(kSyntaxFileId, name);
        i = -1;
    }
    if (AUtilBase().AskQuestion(formatText(kAskAdd, name)) != IDYES)
        return FALSE;
    pSyntax->GetSyntaxFiles().Add(name);
    pSyntax->GetFilters().Add(filter);
    pSyntax->GetDescriptions().Add(description);
    pSyntax->GetEnables().Add("1");
    if (pSyntax->SaveSyntaxDefinitions())
    {
        CString file;
        CString extension;
        AUtilBase::SplitPath(name, nullptr, &file, &extension);
        CreateKeywordFile(ASyntaxClass::SyntaxFolder() + "/" + name, file);
    }
    FillSyntaxList();
    SelectRow(m_list.GetItemCount() - 1);
    return TRUE;
}

BOOL AInstallSyntaxDlg::WriteKeywordSkeleton(const CString& strPath)
{
    return AfxWriteFileAtomically(strPath, kSkeleton, std::strlen(kSkeleton));
}

void AInstallSyntaxDlg::CreateKeywordFile(const CString& strPath, const CString& baseName)
{
    // The folder keeps its case; the file is the base name upper-cased with ".XML" (an existing
    // file of that name in another letter case is the one replaced, as on Windows).
    CString fileName = baseName + ".XML";
    fileName.MakeUpper();
    if (!IsPlainFileName(fileName))
    {
        AUtilBase().ShowInformationById(kInvalidName);
        return;
    }
    const CString filePath = AfxFindFileNoCase(ASyntaxClass::SyntaxFolder(), fileName);
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return;
    if (PathFileExists(filePath) &&
        AUtilBase().AskQuestion(formatText(kAskOverwrite, AfxFileNameOf(strPath))) != IDYES)
        return;
    if (!WriteKeywordSkeleton(filePath))
    {
        AUtilBase().ShowInformationById(kInvalidName);
        return;
    }
    if (pSyntax->UpdateKeywordDocument(filePath))
        pSyntax->WriteKeywordFile(filePath);
}
