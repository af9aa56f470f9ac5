// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPropertyPage, one page of a property sheet or wizard (CPropertySheet): a child
// dialog made from its template the first time the sheet shows it, so OnInitDialog runs only for
// pages the user has seen. The sheet asks the page: OnSetActive when it is shown, OnKillActive
// before it is left (FALSE keeps it), OnApply (default: OnOK) for every page made when OK or
// Apply is pressed, OnQueryCancel and OnReset (default: OnCancel) for Cancel, and the wizard
// steps OnWizardBack/OnWizardNext/OnWizardFinish. No Qt.
#pragma once

#include "ui/CDialog.h"

class CPropertySheet;

// PROPSHEETPAGE flags.
#define PSP_DEFAULT 0x00000000
#define PSP_DLGINDIRECT 0x00000001
#define PSP_USEHICON 0x00000002
#define PSP_USEICONID 0x00000004
#define PSP_USETITLE 0x00000008
#define PSP_RTLREADING 0x00000010
#define PSP_HASHELP 0x00000020
#define PSP_USEREFPARENT 0x00000040
#define PSP_USECALLBACK 0x00000080
#define PSP_HIDEHEADER 0x00000800
#define PSP_USEHEADERTITLE 0x00001000
#define PSP_USEHEADERSUBTITLE 0x00002000

// The page's description as the sheet reads it.
struct PROPSHEETPAGE
{
    DWORD dwSize = sizeof(PROPSHEETPAGE);
    DWORD dwFlags = PSP_DEFAULT;
    LPCTSTR pszTemplate = nullptr;
    LPCTSTR pszTitle = nullptr; // the tab text with PSP_USETITLE
    LPCTSTR pszHeaderTitle = nullptr;
    LPCTSTR pszHeaderSubTitle = nullptr;
    LPARAM lParam = 0;
};

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    // nIDCaption: a string-table id for the tab text; 0 takes the template's CAPTION.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    // A Wizard97 page: string-table ids of the header title and subtitle (0: none); each given
    // text sets PSP_USEHEADERTITLE or PSP_USEHEADERSUBTITLE.
    CPropertyPage(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle = 0);
    // Leaves the sheet it was added to.
    ~CPropertyPage() override;
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    void Construct(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle = 0);

    PROPSHEETPAGE m_psp;

    // Marks the page changed (the sheet's Apply button follows the pages) or unchanged.
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    // After a change that cannot be cancelled: OK reads "Close" and Cancel is disabled.
    void CancelToClose();
    // Sends the message to every other page that has been made; the first non-zero answer.
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
    // The sheet the page belongs to, nullptr before AddPage.
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The tab text: the caption string, PSP_USETITLE's title, or the template's CAPTION.
    CString GetCaption() const;

    // ---- Overridables ----
    // Default: TRUE; from the second time on the controls are filled again (UpdateData(FALSE)).
    virtual BOOL OnSetActive();
    // Default: UpdateData(TRUE); FALSE keeps the page.
    virtual BOOL OnKillActive();
    // Default: nothing (the sheet ends itself).
    void OnOK() override;
    void OnCancel() override;
    // Default: OnOK, TRUE. FALSE stops OK/Apply with this page shown.
    virtual BOOL OnApply();
    // Default: OnCancel.
    virtual void OnReset();
    // Default: TRUE. FALSE keeps the sheet open when Cancel is pressed.
    virtual BOOL OnQueryCancel();
    // Wizard steps: 0 goes to the previous/next page, -1 stays, a template id goes to that page.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // Default: TRUE, the wizard ends with ID_WIZFINISH; FALSE keeps it open.
    virtual BOOL OnWizardFinish();

    // The sheet handles the dialog keys of all its pages.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PrepareTemplate(CResourceScript::Dialog& dialogTemplate) override;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    UINT m_nIDCaption = 0;
    CString m_strTitle;          // PSP_USETITLE text, kept for m_psp.pszTitle
    CString m_strHeaderTitle;    // kept for m_psp.pszHeaderTitle
    CString m_strHeaderSubTitle; // kept for m_psp.pszHeaderSubTitle
    BOOL m_bFirstSetActive = TRUE;
    BOOL m_bModified = FALSE;
};
