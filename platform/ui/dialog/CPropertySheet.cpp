// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPropertySheet — the sheet window, its tab bar and buttons, pages made when first
// shown, OK/Apply/Cancel and the wizard steps (see CPropertySheet.h).
#include "ui/CPropertySheet.h"
#include "ui/CPropertyPageEx.h"
#include "ui/CPropertySheetEx.h"

#include "core/CWinThread.h"
#include "core/Diagnostics.h"
#include "ui/dialog/CPropertySheet_p.h"
#include "ui/CBitmap.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CWinApp.h"
#include "ui/dialog/DialogState_p.h"
#include "ui/dialog/ModalBox_p.h"
#include "ui/window/WindowWidget_p.h"
#include "ui/window/UiThread_p.h"

#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

namespace
{
constexpr int kMargin = 7;       // pixels around the pages and between the rows
constexpr int kButtonWidth = 75; // the standard button of a sheet
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kHeaderHeight = 58;    // the Wizard97 header band
constexpr int kHeaderTitleLeft = 22; // where the header title starts
constexpr int kHeaderSubTitleLeft = 44;
// WS_VISIBLE is left out on purpose: DoModal shows the sheet only once it is complete, and Create
// adds the flag for its default style.
constexpr DWORD kSheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
} // namespace

// ---- The tab bar ---------------------------------------------------------------------------------------
CPropertySheetTabs::CPropertySheetTabs(CPropertySheet* pSheet, QWidget* pParent)
    : m_pSheet(pSheet), m_pBar(new QTabBar(pParent))
{
    m_pBar->setFocusPolicy(Qt::NoFocus);
    m_pBar->setDrawBase(true);
    m_pBar->setExpanding(false);
    QObject::connect(m_pBar, &QTabBar::currentChanged,
                     [this](int nIndex)
                     {
                         // The bar has already moved to the clicked tab when this runs. If the
                         // page being left or the page being entered refuses, the bar is put back
                         // to the page that is still active.
                         if (nIndex >= 0 && nIndex != m_pSheet->GetActiveIndex() &&
                             !m_pSheet->SetActivePage(nIndex))
                         {
                             // Keeps this correction from emitting currentChanged a second time.
                             const QSignalBlocker blocker(m_pBar);
                             m_pBar->setCurrentIndex(m_pSheet->GetActiveIndex());
                         }
                     });
    m_pBar->show();
}

CPropertySheetTabs::~CPropertySheetTabs()
{
    // The bar may still be about to go with the sheet's widget: it must not call back any more.
    if (m_pBar)
    {
        // The lambda holds a raw this, and deleteLater leaves the bar alive until the event loop
        // gets to it, after this object is gone.
        QObject::disconnect(m_pBar, nullptr, nullptr, nullptr);
        m_pBar->deleteLater();
    }
}

int CPropertySheetTabs::Height() const
{
    return m_pBar->sizeHint().height();
}

void CPropertySheetTabs::Place(int x, int y, int cx, int cy)
{
    // Callers pass client coordinates of the sheet, while Qt places the bar relative to the whole
    // widget, so the client origin is added.
    auto* pWindow = dynamic_cast<tarvik::ui::WindowWidget*>(m_pBar->parentWidget());
    const QPoint origin = pWindow ? pWindow->ClientOrigin() : QPoint();
    m_pBar->setGeometry(origin.x() + x, origin.y() + y, cx, cy);
}

void CPropertySheetTabs::Set(const std::vector<CString>& captions, int nCurrent)
{
    // Removing and adding tabs changes the bar's current index. Without the blocker the handler
    // above would take that for a click and switch pages in the middle of the rebuild.
    const QSignalBlocker blocker(m_pBar);
    while (m_pBar->count() > 0)
        m_pBar->removeTab(0);
    for (const CString& caption : captions)
        m_pBar->addTab(QString::fromUtf8(caption.GetString()));
    m_pBar->setCurrentIndex(nCurrent);
}

// ---- Construction and pages ----------------------------------------------------------------------------
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
ON_WM_DESTROY()
ON_WM_PAINT()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                               HPALETTE hpalWatermark, HBITMAP hbmHeader)
{
    Construct(pszCaption, pParentWnd, iSelectPage, hbmWatermark, hpalWatermark, hbmHeader);
}

