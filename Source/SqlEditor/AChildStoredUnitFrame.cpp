// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AChildStoredUnitFrame, the stored-unit editors' frame (see its header).
#include "SqlEditor/AChildStoredUnitFrame.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "ui/CBitmap.h"
#include "ui/CCreateContext.h"

// Splits a child frame into the editor view and an outline bar, and adds a docked toolbar of its
// own. OnCreateClient builds splitter, view, bar and tree in that order because later windows take
// earlier ones as their parent. The width rule in EditorColumnWidth is applied once at the end of
// creation and again on size messages once the splitter exists.
IMPLEMENT_DYNCREATE(AChildStoredUnitFrame, AChildFrm)

BEGIN_MESSAGE_MAP(AChildStoredUnitFrame, AChildFrm)
ON_WM_SIZE()
ON_COMMAND(ID_EDIT_PASTE, OnPaste)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kContentFolderString = 1202;   // "Stored unit content"
constexpr UINT kUtilitiesFolderString = 1203; // "Utilities"
constexpr UINT kFormatterItemString = 1204;   // "PL/SQL Formater"
constexpr DWORD kBarFlags = OBF_DRAG_ITEMS | OBF_ANIMATE_FOLDERS;

} // namespace

// A width of 150 gives 112 (112.5 cut down) and 800 gives 640, which leaves 160 for the bar.
int AChildStoredUnitFrame::EditorColumnWidth(int nWidth)
{
    return nWidth <= 170 ? static_cast<int>(nWidth * 0.75) : nWidth - 160;
}

BOOL AChildStoredUnitFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    // Size messages can arrive before the splitter has a window; OnSize leaves the columns alone
    // until this is set.
    m_bSplitterReady = 1;
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr ||
        !m_wndSplitter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(0, 0), pContext))
        return FALSE;

    // The bar is no view, so it is created directly with the id of pane (0, 1); the splitter finds
    // its panes by that id.
    m_wndOutBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), &m_wndSplitter,
                       static_cast<UINT>(m_wndSplitter.IdFromRowCol(0, 1)), kBarFlags);
    m_wndOutBar.SetOwner(this);

    // Missing bitmaps leave the lists empty: the bar and the tree then show no images.
    m_imaLarge.Create(30038, 32, 0, RGB(128, 128, 128));
    m_imaSmall.Create(16, 16, ILC_COLOR24 | ILC_MASK, 10, 1);
    CBitmap bitmap;
    if (bitmap.LoadBitmap(30039))
        m_imaSmall.Add(&bitmap, RGB(255, 255, 255));
    m_wndOutBar.SetImageList(&m_imaLarge, 2);
    m_wndOutBar.SetImageList(&m_imaSmall, 1);

    m_wndTree.Create(WS_CHILD | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                     CRect(0, 0, 0, 0), &m_wndOutBar, kOutlineTreeId);
    m_wndTree.SetImageList(&m_imaSmall, TVSIL_NORMAL);

    m_wndOutBar.SetFolderAnimationDelay(20);
    m_wndOutBar.SetAnimationInterval(200);
    m_wndOutBar.AddFolderWindow(AfxLoadText(kContentFolderString), &m_wndTree, 0);
    m_wndOutBar.AddFolder(AfxLoadText(kUtilitiesFolderString), 1);
    // The first argument is the folder index: 1 is the utilities folder, since the content folder
    // was added first as 0.
    m_wndOutBar.InsertItem(1, 0, AfxLoadText(kFormatterItemString), 0, 0);
    m_wndOutBar.SelectFolder(0);

    ApplyColumnRule();
    CreateFrameToolBar();
    return TRUE;
}

void AChildStoredUnitFrame::CreateFrameToolBar()
{
    // A missing toolbar does not fail the frame: OnCreateClient still returns TRUE, and a
    // half-made bar is destroyed so that GetFrameToolBar has no window.
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
                             AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(kToolBarResource))
    {
        TRACE("Failed to create toolbar\n");
        if (m_wndToolBar.GetSafeHwnd() != nullptr)
            m_wndToolBar.DestroyWindow();
        return;
    }
    m_wndToolBar.LoadButtonImages(kToolBarBitmap);
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // DockControlBar needs docking enabled on both the bar and the frame beforehand.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
}

void AChildStoredUnitFrame::ApplyColumnRule()
{
    CRect client;
    GetClientRect(&client);
    // SetColumnInfo only stores the ideal width; RecalcLayout moves the panes.
    m_wndSplitter.SetColumnInfo(0, EditorColumnWidth(client.Width()), 0);
    m_wndSplitter.RecalcLayout();
}

void AChildStoredUnitFrame::OnSize(UINT nType, int cx, int cy)
{
    AChildFrm::OnSize(nType, cx, cy);
    if (m_bSplitterReady)
        ApplyColumnRule();
}

void AChildStoredUnitFrame::OnPaste() {}
