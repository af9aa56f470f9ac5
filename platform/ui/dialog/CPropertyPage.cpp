// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPropertyPage — the page's template made a child of the sheet, its caption, and the
// default answers to the sheet's questions (see CPropertyPage.h).
#include "ui/CPropertyPage.h"

#include "core/Diagnostics.h"
#include "ui/CPropertySheet.h"

// A page is passive: CPropertySheet creates its window, shows it and calls the hooks below, whose
// defaults accept everything except data that fails UpdateData. A derived page overrides a hook to
// refuse or redirect a step. m_pSheet is null until AddPage sets it, so code that uses it tests it
// first.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
{
    Construct(nIDTemplate, nIDCaption);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    Construct(lpszTemplateName, nIDCaption);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle)
{
    Construct(nIDTemplate, nIDCaption, nIDHeaderTitle, nIDHeaderSubTitle);
}

CPropertyPage::~CPropertyPage()
{
    // Sheets often hold their pages as members, which go before the sheet: the sheet must not
    // reach a page that is gone, and a page must not reach a sheet that is gone.
    if (m_pSheet)
        m_pSheet->ForgetPage(this);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    // The numeric form delegates to the name form; WizardStep later compares this MAKEINTRESOURCE
    // value with a page's answer to find its target.
    Construct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
    m_nIDHelp = nIDTemplate;
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    SetTemplateName(lpszTemplateName);
    // Reads back the member that SetTemplateName has just set, so the two calls must keep this
    // order.
    m_psp.pszTemplate = m_lpszTemplateName;
    m_nIDCaption = nIDCaption;
    if (nIDCaption != 0 && m_strTitle.LoadString(nIDCaption))
    {
        // The structure borrows the buffer of m_strTitle, so changing that string later requires
        // setting pszTitle again.
        m_psp.pszTitle = m_strTitle.GetString();
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle)
{
    Construct(nIDTemplate, nIDCaption);
    if (nIDHeaderTitle != 0 && m_strHeaderTitle.LoadString(nIDHeaderTitle))
    {
        m_psp.pszHeaderTitle = m_strHeaderTitle.GetString();
        m_psp.dwFlags |= PSP_USEHEADERTITLE;
    }
    if (nIDHeaderSubTitle != 0 && m_strHeaderSubTitle.LoadString(nIDHeaderSubTitle))
    {
        m_psp.pszHeaderSubTitle = m_strHeaderSubTitle.GetString();
        m_psp.dwFlags |= PSP_USEHEADERSUBTITLE;
    }
}

CString CPropertyPage::GetCaption() const
{
    // An explicit title wins over the template's caption. If there is neither a title nor a
    // loadable template, the caption is empty.
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle)
        return m_psp.pszTitle;
    CResourceScript::Dialog dialogTemplate;
    return LoadTemplate(dialogTemplate) ? dialogTemplate.strCaption : CString();
}

void CPropertyPage::PrepareTemplate(CResourceScript::Dialog& dialogTemplate)
{
    // A page is a hidden child of the sheet whose controls the sheet's keyboard reaches.
    dialogTemplate.dwStyle &= ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE |
                                WS_DISABLED | DS_MODALFRAME | DS_CENTER);
    dialogTemplate.dwStyle |= WS_CHILD | DS_CONTROL;
    dialogTemplate.dwExStyle |= WS_EX_CONTROLPARENT;
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    m_bModified = bChanged;
    if (m_pSheet)
        m_pSheet->PageChanged();
}

void CPropertyPage::CancelToClose()
{
    if (!m_pSheet || !m_pSheet->m_hWnd || m_pSheet->IsWizard())
        return;
    m_pSheet->SetDlgItemText(IDOK, "Close");
    if (CWnd* pCancel = m_pSheet->GetDlgItem(IDCANCEL))
        pCancel->EnableWindow(FALSE);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    if (!m_pSheet)
        return 0;
    // Pages are asked in sheet order and the first nonzero answer ends the search. The caller
    // itself and pages without a window are skipped.
    for (int i = 0; i < m_pSheet->GetPageCount(); ++i)
    {
        CPropertyPage* pPage = m_pSheet->GetPage(i);
        if (pPage != this && pPage->m_hWnd)
        {
            if (LRESULT lResult = pPage->SendMessage(WM_USER + 108 /* PSM_QUERYSIBLINGS */, wParam, lParam))
                return lResult;
        }
    }
    return 0;
}

BOOL CPropertyPage::OnSetActive()
{
    // On the first activation the window is freshly made, so nothing is reloaded. Later
    // activations copy the members into the controls again, showing changes made while another
    // page was active.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // Returning FALSE stops both SetActivePage and ApplyPages, so the sheet neither leaves this
    // page nor closes through OK.
    if (!UpdateData(TRUE))
    {
        TRACE("The page keeps the focus: its data did not check\n");
        return FALSE;
    }
    return TRUE;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    // WizardStep reads 0 as the neighbouring page, -1 as staying here, and another value as the
    // template ID of the page to go to.
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG*)
{
    // Keys are left to the sheet, whose own PreTranslateMessage runs the dialog navigation over
    // pages and buttons together.
    return FALSE;
}
