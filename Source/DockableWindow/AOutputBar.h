// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AOutputBar, the main frame's docked "Output" bar. Under a strip of sheet tabs it holds
// four text panes: Output (the program's messages, with an optional UTC time stamp), Find in
// files/project (one line per hit), Adaptor Output (script output) and FTP Messages. Text reaches
// a pane only while the bar is visible. The Output and find panes remember per line where it
// came from, so that a double click opens the stored unit or the file at the line's position.
//
// Line details are kept by slot: the slot of a line is the pane's line count right after the line
// was appended ("line\r\n" leaves an empty last line), i.e. the line's zero-based index + 2. Slots
// never set read as empty. One counter of appended lines serves the whole bar; every clear of any
// pane sets it to 0. The Output pane keeps its newest AOutputPaneEdit::kLogLines lines: the line
// that comes when it is full drops the oldest one, whose details go with it, and the details of
// the others move with their lines.
//
// User-interface thread; an append made on another thread is carried to the bar's thread.
#pragma once

#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/OutputAdaptorEdit.h"
#include "DockableWindow/OutputEdit.h"
#include "DockableWindow/OutputFTPEdit.h"
#include "DockableWindow/OutputFindEdit.h"
#include "Dialogs/Controls/Sheets/SheetsDocBar.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTime.h"
#include "ui/CFont.h"

#include <functional>
#include <unordered_map>

class AOutputBar : public ADockingBar
{
    DECLARE_DYNAMIC(AOutputBar)
public:
    enum : UINT
    {
        kIdOutputPane = 1490,
        kIdFindPane = 1393,
        kIdAdaptorPane = 1645,
        kIdFTPPane = 1703,
        // Tab texts: "Output", "Find in files/project", "Adaptor Output", "FTP Messages".
        kOutputTitle = 5011,
        kFindTitle = 5185,
        kAdaptorTitle = 1385,
        kFTPTitle = 1694,
    };
    // Slots at or beyond this number keep no details a double click could use.
    static constexpr int kDetailSlots = 1048576;

    AOutputBar();
    ~AOutputBar() override;

    // Creates the bar, its pane host, the four panes (FTP, Adaptor, Find, Output) and the sheet
    // strip with the tabs Output, Find in files/project, Adaptor Output, FTP Messages; the Output
    // pane is shown. FALSE when the bar or a pane cannot be made.
    BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle) override;
    // Gives the panes the font of the preferences FontsAndColors/OutputWindow (FontType, FontHeight
    // in points); a font that cannot be made leaves the panes as they were.
    void UpdateFont();

    // The line as the Output pane shows it: "%i-%02i-%02i %02i:%02i:%02i - " and the message when
    // the time stamp is asked for and the message is not empty; line feeds become blanks.
    static CString FormatLine(const CString& strMessage, BOOL bShowTime, const SYSTEMTIME& stUtc);

    // ---- Adding text: a null main text adds nothing ----
    // One Output line (time stamp per the preference ShowTimeInOutput, UTC). Line, column, owner
    // and object name are optional, the kind 0 for none; object and data are kept as references
    // only: the double click uses the object only while it is an open connection of the work bar.
    void AddOutputLine(const CString* pMessage, const CString* pLine = nullptr,
                       const CString* pColumn = nullptr, const CString* pOwner = nullptr,
                       const CString* pObjectName = nullptr, int nObjectKind = 0, void* pObject = nullptr,
                       void* pData = nullptr);
    // One find line; line, column and file may be null.
    void AddFindResult(const CString* pText, const CString* pLine = nullptr, const CString* pColumn = nullptr,
                       const CString* pFile = nullptr);
    void AddAdaptorOutput(const CString* pText);
    // Nothing while the bar has no window.
    void AddFTPMessage(const CString* pText);

    // ---- Clearing: the pane (when the bar is visible), its details, the line counter ----
    // Also removes the highlighted message of the status bar.
    void ClearOutput();
    void ClearFindResults();
    void ClearAdaptorOutput();
    void ClearFTPMessages();

    // ---- Making a pane the current tab ----
    void ShowOutputPane() { ShowPane(&m_wndOutput); }
    void ShowFindPane() { ShowPane(&m_wndFind); }
    void ShowAdaptorPane() { ShowPane(&m_wndAdaptor); }
    void ShowFTPPane() { ShowPane(&m_wndFTP); }
    // The pane whose tab is current: the first visible pane of the strip; null before Create.
    AOutputPaneEdit* GetActivePane();

    // Delete goes to the active pane (which clears itself); Ctrl+A selects all of it; Ctrl+C and
    // Ctrl+Insert copy its selection.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A double click on the Output or find pane (they report it before their own handling):
    // opens what the caret line's details name, or beeps when it names nothing usable.
    void OnPaneDoubleClick();

    // ---- State for the main frame and tests ----
    int GetLineCount() const { return m_nLineCount; }
    struct OutputDetails
    {
        CString strLine;
        CString strColumn;
        CString strOwner;
        CString strObjectName;
        CString strObjectKind; // decimal text, empty for kind 0
        void* pObject = nullptr;
        void* pData = nullptr;
    };
    struct FindDetails
    {
        CString strLine;
        CString strColumn;
        CString strFile;
    };
    OutputDetails GetOutputDetails(int nSlot) const;
    FindDetails GetFindDetails(int nSlot) const;
    // The pane's text with its lines ended by "\n"; empty before Create.
    CString GetPaneText(AOutputPaneEdit::PaneKind kind);
    CString GetMessageText() { return GetPaneText(AOutputPaneEdit::kOutputPane); }

    OutputEdit& GetOutputPane() { return m_wndOutput; }
    OutputFindEdit& GetFindPane() { return m_wndFind; }
    OutputAdaptorEdit& GetAdaptorPane() { return m_wndAdaptor; }
    OutputFTPEdit& GetFTPPane() { return m_wndFTP; }
    AOutputPaneEdit* GetPane(AOutputPaneEdit::PaneKind kind);
    SheetsDocBar& GetSheets() { return m_wndSheets; }
    CFont& GetPaneFont() { return m_font; }

