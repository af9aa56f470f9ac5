// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDialog — creation from a template, the modal loop, the default handlers of
// WM_INITDIALOG, IDOK and IDCANCEL, and the dialog key interface (see CDialog.h).
#include "ui/CDialog.h"

#include "core/CWinThread.h"
#include "core/Diagnostics.h"
#include "ui/CFont.h"
#include "ui/CWinApp.h"
#include "ui/dialog/DialogState_p.h"
#include "ui/dialog/ModalBox_p.h"
#include "ui/WinMenu.h"
#include "ui/window/UiThread_p.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_MESSAGE(WM_SETFONT, HandleSetFont)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    SetTemplateName(lpszTemplateName);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    SetTemplateName(MAKEINTRESOURCE(nIDTemplate));
    m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

void CDialog::SetTemplateName(LPCTSTR lpszTemplateName)
{
    if (lpszTemplateName && !IS_INTRESOURCE(lpszTemplateName))
    {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName.GetString();
    }
    else
        m_lpszTemplateName = lpszTemplateName;
}

BOOL CDialog::LoadTemplate(CResourceScript::Dialog& dialogTemplate) const
{
    if (m_pIndirect)
    {
        dialogTemplate = *m_pIndirect;
        return TRUE;
    }
    if (!m_lpszTemplateName || !AfxFindDialogResource(m_lpszTemplateName, dialogTemplate))
    {
        if (IS_INTRESOURCE(m_lpszTemplateName))
            TRACE("Dialog template %u not found\n",
                  static_cast<UINT>(reinterpret_cast<ULONG_PTR>(m_lpszTemplateName)));
        else
            TRACE("Dialog template %s not found\n", m_lpszTemplateName);
        return FALSE;
    }
    return TRUE;
}

// ---- Creation ------------------------------------------------------------------------------------------
BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    SetTemplateName(lpszTemplateName);
    m_pIndirect.reset();
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    CResourceScript::Dialog dialogTemplate;
    if (!LoadTemplate(dialogTemplate))
        return FALSE;
    return CreateDlgIndirect(dialogTemplate, m_pParentWnd);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_nIDHelp == 0)
        m_nIDHelp = nIDTemplate;
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(const CResourceScript::Dialog& dialogTemplate, CWnd* pParentWnd)
{
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(dialogTemplate, m_pParentWnd);
}

BOOL CDialog::InitModalIndirect(const CResourceScript::Dialog& dialogTemplate, CWnd* pParentWnd)
{
    m_pIndirect = std::make_unique<CResourceScript::Dialog>(dialogTemplate);
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    return TRUE;
}

void CDialog::PrepareTemplate(CResourceScript::Dialog&) {}