CPropertySheet::~CPropertySheet()
{
    // The window goes while the object is still a CPropertySheet, so OnDestroy of this class is
    // still reached through the message map.
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
    // Pages may outlive the sheet; clearing their back pointers keeps ~CPropertyPage from calling
    // ForgetPage on a dead sheet.
    for (CPropertyPage* pPage : m_pages)
        pPage->m_pSheet = nullptr;
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CString caption;
    caption.LoadString(nIDCaption);
    Construct(caption.GetString(), pParentWnd, iSelectPage);
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    m_strCaption = pszCaption ? pszCaption : "";
    // pszCaption points into m_strCaption, so each assignment to the string must be followed by
    // this line, as in SetTitle.
    m_psh.pszCaption = m_strCaption.GetString();
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                               HPALETTE /*hpalWatermark*/, HBITMAP hbmHeader)
{
    Construct(pszCaption, pParentWnd, iSelectPage);
    m_psh.hbmWatermark = hbmWatermark;
    m_psh.hbmHeader = hbmHeader;
    if (hbmWatermark)
        m_psh.dwFlags |= PSH_WATERMARK;
    if (hbmHeader)
        m_psh.dwFlags |= PSH_HEADER;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (!pPage)
        return;
    // The sheet stores only the pointer and never deletes the page. On an open sheet the new page
    // gets a tab at once, but its window is made when it is first activated, in the page area
    // already measured by CreateSheet.
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    m_psh.nPages = static_cast<UINT>(m_pages.size());
    if (m_hWnd)
        PageChanged();
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    // A neighbour takes over before the active page goes: the next page, or the previous one when
    // the last is removed. With pages 0, 1, 2 and page 1 active, page 2 is activated first; after
    // the erase it sits at index 1, and the decrement below makes m_nActive follow it.
    if (m_hWnd && nPage == m_nActive && GetPageCount() > 1)
        SetActivePage(nPage + 1 < GetPageCount() ? nPage + 1 : nPage - 1);
    CPropertyPage* pPage = m_pages[static_cast<size_t>(nPage)];
    if (pPage->m_hWnd)
        pPage->DestroyWindow();
    pPage->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
    m_psh.nPages = static_cast<UINT>(m_pages.size());
    // The second test covers removal of the sole page of an open sheet: index 0 is then not below
    // the count 0, and m_nActive becomes -1.
    if (m_nActive > nPage || m_nActive >= GetPageCount())
        --m_nActive;
    if (m_hWnd)
        PageChanged();
}

