// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPropertySheet, a dialog of tabbed pages (CPropertyPage) with OK, Cancel, Apply
// (unless PSH_NOAPPLYNOW) and Help (PSH_HASHELP) — or, in wizard mode, Back, Next, Finish and
// Cancel — modal (DoModal) or modeless (Create). Pages are made when first shown; the sheet is as
// large as its largest page template. OK runs OnKillActive on the shown page and OnApply on every
// page made so far, then ends with IDOK; Cancel asks OnQueryCancel and runs OnReset; Apply applies
// without closing and is enabled while a page is modified. The sheet's window is a dialog
// ("#32770"): Tab, Enter, Escape and mnemonics work across the shown page and the buttons, and
// Ctrl+Tab / Ctrl+Shift+Tab change pages.
//
// A Wizard97 sheet (PSH_WIZARD97) draws a white header band above the pages that show a header:
// the page's header title in bold and its subtitle below, the header bitmap (PSH_HEADER) at the
// right, an etched line under the band. A page with PSP_HIDEHEADER (the welcome and the
// completion page) takes the whole height instead, right of the watermark bitmap (PSH_WATERMARK),
// which is drawn at the left on white. The sheet does not own the bitmaps.
//
// The tabs are drawn by a toolkit tab bar for now: GetTabControl returns nullptr until the tab
// control class (CTabCtrl, "SysTabControl32") exists. Stacked tabs are remembered but shown in one
// row. No Qt in this header.
#pragma once

#include "ui/CPropertyPage.h"

#include <memory>
#include <vector>

class CTabCtrl;
class CPropertySheetTabs;

// PROPSHEETHEADER flags.
#define PSH_DEFAULT 0x00000000
#define PSH_PROPTITLE 0x00000001 // the title is "Properties for <caption>"
#define PSH_USEHICON 0x00000002
#define PSH_PROPSHEETPAGE 0x00000008
#define PSH_WIZARDHASFINISH 0x00000010
#define PSH_WIZARD 0x00000020
#define PSH_USEPSTARTPAGE 0x00000040
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_USECALLBACK 0x00000100
#define PSH_HASHELP 0x00000200
#define PSH_MODELESS 0x00000400
#define PSH_WIZARDCONTEXTHELP 0x00001000
#define PSH_WATERMARK 0x00008000
#define PSH_HEADER 0x00080000
#define PSH_WIZARD97 0x01000000

// SetWizardButtons flags.
#define PSWIZB_BACK 0x00000001
#define PSWIZB_NEXT 0x00000002
#define PSWIZB_FINISH 0x00000004
#define PSWIZB_DISABLEDFINISH 0x00000008

// PressButton buttons.
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6

// Button ids of the sheet.
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025

struct PROPSHEETHEADER
{
    DWORD dwSize = sizeof(PROPSHEETHEADER);
    DWORD dwFlags = PSH_DEFAULT;
    HWND hwndParent = nullptr;
    LPCTSTR pszCaption = nullptr;
    UINT nPages = 0;
    UINT nStartPage = 0;
    HBITMAP hbmWatermark = nullptr; // with PSH_WATERMARK
    HBITMAP hbmHeader = nullptr;    // with PSH_HEADER
};

class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    // A Wizard97 sheet's bitmaps: a non-null bitmap sets PSH_WATERMARK or PSH_HEADER. The palette
    // is not used (bitmaps are drawn in true colour).
    CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                   HPALETTE hpalWatermark = nullptr, HBITMAP hbmHeader = nullptr);
    ~CPropertySheet() override;
    void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                   HPALETTE hpalWatermark = nullptr, HBITMAP hbmHeader = nullptr);

    PROPSHEETHEADER m_psh;

    // ---- Pages (the caller owns the page objects) ----
    void AddPage(CPropertyPage* pPage);
    // Removes the page (destroying its window); the shown page cannot go while others remain
    // shown in its place: the next one is shown first.
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage);
    // The shown page (before the sheet exists: the start page).
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Shows a page (making it the first time); FALSE when the shown page refuses to be left or the
    // new page cannot be made or refuses to be shown.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);

    // ---- Look ----
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }
    // nullptr: the tabs are not a tab control yet (see the file comment).
    CTabCtrl* GetTabControl() const { return nullptr; }

    // ---- Wizards ----
    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
    BOOL IsWizard97() const { return (m_psh.dwFlags & PSH_WIZARD97) != 0; }
    // Where the page is shown, in the sheet's client coordinates (see the file comment); empty
    // before the sheet exists.
    CRect GetPageRect(int nPage) const;
    // The height of the Wizard97 header band (0 for other sheets).
    int GetHeaderHeight() const;
    // PSWIZB_ flags: Back and Next enabled; FINISH/DISABLEDFINISH show Finish (enabled or not)
    // in the place of Next.
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCTSTR lpszText);

    // ---- Buttons and life ----
    // Acts as if the button were pressed (PSBTN_); FALSE for an unknown button.
    BOOL PressButton(int nButton);
    // Ends a modal sheet with nEndID (a modeless one is hidden).
    void EndDialog(int nEndID);
    // Runs the sheet modally; IDOK, IDCANCEL or ID_WIZFINISH; -1 when it cannot be made.
    virtual INT_PTR DoModal();
    // Modeless; dwStyle -1 is a visible captioned popup.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1),
                        DWORD dwExStyle = 0);
    // Called once the sheet and its first page are made. Default: TRUE.
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    friend class CPropertySheetTabs;
    BOOL CreateSheet(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle);
    void CreateButtons(HFONT hFont, int nTop);
    BOOL CreatePage(int nPage);
    // A page object going away: out of the list (its window goes with it).
    void ForgetPage(CPropertyPage* pPage);
    BOOL ApplyPages();
    void Cancel();
    void WizardStep(bool bNext);
    void PageChanged();
    void ShowButton(int nID, bool bShow, bool bEnable);
    int WatermarkWidth() const;
    void DrawWizard97(CDC* pDC);
    CString Caption() const;

    std::vector<CPropertyPage*> m_pages;
    std::unique_ptr<CPropertySheetTabs> m_pTabs;
    CWnd* m_pParentWnd = nullptr;
    CString m_strCaption;
    CString m_strFinishText;
    CRect m_rectPage;   // where pages are shown, client coordinates
    int m_nActive = -1; // shown page while the sheet exists
    DWORD m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
    BOOL m_bStacked = FALSE;
    INT_PTR m_nResult = -1;
};