BOOL CDialog::CreateDlgIndirect(const CResourceScript::Dialog& sourceTemplate, CWnd* pParentWnd)
{
    TARVIK_ON_UI_THREAD(CreateDlgIndirect(sourceTemplate, pParentWnd));
    CResourceScript::Dialog dialogTemplate = sourceTemplate;
    PrepareTemplate(dialogTemplate);
    // A dialog made to sit inside another one has no caption, and the outer dialog's keyboard
    // reaches its controls.
    if (dialogTemplate.dwStyle & DS_CONTROL)
    {
        dialogTemplate.dwStyle &= ~(WS_CAPTION | WS_SYSMENU);
        dialogTemplate.dwExStyle |= WS_EX_CONTROLPARENT;
    }
    if (!AfxRegisterDialogClass())
        return FALSE;
    const HFONT hFont = AfxGetDialogTemplateFont(dialogTemplate);
    SIZE units = {0, 0};
    if (!AfxGetDialogBaseUnits(hFont, &units))
        return FALSE;
    const DWORD dwStyle = dialogTemplate.dwStyle;
    const bool bChild = (dwStyle & WS_CHILD) != 0;
    const HWND hWndParent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    const int cx = tarvik::ui::DialogMulDiv(dialogTemplate.cx, units.cx, 4);
    const int cy = tarvik::ui::DialogMulDiv(dialogTemplate.cy, units.cy, 8);
    POINT pos = {tarvik::ui::DialogMulDiv(dialogTemplate.x, units.cx, 4),
                 tarvik::ui::DialogMulDiv(dialogTemplate.y, units.cy, 8)};
    // A popup is placed relative to its owner's client area, as the template's numbers mean.
    if (!bChild && hWndParent && !(dwStyle & DS_ABSALIGN))
        ::ClientToScreen(hWndParent, &pos);
    HMENU hMenu = nullptr;
    if (!bChild && (dialogTemplate.nMenuID || !dialogTemplate.strMenu.IsEmpty()))
        hMenu = ::LoadMenu(nullptr, dialogTemplate.nMenuID ? MAKEINTRESOURCE(dialogTemplate.nMenuID)
                                                           : dialogTemplate.strMenu.GetString());
    const CString className =
        dialogTemplate.strClass.IsEmpty() ? CString(WC_DIALOG) : dialogTemplate.strClass;
    if (!CreateEx(dialogTemplate.dwExStyle, className, dialogTemplate.strCaption, dwStyle & ~WS_VISIBLE,
                  pos.x, pos.y, cx, cy, hWndParent, bChild ? nullptr : hMenu))
        return FALSE;

    // The template gives the client size; a child dialog's border is outside it.
    CRect client;
    GetClientRect(&client);
    if (client.Width() != cx || client.Height() != cy)
    {
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, window.Width() + cx - client.Width(),
                     window.Height() + cy - client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    AfxSetDialogFont(m_hWnd, hFont);
    tarvik::ui::DialogState& state = tarvik::ui::DialogStateOf(m_hWnd);
    for (const CResourceScript::DialogControl& control : dialogTemplate.controls)
    {
        if (state.defId == 0 && control.strClass.CompareNoCase("Button") == 0 &&
            (control.dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            state.defId = control.nID;
    }
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    if (!AfxCreateDlgItems(m_hWnd, dialogTemplate, hFont))
    {
        DestroyWindow();
        return FALSE;
    }
    if (!bChild && (dwStyle & (DS_CENTER | DS_CENTERMOUSE)))
        CenterWindow();

    const HWND hWnd = m_hWnd;
    const HWND hFirst = ::GetNextDlgTabItem(hWnd, nullptr, FALSE);
    const LRESULT bSetFocus = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(hFirst), 0);
    if (!::IsWindow(hWnd))
        return FALSE;
    if (bSetFocus && hFirst && ::IsWindow(hFirst))
        tarvik::ui::DialogSetFocus(hWnd, hFirst);
    if ((dwStyle & WS_VISIBLE) && !(m_nFlags & WF_CONTINUEMODAL))
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

// ---- Modal ----------------------------------------------------------------------------------------------
INT_PTR CDialog::DoModal()
{
    TARVIK_ON_UI_THREAD(DoModal());
    CResourceScript::Dialog dialogTemplate;
    if (!LoadTemplate(dialogTemplate))
        return -1;
    // The owner: the top-level window of the parent, else the main window; a hidden one gives
    // way to a shown window for the box to go over.
    tarvik::ui::ModalOwnership ownership(m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr);
    const HWND hWndOwner = ownership.Over();

    dialogTemplate.dwStyle = (dialogTemplate.dwStyle & ~WS_CHILD) | WS_POPUP;
    m_nDialogResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    INT_PTR nResult = -1;
    if (CreateDlgIndirect(dialogTemplate, CWnd::FromHandle(hWndOwner)))
    {
        if (m_nFlags & WF_CONTINUEMODAL)
        {
            ShowWindow(SW_SHOWNORMAL);
            const DWORD dwFlags = (dialogTemplate.dwStyle & DS_NOIDLEMSG) ? MLF_NOIDLEMSG : 0;
            nResult = RunModalLoop(dwFlags);
        }
        else
            nResult = m_nDialogResult; // ended while it was made
    }
    m_nFlags &= ~WF_CONTINUEMODAL;
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    ownership.End(m_hWnd);
    if (m_hWnd)
        DestroyWindow();
    return nResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nDialogResult = nResult;
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
    else if (m_nFlags & WF_CONTINUEMODAL)
        EndModalLoop(nResult);
}

// ---- Controls and focus ---------------------------------------------------------------------------------
void CDialog::NextDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl && pWndCtrl->m_hWnd)
        ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), 1);
}

void CDialog::SetDefID(UINT nID)
{
    ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}

// ---- Handlers ------------------------------------------------------------------------------------------
BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_hWnd)
        return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    Default();
    return OnInitDialog();
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM)
{
    OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    return Default();
}

BOOL CDialog::OnInitDialog()
{
    if (!UpdateData(FALSE))
        TRACE("UpdateData failed while the dialog was initialised\n");
    return TRUE;
}

void CDialog::OnSetFont(CFont*) {}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return; // the data exchange showed why and put the focus on the control
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
