// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: WizardDlg, the step wizard (see WizardDlg.h).
#include "Wizard/WizardDlg.h"

#include "core/Diagnostics.h"

#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/DialogDataExchange.h"

#include <algorithm>

// Runs a set of child dialogs as the steps of one modal window. AddPage fills three parallel
// lists, which OnInitDialog walks by index to create and size the page windows. SetActivePage is
// the one place that changes the current index; OnOK and OnBack go through it and keep the buttons
// in step. Both ways out destroy the page windows before the base class ends the dialog.
BEGIN_MESSAGE_MAP(WizardDlg, ADialog)
ON_BN_CLICKED(WizardDlg::kBackId, OnBack)
END_MESSAGE_MAP()

WizardDlg::WizardDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    m_strEnd.LoadString(kEndString);
    m_strBack.LoadString(kBackString);
    m_strNext.LoadString(kNextString);
    m_strCancel.LoadString(kCancelString);
    SetHelpContextId(kHelpId);
}

void WizardDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPictureId, m_picture);
    DDX_Control(pDX, kPageFrameId, m_pageFrame);
    DDX_Control(pDX, kCaptionBarId, m_captionBar);
}

const DWORD* WizardDlg::GetHelpIDs()
{
    // Pairs of a control id and its help id, closed by a pair of zeros. The array is static
    // because the caller receives a bare pointer to it.
    static const DWORD kHelpIds[] = {kCaptionBarId, 1512, kBackId, 1513, IDOK, 1514, IDCANCEL, 1515, 0, 0};
    return kHelpIds;
}

WizardDlg::~WizardDlg() = default;

void WizardDlg::SetTitle(const CString* pTitle)
{
    if (pTitle)
        m_strTitle = *pTitle;
}

void WizardDlg::AddPage(const char* pszCaption, CDialog* pPage, UINT nDialogId)
{
    // A null page is refused before any list grows, so pages, captions and template ids stay the
    // same length and share one index.
    SOFT_ASSERT(pPage, return );
    m_pages.push_back(pPage);
    m_captions.Add(CString(pszCaption ? pszCaption : ""));
    m_dialogIds.push_back(nDialogId);
}

CDialog* WizardDlg::GetPage(int nIndex) const
{
    SOFT_ASSERT(nIndex >= 0 && nIndex < GetPageCount(), return nullptr);
    return m_pages[static_cast<size_t>(nIndex)];
}

BOOL WizardDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    // Anchors are registered before the page loop can enlarge the window, so the buttons and bars
    // take part in that growth.
    for (const UINT nId : {static_cast<UINT>(kBackId), static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
        if (CWnd* pButton = GetDlgItem(nId))
            AddAnchor(pButton->GetSafeHwnd(), CSize(100, 100), CSize(100, 100));
    for (const UINT nId : {static_cast<UINT>(kSeparatorId), static_cast<UINT>(kCaptionBarId)})
        if (CWnd* pBar = GetDlgItem(nId))
            AddAnchor(pBar->GetSafeHwnd(), CSize(0, 0), CSize(100, 0));
    SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(kIconId)), FALSE);
    if (!m_pages.empty())
    {
        CRect area;
        if (CWnd* pFrame = GetDlgItem(kPageFrameId))
        {
            pFrame->GetWindowRect(&area);
            // Child windows are placed in client coordinates, while GetWindowRect gives screen
            // ones.
            ScreenToClient(&area);
        }
        for (size_t i = 0; i < m_pages.size(); ++i)
        {
            CDialog* pPage = m_pages[i];
            // A page whose window cannot be created stays in the lists, which is why the other
            // methods test GetSafeHwnd before they use a page.
            if (!pPage->Create(m_dialogIds[i], this))
                continue;
            CRect page;
            pPage->GetWindowRect(&page);
            // For an area of 400 x 300 and a page of 450 x 280 the growth is 50 and 0: the window
            // becomes 50 wider, the area 450 x 300, and the next page is measured against that.
            const int nGrowX = std::max(0, page.Width() - area.Width());
            const int nGrowY = std::max(0, page.Height() - area.Height());
            if (nGrowX > 0 || nGrowY > 0)
            {
                CRect window;
                GetWindowRect(&window);
                SetWindowPos(nullptr, 0, 0, window.Width() + nGrowX, window.Height() + nGrowY,
                             SWP_NOMOVE | SWP_NOZORDER);
                area.right += nGrowX;
                area.bottom += nGrowY;
            }
            pPage->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER);
        }
        SetActivePage(0);
    }
    SetWindowText(m_strTitle);
    SetDlgItemText(kBackId, m_strBack);
    SetDlgItemText(IDOK, m_pages.size() < 2 ? m_strEnd : m_strNext);
    SetDlgItemText(IDCANCEL, m_strCancel);
    return TRUE;
}

// The old page is read and validated first, so a refusal returns before the index, the caption or
// the visible page has changed. On the first call the index is -1 and there is nothing to leave. A
// page without a window can still become the current one.
BOOL WizardDlg::SetActivePage(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetPageCount())
        return FALSE;
    if (m_nCurrentPage >= 0)
    {
        CDialog* pCurrent = m_pages[static_cast<size_t>(m_nCurrentPage)];
        if (pCurrent->GetSafeHwnd())
        {
            if (!pCurrent->UpdateData(TRUE))
                return FALSE;
            pCurrent->ShowWindow(SW_HIDE);
        }
    }
    m_nCurrentPage = nIndex;
    CDialog* pPage = m_pages[static_cast<size_t>(nIndex)];
    if (pPage->GetSafeHwnd())
        pPage->ShowWindow(SW_SHOW);
    SetDlgItemText(kCaptionBarId, m_captions[nIndex]);
    if (m_captionBar.GetSafeHwnd())
    {
        m_captionBar.Invalidate();
        m_captionBar.UpdateWindow();
    }
    return TRUE;
}

void WizardDlg::OnOK()
{
    // With three pages nLast is 2, so pages 0 and 1 step on and page 2 finishes. With no pages
    // both values are -1 and the wizard ends at once.
    const int nLast = GetPageCount() - 1;
    if (m_nCurrentPage < nLast)
    {
        // A page that refuses to be left keeps the wizard (and Back) as it was.
        if (!SetActivePage(m_nCurrentPage + 1))
            return;
        if (m_nCurrentPage == nLast)
            SetDlgItemText(IDOK, m_strEnd);
        if (CWnd* pBack = GetDlgItem(kBackId))
            pBack->EnableWindow(TRUE);
        return;
    }
    for (CDialog* pPage : m_pages)
        if (pPage->GetSafeHwnd())
            pPage->UpdateData(TRUE);
    // The values had to be read before this, since UpdateData needs the page windows.
    DestroyPages();
    CDialog::OnOK();
}

void WizardDlg::OnBack()
{
    if (m_nCurrentPage > 0)
    {
        if (m_nCurrentPage == GetPageCount() - 1)
            SetDlgItemText(IDOK, m_strNext);
        SetActivePage(m_nCurrentPage - 1);
    }
    if (m_nCurrentPage <= 0)
        if (CWnd* pBack = GetDlgItem(kBackId))
            pBack->EnableWindow(FALSE);
}

void WizardDlg::OnCancel()
{
    DestroyPages();
    CDialog::OnCancel();
}

// The lists themselves are kept. Pages that have no window are passed over, so a second call finds
// nothing to do.
void WizardDlg::DestroyPages()
{
    for (CDialog* pPage : m_pages)
        if (pPage->GetSafeHwnd())
            pPage->DestroyWindow();
}
