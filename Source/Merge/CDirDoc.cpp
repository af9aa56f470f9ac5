// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CDirDoc, the folder compare document, and the display helpers of its
// rows.
#include "Merge/CDirDoc.h"

#include "Merge/CDirFrame.h"
#include "Merge/DiffContext.h"
#include "Merge/coretools.h"

#include "AMainFrameServices.h"
#include "ATarvikAppServices.h"

#include "core/COleDateTime.h"
#include "ui/CView.h"
#include "ui/CWaitCursor.h"

IMPLEMENT_DYNCREATE(CDirDoc, CDocument)

namespace
{
constexpr const char* kTitle = "Directory Comparison Results"; // string 1755
constexpr const char* kResultsFor = "Results for %1 and %2";   // string 1756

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
    return outcome;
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
    if (item.result == ResultRightOnly || item.result == ResultRightFolderOnly)
        return AdvanceChars(item.rightFolder, rightRootLength);
    return AdvanceChars(item.leftFolder, leftRootLength);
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
