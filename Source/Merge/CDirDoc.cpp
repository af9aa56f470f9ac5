// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CDirDoc, the folder compare document, and the display helpers of its
// rows.
#include "Merge/CDirDoc.h"

#include "Merge/CDirFrame.h"
#include "Merge/CDirView.h"
#include "Merge/DiffContext.h"
#include "Merge/coretools.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"

#include "core/COleDateTime.h"
#include "ui/CView.h"
#include "ui/CWaitCursor.h"

IMPLEMENT_DYNCREATE(CDirDoc, CDocument)

namespace
{
constexpr const char* kTitle = "Directory Comparison Results"; // string 1755
constexpr const char* kResultsFor = "Results for %1 and %2";   // string 1756
constexpr UINT kOnlyIn = 1760;                                 // "Only in %1"
constexpr UINT kCannotCompare = 1762;                          // "Unable to compare files"
// The result texts by code (the one-side codes and errors have their own).
constexpr UINT kResultTexts[] = {1760, 1760, 1757, 1761, 1762, 1759, 1758, 1760, 1760};

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

AMainFrameServices* MainFrame()
{
    ATarvikAppServices* app = TarvikApp();
    return app ? app->GetMainFrame() : nullptr;
}
} // namespace

CDirDoc::~CDirDoc()
{
    if (FolderCompareState().m_pFolderDoc == this)
        FolderCompareState().m_pFolderDoc = nullptr;
    delete m_context;
}

BOOL CDirDoc::OnNewDocument()
{
    if (AMainFrameServices* main = MainFrame())
        main->RefreshWindowTabs();
    if (!CDocument::OnNewDocument())
        return FALSE;
    SetTitle(kTitle);
    return TRUE;
}

void CDirDoc::Serialize(CArchive& /*ar*/) {}

void CDirDoc::SetContext(DiffContext* context)
{
    if (context != m_context)
        delete m_context;
    m_context = context;
}

int CDirDoc::RunCompare()
{
    if (!m_context)
        return 2;
    CWaitCursor wait;
    m_context->RemoveAllItems();
    const int outcome =
        ComparePair(nullptr, m_context->leftRoot, nullptr, m_context->rightRoot, *m_context, 0);
    CString text = kResultsFor;
    text.Replace("%1", m_context->leftRoot);
    text.Replace("%2", m_context->rightRoot);
    POSITION pos = GetFirstViewPosition();
    if (CView* view = pos ? GetNextView(pos) : nullptr)
        if (CDirFrame* frame = dynamic_cast<CDirFrame*>(view->GetParentFrame()))
            frame->SetStatusText(text);
    FillList();
    return outcome;
}

void CDirDoc::FillList()
{
    if (!m_context || !m_view)
        return;
    const FolderDisplayFlags& flags = FolderCompareState();
    const int leftLength = m_context->leftRoot.GetLength();
    const int rightLength = m_context->rightRoot.GetLength();
    CListCtrl& list = m_view->GetListCtrl();
    list.SetRedraw(FALSE);
    m_view->DeleteAllRows();
    int row = 0;
    for (POSITION pos = m_context->GetFirstItemPosition(); pos;)
    {
        const POSITION key = pos;
        const CompareItem item = m_context->GetNextItem(pos);
        const char* subfolder = GetVisibleSubfolder(item, leftLength, rightLength, flags);
        if (!subfolder)
            continue;
        m_view->SetCell(row, CDirView::kColumnName, item.name);
        m_view->SetCell(row, CDirView::kColumnExtension, item.extension);
        m_view->SetCell(row, CDirView::kColumnFolder, CString(".") + subfolder);
        m_view->SetRowKey(row, key);
        ShowItemResult(row, item);
        ++row;
    }
    list.SetRedraw(TRUE);
    list.Invalidate();
}

void CDirDoc::ShowItemResult(int row, const CompareItem& item)
{
    if (!m_view)
        return;
    const int code = item.result > ResultRightFolderOnly ? static_cast<int>(ResultError) : item.result;
    CString text;
    bool leftTime = true;
    bool rightTime = true;
    switch (code)
    {
    case ResultLeftOnly:
    case ResultLeftFolderOnly:
        text = LoadText(kOnlyIn);
        text.Replace("%1", item.leftFolder);
        rightTime = false;
        break;
    case ResultRightOnly:
    case ResultRightFolderOnly:
        text = LoadText(kOnlyIn);
        text.Replace("%1", item.rightFolder);
        leftTime = false;
        break;
    case ResultError:
        text = LoadText(kCannotCompare);
        leftTime = item.leftTime > 0;
        rightTime = item.rightTime > 0;
        break;
    default:
        text = LoadText(kResultTexts[code]);
        break;
    }
    m_view->SetCell(row, CDirView::kColumnResult, text);
    m_view->SetRowImage(row, code);
    m_view->SetCell(row, CDirView::kColumnLeftDate, FormatItemTime(leftTime ? &item.leftTime : nullptr));
    m_view->SetCell(row, CDirView::kColumnRightDate, FormatItemTime(rightTime ? &item.rightTime : nullptr));
}

