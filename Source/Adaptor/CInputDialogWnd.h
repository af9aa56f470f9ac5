// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CInputDialogWnd, the window of the script engine's dialog statement: a popup
// with a caption, 16 rows of a label ("STATIC", ids 300 + i) and an edit ("EDIT", id 401 each),
// "Terminate" (id 2) and OK (id 1, the default button), in the stock default GUI font. It shows
// the rows of the engine's c_input_dialog, n x 25 + 67 pixels high and topmost at (100, 100),
// and answers it: OK, "Terminate" and the close box store every edit's text in the form first.
// Tab and Shift+Tab move through the edits and buttons, Return is OK, Escape is "Terminate".
// Made hidden by CAdaptorWindowProvider with the engine. User-interface thread.
#pragma once

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CStatic.h"
#include "ui/CWnd.h"

#include "basic/windows/c_input_dialog.h"
#include "basic/windows/c_input_dialog_window.h"

#include <array>

class CInputDialogWnd : public CWnd, public c_input_dialog_window
{
public:
    static constexpr LPCTSTR kClassName = "OrnithInputDlg";
    static constexpr UINT kIdFirstLabel = 300;
    static constexpr UINT kIdEdit = 401;
    static constexpr UINT kIdOk = 1;
    static constexpr UINT kIdTerminate = 2;

    explicit CInputDialogWnd(c_input_dialog& dialog);
    ~CInputDialogWnd() override;

    // Registers the class and creates the window hidden with its controls; FALSE when that fails.
    BOOL Create();

    // ---- c_input_dialog_window ----
    HWND GetHandle() const override { return m_hWnd; }
    void SetTitle(const char* pszTitle) override;
    void Present() override;
    void Withdraw() override;

    CStatic& GetLabel(int nRow) { return m_labels[static_cast<size_t>(nRow)]; }
    CEdit& GetEdit(int nRow) { return m_edits[static_cast<size_t>(nRow)]; }
    CButton& GetOkButton() { return m_ok; }
    CButton& GetTerminateButton() { return m_terminate; }

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    // Every row's edit text into the form, then the answer (c_input_dialog::kOk or kTerminate).
    void Answer(int32_t nResult);

    c_input_dialog& m_dialog;
    std::array<CStatic, c_input_dialog::kMaxRows> m_labels;
    std::array<CEdit, c_input_dialog::kMaxRows> m_edits;
    CButton m_terminate;
    CButton m_ok;
};