protected:
    afx_msg LRESULT OnRunOnBarThread(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Runs fn on the bar's window thread (at once when this is that thread or there is no window).
    void RunOnBarThread(const std::function<void()>& fn);
    // Every append: line feeds and carriage returns to blanks, the counter, the text when visible,
    // the scroll. Returns the pane's line count afterwards.
    int AppendLine(AOutputPaneEdit& pane, CString strLine, BOOL bScrollByCounter);
    // The Output pane dropped its nLines oldest lines: their details go, the later lines' details
    // move to the slots their lines have now.
    void DropOutputDetails(int nLines);
    void EmptyPane(AOutputPaneEdit& pane);
    void ShowPane(AOutputPaneEdit* pPane);
    // The caret line's text (at most 4096 bytes), trailing blanks trimmed, as the sticky
    // highlighted message of the status bar.
    void ShowCaretLineInStatusBar(AOutputPaneEdit& pane);
    int CaretLine(AOutputPaneEdit& pane) const;
    // TRUE when pObject is one of the work bar's open connections.
    static BOOL IsOpenConnection(void* pObject);

    CString m_strLineBreak = "\r\n";
    CWnd m_wndHost; // the panes' parent, filling the bar's inside; the sheet strip lays it out
    SheetsDocBar m_wndSheets;
    OutputEdit m_wndOutput;
    OutputFindEdit m_wndFind;
    OutputAdaptorEdit m_wndAdaptor;
    OutputFTPEdit m_wndFTP;
    CFont m_font;

    // Output pane details by slot.
    CStringArray m_arrLine;
    CStringArray m_arrColumn;
    CStringArray m_arrOwner;
    CStringArray m_arrObjectName;
    CStringArray m_arrObjectKind;
    struct References
    {
        void* pObject = nullptr;
        void* pData = nullptr;
    };
    std::unordered_map<int, References> m_references; // only the slots that have any
    // Find pane details by slot.
    CStringArray m_arrFindLine;
    CStringArray m_arrFindColumn;
    CStringArray m_arrFindFile;

    int m_nLineCount = 0;
};