void CDirDoc::RefreshRow(int row)
{
    if (!m_context || !m_view)
        return;
    const POSITION key = m_view->GetItemKey(row);
    if (!key)
        return;
    CompareItem item = m_context->GetItemAt(key);
    ReadItemTimes(item);
    ShowItemResult(row, item);
}

POSITION CDirDoc::FindItemByPaths(const char* leftPath, const char* rightPath) const
{
    if (!m_context || !leftPath || !rightPath)
        return nullptr;
    CString leftFolder;
    CString leftName;
    CString rightFolder;
    CString rightName;
    SplitPathName(leftPath, &leftFolder, &leftName, nullptr);
    SplitPathName(rightPath, &rightFolder, &rightName, nullptr);
    if (leftName != rightName)
        return nullptr;
    POSITION pos = m_context->GetFirstItemPosition();
    for (int n = 0; pos && n < m_context->GetItemCount(); ++n)
    {
        const POSITION key = pos;
        const CompareItem item = m_context->GetNextItem(pos);
        if (item.leftFolder == leftFolder && item.rightFolder == rightFolder && item.name == leftName)
            return key;
    }
    return nullptr;
}

BOOL CDirDoc::SetResultByPaths(const char* leftPath, const char* rightPath, int result)
{
    const POSITION key = FindItemByPaths(leftPath, rightPath);
    if (!key)
        return FALSE;
    m_context->SetItemResult(key, static_cast<unsigned char>(result));
    const int row = m_view ? m_view->FindRowOfKey(key) : -1;
    if (row != -1)
        ShowItemResult(row, m_context->GetItemAt(key));
    return TRUE;
}

BOOL CDirDoc::RefreshTimesByPaths(const char* leftPath, const char* rightPath)
{
    const POSITION key = FindItemByPaths(leftPath, rightPath);
    if (!key)
        return FALSE;
    CompareItem item = m_context->GetItemAt(key);
    ReadItemTimes(item);
    m_context->SetItemTimes(key, item.leftTime, item.rightTime);
    const int row = m_view ? m_view->FindRowOfKey(key) : -1;
    if (row != -1)
        ShowItemResult(row, item);
    return TRUE;
}

CView* CDirDoc::GetListView() const
{
    CView* first = nullptr;
    for (POSITION pos = GetFirstViewPosition(); pos;)
    {
        CView* view = GetNextView(pos);
        if (!first)
            first = view;
        if (dynamic_cast<CDirView*>(view))
            return view;
    }
    return first;
}

CDirView* CDirDoc::SetView(CDirView* view)
{
    CDirView* previous = m_view;
    m_view = view;
    return previous;
}

BOOL IsHiddenBackup(const CompareItem& item, const FolderDisplayFlags& flags)
{
    return flags.m_bHideBackups && EndsWithNoCase(item.name, ".bak");
}

const char* GetVisibleSubfolder(const CompareItem& item, int leftRootLength, int rightRootLength,
                                const FolderDisplayFlags& flags)
{
    if (IsHiddenBackup(item, flags))
        return nullptr;
    const BOOL leftOnly = flags.m_bShowLeftOnly;
    const BOOL rightOnly = flags.m_bShowRightOnly;
    const BOOL different = flags.m_bShowDifferent;
    const BOOL identical = flags.m_bShowIdentical;
    const BOOL binary = flags.m_bShowBinary;
    bool shown = true;
    switch (item.result)
    {
    case ResultLeftOnly:
    case ResultLeftFolderOnly:
        shown = leftOnly;
        break;
    case ResultRightOnly:
    case ResultRightFolderOnly:
        shown = rightOnly;
        break;
    case ResultDifferent:
        shown = different;
        break;
    case ResultIdentical:
        shown = identical;
        break;
    case ResultBinaryIdentical:
        shown = identical && binary;
        break;
    case ResultBinaryDifferent:
        shown = different && binary;
        break;
    default:
        break; // errors and unknown codes always get a row
    }
    if (!shown)
        return nullptr;
    const bool right = item.result == ResultRightOnly || item.result == ResultRightFolderOnly;
    const CString& folder = right ? item.rightFolder : item.leftFolder;
    // An item about a root itself has no folder: nothing is left after the root's length.
    const int rootLength = right ? rightRootLength : leftRootLength;
    return AdvanceChars(folder, rootLength < folder.GetLength() ? rootLength : folder.GetLength());
}

CString FormatItemTime(const int64_t* time)
{
    if (!time)
        return "---";
    return COleDateTime(static_cast<time_t>(*time)).Format(0, LANG_USER_DEFAULT);
}

FolderDisplayFlags& FolderCompareState()
{
    static FolderDisplayFlags state;
    return state;
}

void ReadItemTimes(CompareItem& item)
{
    item.leftTime = GetFileModifiedTime(item.leftFolder + "/" + item.name);
    item.rightTime = GetFileModifiedTime(item.rightFolder + "/" + item.name);
}
