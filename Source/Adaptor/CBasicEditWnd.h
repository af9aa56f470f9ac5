// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CBasicEditWnd, the top-level frame in which scripts are written, opened,
// saved, run and debugged. The application object creates it once at start-up, hidden
// (CTarvikApp::GetScriptEditWnd), makes it the engine's host window and destroys it at exit;
// closing it only hides it. The main frame's command 8774 shows it.
//
// Layout: toolbar 101, the status bar with the caret pane "Ln %d, Col %d", and two nested
// bottom-right splitters: the source view and the variables view side by side above the error
// list. The engine reports by posted messages: 1025 an error record (the error list takes it),
// 1026 halted at a line (execution mark, variables), 1027 finished (the text editable again).
// Sources: CBasicEditWnd.cpp (window, panes, files), CBasicEditWndRun.cpp (runs and debugging).
#pragma once

#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/CString.h"
#include "ui/CFrameWnd.h"
#include "ui/CStatusBar.h"
#include "ui/CToolBar.h"

class CBottomRightSplitter;
class CErrorView;
class CSourceView;
class CVarView;

class CBasicEditWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CBasicEditWnd)
public:
    // Caption string, menu and toolbar resource of the frame.
    static constexpr UINT kIdResource = 101;
    // The status bar's caret-position pane (no command shares the id).
    static constexpr UINT kIdCaretPane = 40030;
    // Line flags of the buffer.
    static constexpr DWORD kExecutionFlag = 0x10000;
    static constexpr DWORD kBreakpointFlag = 0x20000;
    static constexpr DWORD kErrorFlag = 0x40000;
    // The engine's notifications.
    static constexpr UINT kErrorMessage = 1025;
    static constexpr UINT kHaltedMessage = 1026;
    static constexpr UINT kFinishedMessage = 1027;

    CBasicEditWnd();
    ~CBasicEditWnd() override;

    // A script file the frame loads when it is next activated other than by a mouse click; the
    // last one given wins.
    void SetPendingScript(const CString& path) { m_strPendingScript = path; }
    const CString& GetPendingScript() const { return m_strPendingScript; }
    // Loads the pending script now (what the activation does): asks 1408 first when the text is
    // modified.
    void LoadPendingScript();

    // Shows the frame on top of the window order without moving or resizing it; at its first
    // show it opens at 800 x 600 centred on the main window.
    void ShowWorkbench();

    CSourceView* GetSourceView() const;
    CVarView* GetVarView() const;
    CErrorView* GetErrorView() const;
    CCrystalTextBuffer& GetTextBuffer() { return m_buffer; }
    const CString& GetFileName() const { return m_strFileName; }
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    CToolBar& GetToolBar() { return m_wndToolBar; }

    // Loads the buffer and starts it in the run mode (1 run, 2 step out, 3 step into, 4 step
    // over, 5 run to the line nArgument), or continues a halted script in that mode.
    void RunScript(int nMode, int nArgument);
    // The error list's double click: the error mark and the caret to the line.
    void GoToErrorLine(int nLine);
    // Shows the source view's caret place ("Ln %d, Col %d") in the caret pane now; the source
    // view calls it after each message and command, so the pane never waits for the idle update.
    void UpdateCaretPane();

    void ShowErrorPane();
    void HideErrorPane();
    BOOL IsErrorPaneVisible() const;
    void ShowVariablesPane();
    void HideVariablesPane();
    BOOL IsVariablesPaneVisible() const;

    // The file commands (New and Open ask about unsaved changes first).
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    // Run commands.
    afx_msg void OnRun();
    afx_msg void OnStepOver();
    afx_msg void OnStepInto();
    afx_msg void OnStepOut();
    afx_msg void OnRunToCursor();
    afx_msg void OnStop();
    afx_msg void OnToggleBreakpoint();
    afx_msg void OnToggleErrors();
    afx_msg void OnToggleVariables();
    afx_msg void OnTerminal();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The application keeps the frame until it ends, so closing only hides it.
    afx_msg void OnClose();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    // Tells the application that its frame is gone, then deletes the object.
    void PostNcDestroy() override;

    afx_msg void OnUpdateSave(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDebug(CCmdUI* pCmdUI);
    afx_msg void OnUpdateStop(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToggleBreakpoint(CCmdUI* pCmdUI);
    afx_msg void OnUpdateErrors(CCmdUI* pCmdUI);
    afx_msg void OnUpdateVariables(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlways(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCaretPane(CCmdUI* pCmdUI);

    afx_msg LRESULT OnScriptError(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScriptHalted(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScriptFinished(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // "The file was modified. Do you want to save it?" when it is: FALSE for Cancel or a failed
    // save behind Yes.
    BOOL AskToSaveChanges();
    // Save: asks for a name when there is none; FALSE when cancelled or the write failed.
    BOOL SaveScript();
    // Writes the buffer; a failure is reported with the path and the reason.
    BOOL WriteBuffer(const CString& path);
    // The save-file dialog; FALSE when cancelled.
    BOOL AskSavePath(CString& path);
    // Empties the buffer and loads the file (its own line ends); the path becomes the file name.
    void LoadScriptFile(const CString& path);
    // Empties the buffer as a new text with DOS line ends.
    void NewText();
    void ResetSourceView();

    CToolBar m_wndToolBar;
    CCrystalTextBuffer m_buffer;
    CStatusBar m_wndStatusBar;
    CString m_strFileName;
    CBottomRightSplitter* m_pOuterSplitter = nullptr; // owned
    CBottomRightSplitter* m_pInnerSplitter = nullptr; // owned
    CString m_strPendingScript;
    BOOL m_bShownOnce = FALSE;
};