void CPropertySheet::ForgetPage(CPropertyPage* pPage)
{
    // Called from the page's destructor, so it only drops the pointer and repairs the indexes. It
    // makes no call on the page, whose derived part no longer exists, and activates no other page.
    const int nPage = GetPageIndex(pPage);
    if (nPage < 0)
        return;
    m_pages.erase(m_pages.begin() + nPage);
    m_psh.nPages = static_cast<UINT>(m_pages.size());
    if (m_nActive == nPage)
        m_nActive = -1;
    else if (m_nActive > nPage)
        --m_nActive;
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage)
{
    auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const
{
    // Before the window exists the start page stands in for the active one. It is not
    // range-checked here; GetPage answers null for an index outside the list.
    return m_hWnd ? m_nActive : static_cast<int>(m_psh.nStartPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    TARVIK_ON_UI_THREAD(SetActivePage(nPage));
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    // Without a window the choice is only remembered for CreateSheet, and no page hook is called.
    if (!m_hWnd)
    {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    if (nPage == m_nActive)
        return TRUE;
    // The old page is asked first, and the new window is made before the old one is hidden. A
    // refusal or a failed creation therefore returns with the old page still visible and m_nActive
    // unchanged.
    CPropertyPage* pOld = GetPage(m_nActive);
    if (pOld && !pOld->OnKillActive())
        return FALSE;
    CPropertyPage* pNew = m_pages[static_cast<size_t>(nPage)];
    if (!pNew->m_hWnd && !CreatePage(nPage))
        return FALSE;
    const int nOld = m_nActive;
    if (pOld && pOld->m_hWnd)
        pOld->ShowWindow(SW_HIDE);
    // Set before OnSetActive, so that a page which asks the sheet for its active page or index
    // from that hook gets itself.
    m_nActive = nPage;
    pNew->ShowWindow(SW_SHOW);
    if (!pNew->OnSetActive())
    {
        // The new page declined: hide it again, restore the old index and window, and let
        // PageChanged bring the tabs back in step.
        pNew->ShowWindow(SW_HIDE);
        m_nActive = nOld;
        if (pOld && pOld->m_hWnd)
            pOld->ShowWindow(SW_SHOW);
        PageChanged();
        return FALSE;
    }
    PageChanged();
    // Focus moves last, to the first tab stop of the page that has now been accepted.
    if (const HWND hFirst = ::GetNextDlgTabItem(pNew->m_hWnd, nullptr, FALSE))
        tarvik::ui::DialogSetFocus(m_hWnd, hFirst);
    return TRUE;
}

BOOL CPropertySheet::CreatePage(int nPage)
{
    // Indexes without a check; SetActivePage has validated nPage before calling.
    CPropertyPage* pPage = m_pages[static_cast<size_t>(nPage)];
    CResourceScript::Dialog dialogTemplate;
    if (!pPage->LoadTemplate(dialogTemplate) || !pPage->CreateDlgIndirect(dialogTemplate, this))
        return FALSE;
    // Pages come first in the sibling order, so the keyboard reaches their controls before the
    // sheet's buttons.
    const CRect rect = GetPageRect(nPage);
    pPage->SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    return TRUE;
}

// ---- The sheet window ----------------------------------------------------------------------------------
CString CPropertySheet::Caption() const
{
    return (m_psh.dwFlags & PSH_PROPTITLE) ? CString("Properties for ") + m_strCaption : m_strCaption;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText ? lpszText : "";
    m_psh.pszCaption = m_strCaption.GetString();
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd)
        SetWindowText(Caption());
}

BOOL CPropertySheet::CreateSheet(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    TARVIK_ON_UI_THREAD(CreateSheet(pParentWnd, dwStyle, dwExStyle));
    // A sheet without pages cannot be created, since its size and font come from the page
    // templates.
    if (m_pages.empty() || !AfxRegisterDialogClass())
        return FALSE;
    // The page area: as large as the largest page, in each page's own dialog units.
    int cxPage = 0, cyPage = 0;
    HFONT hFont = nullptr;
    for (CPropertyPage* pPage : m_pages)
    {
        CResourceScript::Dialog dialogTemplate;
        if (!pPage->LoadTemplate(dialogTemplate))
            return FALSE;
        const HFONT hPageFont = AfxGetDialogTemplateFont(dialogTemplate);
        // The sheet and its buttons use the first font found among the pages, while each page is
        // still measured in its own.
        hFont = hFont ? hFont : hPageFont;
        SIZE units = {0, 0};
        AfxGetDialogBaseUnits(hPageFont, &units);
        // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of
        // the base height. With base units of 6 by 13, a template of 200 by 120 needs 300 by 195
        // pixels.
        cxPage = std::max(cxPage, tarvik::ui::DialogMulDiv(dialogTemplate.cx, units.cx, 4));
        cyPage = std::max(cyPage, tarvik::ui::DialogMulDiv(dialogTemplate.cy, units.cy, 8));
    }
    const HWND hWndParent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    // Created hidden with a provisional size; the final size needs the tab height and the frame,
    // which are known only once the window exists. WS_VISIBLE in dwStyle is honoured at the end.
    if (!CreateEx(dwExStyle | WS_EX_CONTROLPARENT, WC_DIALOG, Caption(), dwStyle & ~WS_VISIBLE, CW_USEDEFAULT,
                  CW_USEDEFAULT, cxPage + 2 * kMargin, cyPage, hWndParent, nullptr))
        return FALSE;
    AfxSetDialogFont(m_hWnd, hFont);
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);

    // nTop is the top of the page area: below the header band in Wizard97, below the tab row in a
    // tabbed sheet, or just one margin down in a plain wizard.
    int nTop = IsWizard97() ? kHeaderHeight + kMargin : kMargin;
    if (!IsWizard())
    {
        tarvik::ui::WindowWidget* pWindow = tarvik::ui::WindowWidget::FromHandle(m_hWnd);
        m_pTabs = std::make_unique<CPropertySheetTabs>(this, pWindow);
        std::vector<CString> captions;
        for (CPropertyPage* pPage : m_pages)
            captions.push_back(pPage->GetCaption());
        // The bar's height is a size hint that depends on its tabs, so they must be set before
        // Height is called.
        m_pTabs->Set(captions, -1); // measured with its tabs
        const int nTabHeight = m_pTabs->Height();
        m_pTabs->Place(kMargin, kMargin, cxPage, nTabHeight);
        nTop += nTabHeight;
    }
    m_rectPage = CRect(kMargin, nTop, kMargin + cxPage, nTop + cyPage);
    // With tabs 24 pixels high and pages 195 high, the page area runs from 31 to 226, the buttons
    // start at 233, and the client area ends at 263.
    const int nButtonsTop = m_rectPage.bottom + kMargin;
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // Window size minus client size gives the frame, which is added to the wanted client size.
    SetWindowPos(nullptr, 0, 0, window.Width() - client.Width() + cxPage + 2 * kMargin,
                 window.Height() - client.Height() + nButtonsTop + kButtonHeight + kMargin,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Comes after the resize, because the buttons are aligned to the right edge of the final
    // client area.
    CreateButtons(hFont, nButtonsTop);
    if (hWndParent)
        CenterWindow();

    // No page is active yet, so the first SetActivePage neither returns early nor asks an old page
    // to leave.
    m_nActive = -1;
    // A start index past the end is cut to the last page: 5 with three pages gives 2. If that page
    // cannot be activated, page 0 is tried before creation is given up.
    const int nStart = std::min(static_cast<int>(m_psh.nStartPage), GetPageCount() - 1);
    if (!SetActivePage(nStart) && !SetActivePage(0))
    {
        DestroyWindow();
        return FALSE;
    }
    // Applies the mask stored so far, including one set before the window existed or by the start
    // page while it was activated.
    if (IsWizard())
        SetWizardButtons(m_dwWizButtons);
    PageChanged();
    // Called directly once pages and buttons exist, so an override can reach them. Its result is
    // not used.
    OnInitDialog();
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNORMAL);
    // OnInitDialog may have destroyed the sheet, so the handle is tested again.
    return ::IsWindow(m_hWnd);
}

void CPropertySheet::CreateButtons(HFONT hFont, int nTop)
{
    struct Button
    {
        int nID;
        const char* pszText;
        bool bWanted;
    };
    const bool bWizard = IsWizard();
    const bool bHelp = (m_psh.dwFlags & PSH_HASHELP) != 0;
    const std::vector<Button> buttons =
        bWizard
            ? std::vector<Button>{{ID_WIZBACK, "< &Back", true},
                                  {ID_WIZNEXT, "&Next >", true},
                                  {ID_WIZFINISH,
                                   m_strFinishText.IsEmpty() ? "Finish" : m_strFinishText.GetString(), true},
                                  {IDCANCEL, "Cancel", true},
                                  {IDHELP, "&Help", bHelp}}
            : std::vector<Button>{{IDOK, "OK", true},
                                  {IDCANCEL, "Cancel", true},
                                  {ID_APPLY_NOW, "&Apply", !(m_psh.dwFlags & PSH_NOAPPLYNOW)},
                                  {IDHELP, "&Help", bHelp}};
    std::vector<Button> shown;
    for (const Button& button : buttons)
    {
        if (button.bWanted)
            shown.push_back(button);
    }
    // Right-aligned in a row; in a wizard Next and Finish share a place.
    CRect client;
    GetClientRect(&client);
    // Three buttons take 3 * 75 + 2 * 6 = 237 pixels, ending one margin from the right edge. A
    // wizard without Help has four buttons but also three slots, since Next and Finish overlap.
    const int nSlots = static_cast<int>(shown.size()) - (bWizard ? 1 : 0);
    int x = client.right - kMargin - nSlots * kButtonWidth - (nSlots - 1) * kButtonGap;
    for (const Button& button : shown)
    {
        const bool bDefault = button.nID == (bWizard ? ID_WIZNEXT : IDOK);
        // Apply starts disabled; PageChanged enables it once a created page reports a
        // modification.
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                              (bDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                              (button.nID == ID_APPLY_NOW ? WS_DISABLED : 0);
        const HWND hButton = ::CreateWindowEx(
            0, "Button", button.pszText, dwStyle, x, nTop, kButtonWidth, kButtonHeight, m_hWnd,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(button.nID)), nullptr, nullptr);
        if (hButton)
            ::SendMessage(hButton, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
        // x stays put after Next, so Finish, the following entry, lands on the same spot.
        // SetWizardButtons then decides which of them is visible.
        if (button.nID != ID_WIZNEXT)
            x += kButtonWidth + kButtonGap;
    }
    tarvik::ui::DialogStateOf(m_hWnd).defId = bWizard ? ID_WIZNEXT : IDOK;
}

BOOL CPropertySheet::OnInitDialog()
{
    return TRUE;
}

void CPropertySheet::OnDestroy()
{
    // Back to the state before creation: no active page and no tab object. The pages stay in the
    // list.
    m_nActive = -1;
    m_pTabs.reset();
    Default();
}

void CPropertySheet::PageChanged()
{
    // Brings header, tabs and Apply button into line with the page list, so it follows each change
    // of pages, active index or modified flags. Before creation there is nothing to update.
    if (!m_hWnd)
        return;
    // The header band shows the active page's titles, so it must be repainted when the page
    // changes.
    if (IsWizard97())
        Invalidate(TRUE);
    if (m_pTabs)
    {
        std::vector<CString> captions;
        for (CPropertyPage* pPage : m_pages)
            captions.push_back(pPage->GetCaption());
        m_pTabs->Set(captions, m_nActive);
    }
    bool bModified = false;
    // Pages never shown are left out, just as ApplyPages skips them.
    for (CPropertyPage* pPage : m_pages)
        bModified = bModified || (pPage->m_hWnd && pPage->IsModified());
    if (CWnd* pApply = GetDlgItem(ID_APPLY_NOW))
        pApply->EnableWindow(bModified);
}

void CPropertySheet::ShowButton(int nID, bool bShow, bool bEnable)
{
    if (CWnd* pButton = GetDlgItem(nID))
    {
        pButton->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        pButton->EnableWindow(bEnable);
    }
}

// ---- Wizard97 look -------------------------------------------------------------------------------------
int CPropertySheet::GetHeaderHeight() const
{
    return IsWizard97() ? kHeaderHeight : 0;
}

int CPropertySheet::WatermarkWidth() const
{
    // Zero unless the flag is set, a bitmap is given and GetObject can read it; GetPageRect then
    // leaves only the margin on the left.
    BITMAP bm{};
    if (!(m_psh.dwFlags & PSH_WATERMARK) || !m_psh.hbmWatermark ||
        !::GetObject(m_psh.hbmWatermark, sizeof(bm), &bm))
        return 0;
    return bm.bmWidth;
}

CRect CPropertySheet::GetPageRect(int nPage) const
{
    const CPropertyPage* pPage = GetPage(nPage);
    if (!m_hWnd || !pPage)
        return CRect();
    if (!IsWizard97() || !(pPage->m_psp.dwFlags & PSP_HIDEHEADER))
        return m_rectPage;
    // The exterior pages: the whole height above the buttons, right of the watermark.
    CRect client;
    GetClientRect(&client);
    // A watermark 164 pixels wide puts the page at 171. The right edge is never placed left of
    // nLeft, so a narrow sheet gives an empty width, not a negative one.
    const int nLeft = std::max(WatermarkWidth() + kMargin, static_cast<int>(m_rectPage.left));
    return CRect(nLeft, 0, std::max(nLeft, static_cast<int>(client.right) - kMargin), m_rectPage.bottom);
}

void CPropertySheet::OnPaint()
{
    CPaintDC dc(this);
    if (IsWizard97())
        DrawWizard97(&dc);
}

void CPropertySheet::DrawWizard97(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    const CPropertyPage* pPage = GetActivePage();
    const bool bHideHeader = pPage && (pPage->m_psp.dwFlags & PSP_HIDEHEADER);
    const COLORREF white = ::GetSysColor(COLOR_WINDOW);
    // The line over the buttons.
    const int nLine = m_rectPage.bottom + kMargin / 2;
    auto drawBitmap = [&](HBITMAP hBitmap, int x, int y)
    {
        BITMAP bm{};
        if (!hBitmap || !::GetObject(hBitmap, sizeof(bm), &bm))
            return;
        CDC memDC;
        if (!memDC.CreateCompatibleDC(pDC))
            return;
        CBitmap* pOld = memDC.SelectObject(CBitmap::FromHandle(hBitmap));
        // The height is cut at the line, so a tall watermark does not run behind the buttons.
        pDC->BitBlt(x, y, bm.bmWidth, std::min(static_cast<int>(bm.bmHeight), nLine - y), &memDC, 0, 0,
                    SRCCOPY);
        memDC.SelectObject(pOld);
    };
    if (bHideHeader)
    {
        pDC->FillSolidRect(0, 0, client.Width(), nLine, white);
        if (m_psh.dwFlags & PSH_WATERMARK)
            drawBitmap(m_psh.hbmWatermark, 0, 0);
    }
    else
    {
        pDC->FillSolidRect(0, 0, client.Width(), kHeaderHeight, white);
        if (m_psh.dwFlags & PSH_HEADER)
        {
            BITMAP bm{};
            if (m_psh.hbmHeader && ::GetObject(m_psh.hbmHeader, sizeof(bm), &bm))
                drawBitmap(m_psh.hbmHeader, client.right - kMargin - bm.bmWidth,
                           std::max(0, (kHeaderHeight - bm.bmHeight) / 2));
        }
        CFont* pFont = GetFont();
        LOGFONT lf{};
        if (pFont)
            pFont->GetLogFont(&lf);
        CFont bold;
        lf.lfWeight = FW_BOLD;
        // The title uses a bold variant of the sheet's own font, and the subtitle goes back to the
        // plain one.
        bold.CreateFontIndirect(&lf);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF crOld = pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        CFont* pOldFont = pDC->SelectObject(&bold);
        if (pPage && (pPage->m_psp.dwFlags & PSP_USEHEADERTITLE) && pPage->m_psp.pszHeaderTitle)
            pDC->TextOut(kHeaderTitleLeft, 10, pPage->m_psp.pszHeaderTitle);
        if (pFont)
            pDC->SelectObject(pFont);
        if (pPage && (pPage->m_psp.dwFlags & PSP_USEHEADERSUBTITLE) && pPage->m_psp.pszHeaderSubTitle)
            pDC->TextOut(kHeaderSubTitleLeft, 28, pPage->m_psp.pszHeaderSubTitle);
        // The original font, colour and mode are restored before the local bold font is destroyed,
        // because a GDI font must not be deleted while selected into a device context.
        pDC->SelectObject(pOldFont);
        pDC->SetTextColor(crOld);
        pDC->SetBkMode(nOldMode);
        pDC->FillSolidRect(0, kHeaderHeight - 2, client.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
        pDC->FillSolidRect(0, kHeaderHeight - 1, client.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    pDC->FillSolidRect(0, nLine, client.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
    pDC->FillSolidRect(0, nLine + 1, client.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

// ---- Wizards -------------------------------------------------------------------------------------------
void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    // Stored even without a window, since CreateSheet applies it later.
    m_dwWizButtons = dwFlags;
    if (!m_hWnd || !IsWizard())
        return;
    // PSWIZB_FINISH and PSWIZB_DISABLEDFINISH both put Finish in the place of Next, but only the
    // first enables it. For BACK | NEXT, Next is shown and enabled, and Finish stays hidden unless
    // PSH_WIZARDHASFINISH is set.
    const bool bFinish = (dwFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    ShowButton(ID_WIZBACK, true, (dwFlags & PSWIZB_BACK) != 0);
    ShowButton(ID_WIZNEXT, !bFinish, !bFinish && (dwFlags & PSWIZB_NEXT));
    ShowButton(ID_WIZFINISH, bFinish || (m_psh.dwFlags & PSH_WIZARDHASFINISH),
               (dwFlags & PSWIZB_FINISH) || (!bFinish && (m_psh.dwFlags & PSH_WIZARDHASFINISH)));
    ::SendMessage(m_hWnd, DM_SETDEFID, bFinish ? ID_WIZFINISH : ID_WIZNEXT, 0);
}

void CPropertySheet::SetFinishText(LPCTSTR lpszText)
{
    // Without a window the text is only kept, and CreateButtons uses it as the label.
    m_strFinishText = lpszText ? lpszText : "";
    if (!m_hWnd)
        return;
    SetDlgItemText(ID_WIZFINISH, m_strFinishText);
    // Finish becomes enabled and replaces Next, while the Back bit keeps its value.
    m_dwWizButtons = (m_dwWizButtons & ~PSWIZB_DISABLEDFINISH) | PSWIZB_FINISH;
    SetWizardButtons(m_dwWizButtons);
}

void CPropertySheet::WizardStep(bool bNext)
{
    CPropertyPage* pPage = GetActivePage();
    if (!pPage)
        return;
    const LRESULT nAnswer = bNext ? pPage->OnWizardNext() : pPage->OnWizardBack();
    if (nAnswer == -1)
        return;
    // A step past either end gives an index out of range, and the final test then leaves the
    // wizard where it is.
    int nTarget = m_nActive + (bNext ? 1 : -1);
    if (nAnswer != 0)
    {
        // The answer is a template ID, matched against the names the pages were built with. An ID
        // found on no page leaves nTarget at -1, so nothing moves.
        nTarget = -1;
        for (int i = 0; i < GetPageCount(); ++i)
        {
            if (m_pages[static_cast<size_t>(i)]->m_lpszTemplateName == MAKEINTRESOURCE(nAnswer))
                nTarget = i;
        }
    }
    if (nTarget >= 0 && nTarget < GetPageCount())
        SetActivePage(nTarget);
}

// ---- Buttons and life ----------------------------------------------------------------------------------
BOOL CPropertySheet::ApplyPages()
{
    // Only the active page needs checking here, because the others passed OnKillActive when they
    // were left.
    CPropertyPage* pActive = GetActivePage();
    if (pActive && !pActive->OnKillActive())
        return FALSE;
    for (int i = 0; i < GetPageCount(); ++i)
    {
        CPropertyPage* pPage = m_pages[static_cast<size_t>(i)];
        if (!pPage->m_hWnd)
            continue; // never shown: nothing to apply
        if (!pPage->OnApply())
        {
            // The refusing page is brought forward. Pages before it have already applied, but the
            // modified flags are cleared only after the whole loop succeeds, so Apply keeps its
            // state and the next attempt asks every created page again.
            SetActivePage(i);
            return FALSE;
        }
    }
    for (CPropertyPage* pPage : m_pages)
        pPage->m_bModified = FALSE;
    PageChanged();
    return TRUE;
}

void CPropertySheet::Cancel()
{
    // The active page alone can veto. After that each created page gets OnReset while its window
    // still exists, and only then is the sheet ended.
    CPropertyPage* pActive = GetActivePage();
    if (pActive && !pActive->OnQueryCancel())
        return;
    for (CPropertyPage* pPage : m_pages)
    {
        if (pPage->m_hWnd)
            pPage->OnReset();
    }
    EndDialog(IDCANCEL);
}

BOOL CPropertySheet::PressButton(int nButton)
{
    TARVIK_ON_UI_THREAD(PressButton(nButton));
    if (!m_hWnd)
        return FALSE;
    // TRUE means the button was recognised, not that its action succeeded: a page that refuses OK
    // or Finish keeps the sheet open and the result is still TRUE.
    switch (nButton)
    {
    case PSBTN_BACK:
        WizardStep(false);
        return TRUE;
    case PSBTN_NEXT:
        WizardStep(true);
        return TRUE;
    case PSBTN_FINISH:
        if (CPropertyPage* pPage = GetActivePage(); pPage && pPage->OnWizardFinish())
            EndDialog(ID_WIZFINISH);
        return TRUE;
    case PSBTN_OK:
        if (ApplyPages())
            EndDialog(IDOK);
        return TRUE;
    case PSBTN_APPLYNOW:
        ApplyPages();
        return TRUE;
    case PSBTN_CANCEL:
        Cancel();
        return TRUE;
    case PSBTN_HELP:
        if (CPropertyPage* pPage = GetActivePage())
            pPage->SendMessage(WM_COMMAND, IDHELP, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Command handlers in the message map of a derived sheet come first; the standard buttons are
    // handled only if none took the command.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    static const struct
    {
        UINT nID;
        int nButton;
    } s_buttons[] = {{IDOK, PSBTN_OK},
                     {IDCANCEL, PSBTN_CANCEL},
                     {ID_APPLY_NOW, PSBTN_APPLYNOW},
                     {IDHELP, PSBTN_HELP},
                     {ID_WIZBACK, PSBTN_BACK},
                     {ID_WIZNEXT, PSBTN_NEXT},
                     {ID_WIZFINISH, PSBTN_FINISH}};
    for (const auto& button : s_buttons)
    {
        if (button.nID == LOWORD(wParam))
            return PressButton(button.nButton);
    }
    return FALSE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_hWnd)
        return FALSE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && ::GetKeyState(VK_CONTROL) < 0 &&
        !IsWizard() && GetPageCount() > 0)
    {
        // Adding the page count keeps the left operand from going negative: from page 0 of 3,
        // Ctrl+Shift+Tab gives (0 - 1 + 3) % 3 = 2, and Ctrl+Tab from page 2 gives 0.
        const int nStep = ::GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
        SetActivePage((m_nActive + nStep + GetPageCount()) % GetPageCount());
        return TRUE;
    }
    return ::IsDialogMessage(m_hWnd, pMsg);
}

void CPropertySheet::EndDialog(int nEndID)
{
    // Kept in the object as well, so DoModal can return it when the sheet is ended before its loop
    // starts.
    m_nResult = nEndID;
    if (m_hWnd)
        ::EndDialog(m_hWnd, nEndID);
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    // The value -1 asks for the default style; another style is used as given, so it must contain
    // WS_VISIBLE for the sheet to appear at once.
    if (dwStyle == static_cast<DWORD>(-1))
        dwStyle = kSheetStyle | WS_VISIBLE;
    m_psh.dwFlags |= PSH_MODELESS;
    return CreateSheet(pParentWnd ? pParentWnd : m_pParentWnd, dwStyle, dwExStyle);
}

INT_PTR CPropertySheet::DoModal()
{
    TARVIK_ON_UI_THREAD(DoModal());
    // The owner: the top-level window of the parent, else the main window; a hidden one gives
    // way to a shown window for the sheet to go over.
    tarvik::ui::ModalOwnership ownership(m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr);
    const HWND hWndOwner = ownership.Over();
    m_psh.dwFlags &= ~PSH_MODELESS;
    m_nResult = -1;
    // Set before creation and tested after it. If the flag has been cleared by then, for example
    // because a page ended the sheet from OnSetActive, the loop is skipped and the stored result
    // is returned.
    m_nFlags |= WF_CONTINUEMODAL;
    // Remains -1 when the sheet cannot be created, which tells that failure from a button ID.
    INT_PTR nResult = -1;
    if (CreateSheet(CWnd::FromHandle(hWndOwner), kSheetStyle, 0))
    {
        if (m_nFlags & WF_CONTINUEMODAL)
        {
            ShowWindow(SW_SHOWNORMAL);
            nResult = RunModalLoop(0);
        }
        else
            nResult = m_nResult;
    }
    m_nFlags &= ~WF_CONTINUEMODAL;
    ownership.End(nullptr);
    // The pages' windows go with the sheet, but the page objects and their data remain for the
    // caller to read.
    if (m_hWnd)
        DestroyWindow();
    return nResult;
}

// Runtime class records for the two Ex classes; naming the base lets IsKindOf accept them as a
// CPropertySheet or CPropertyPage too.
IMPLEMENT_DYNAMIC(CPropertySheetEx, CPropertySheet)
IMPLEMENT_DYNAMIC(CPropertyPageEx, CPropertyPage)
