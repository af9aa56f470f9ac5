// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the window of the script engine's dialog statement.
#include "Adaptor/CInputDialogWnd.h"

#include "core/WinMessages.h"
#include "ui/CFont.h"
#include "ui/SystemMetrics.h"
#include "ui/WinDialog.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

// Shows the rows of the engine's dialog form as label and edit pairs and carries the user's answer
// back to it. Create builds every row and both buttons once, hidden; Present then fills and shows
// the rows in use and fits the window to them. Buttons, keys and the close box end in Answer,
// which stores the texts before it reports the result. Create must have succeeded before the other
// methods are called.
BEGIN_MESSAGE_MAP(CInputDialogWnd, CWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CInputDialogWnd::CInputDialogWnd(c_input_dialog& dialog) : m_dialog(dialog) {}

CInputDialogWnd::~CInputDialogWnd()
{
    // Destroyed here because the label, edit and button members are gone by the time the base
    // destructor runs.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CInputDialogWnd::Create()
{
    if (!AfxRegisterNamedWndClass(kClassName, CS_HREDRAW | CS_VREDRAW,
                                  reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1))))
        return FALSE;
    // The height of 300 is provisional: Present sets the real one from the row count. Without
    // WS_VISIBLE the window stays hidden until then.
    if (!CreateEx(0, kClassName, "",
                  WS_POPUP | WS_BORDER | WS_SYSMENU | WS_DLGFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                  c_input_dialog::kLeft, c_input_dialog::kTop, c_input_dialog::kWidth, 300, nullptr, nullptr))
        return FALSE;
    CFont* pFont = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    // Row 2, for example, gets y = 55, its label from x = 5 to 195 and its edit from 200 to 390.
    // The edits share one id, so code must reach them by row through GetEdit.
    for (int nRow = 0; nRow < c_input_dialog::kMaxRows; ++nRow)
    {
        const int y = nRow * 25 + 5;
        CStatic& label = GetLabel(nRow);
        CEdit& edit = GetEdit(nRow);
        if (!label.Create("", WS_CHILD | WS_VISIBLE, CRect(5, y, 5 + 190, y + 20), this,
                          kIdFirstLabel + nRow) ||
            !edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                           CRect(200, y, 200 + 190, y + 20), this, kIdEdit))
            return FALSE;
        label.SetFont(pFont, FALSE);
        edit.SetFont(pFont, FALSE);
    }
    // Created after the edits, so Tab reaches the buttons last. Present moves them up or down to
    // suit the rows.
    if (!m_terminate.Create("Terminate", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                            CRect(200, 410, 200 + 90, 410 + 24), this, kIdTerminate) ||
        !m_ok.Create("OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                     CRect(300, 410, 300 + 90, 410 + 24), this, kIdOk))
        return FALSE;
    m_terminate.SetFont(pFont, FALSE);
    m_ok.SetFont(pFont, FALSE);
    return TRUE;
}

// ---- c_input_dialog_window ----

void CInputDialogWnd::SetTitle(const char* pszTitle)
{
    SetWindowText(pszTitle ? pszTitle : "");
}

void CInputDialogWnd::Present()
{
    const int32_t nRows = m_dialog.GetRowCount();
    for (int nRow = 0; nRow < c_input_dialog::kMaxRows; ++nRow)
    {
        const bool bUsed = nRow < nRows;
        if (bUsed)
        {
            GetLabel(nRow).SetWindowText(m_dialog.GetLabel(nRow));
            GetEdit(nRow).SetWindowText(m_dialog.GetValueText(nRow).c_str());
        }
        // Unused rows are only hidden; they keep their old text until a later form uses them.
        GetLabel(nRow).ShowWindow(bUsed ? SW_SHOW : SW_HIDE);
        GetEdit(nRow).ShowWindow(bUsed ? SW_SHOW : SW_HIDE);
    }
    const int nButtonTop = c_input_dialog::ButtonTop(nRows);
    m_terminate.SetWindowPos(nullptr, 200, nButtonTop, 95, 25, SWP_NOZORDER | SWP_NOREDRAW);
    m_ok.SetWindowPos(nullptr, 300, nButtonTop, 90, 25, SWP_NOZORDER | SWP_NOREDRAW);
    // The window appears only after its rows and buttons are in place, and before the focus is
    // set.
    SetWindowPos(&wndTopMost, c_input_dialog::kLeft, c_input_dialog::kTop, c_input_dialog::kWidth,
                 c_input_dialog::WindowHeight(nRows), SWP_SHOWWINDOW);
    Invalidate();
    // The keyboard starts in the first row, or on OK without rows.
    CWnd* pFirst = nRows > 0 ? static_cast<CWnd*>(&GetEdit(0)) : static_cast<CWnd*>(&m_ok);
    pFirst->SetFocus();
    if (nRows > 0)
        GetEdit(0).SetSel(0, -1);
}

void CInputDialogWnd::Withdraw()
{
    ShowWindow(SW_HIDE);
}

// ---- Answering ----

BOOL CInputDialogWnd::PreTranslateMessage(MSG* pMsg)
{
    // Tab between the edits and buttons, Return for OK, Escape for "Terminate" (IDCANCEL, 2).
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && ::IsDialogMessage(m_hWnd, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

// IsDialogMessage turns Return and Escape into commands with ids 1 and 2, so keys and clicks meet
// here.
BOOL CInputDialogWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case kIdOk:
        Answer(c_input_dialog::kOk);
        return TRUE;
    case kIdTerminate:
        Answer(c_input_dialog::kTerminate);
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

void CInputDialogWnd::OnClose()
{
    // The base handler would destroy the window; leaving it out keeps the window for the next
    // Present.
    Answer(c_input_dialog::kTerminate);
}

void CInputDialogWnd::Answer(int32_t nResult)
{
    // Texts go in first, for "Terminate" too, so the form is complete when the result reaches it.
    for (int nRow = 0; nRow < m_dialog.GetRowCount(); ++nRow)
    {
        CString text;
        GetEdit(nRow).GetWindowText(text);
        m_dialog.SetRowText(nRow, text);
    }
    m_dialog.Answer(nResult);
}
