// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase, the part of the helper object AUtil that needs no view, work bar or
// connection: the message boxes by string id, the wait cursor, message pumping and notices, the
// active view, the SQL history of the run, the free-resource check, the line ends of views and
// settings, files and folders, the file and folder choosers and small text helpers; the line
// ends, path splitting and name patterns of plain text are its base AUtilText's.
// AUtil derives from it, so every floor from the views up calls these as AUtil's; the windows and
// controls below call them by this name. Windows-and-controls floor. User-interface thread
// unless a member says otherwise.
#pragma once

#include "Base/AUtilText.h"

#include "core/CString.h"
#include "core/WinTypes.h"
#include "ui/CResourceManager.h" // IDC_WAIT, IDC_ARROW ... for SetCursor

class APreferenceSettings;
class CCrystalTextBuffer;
class CCrystalTextView;
class CObList;
class CStringArray;
class CView;
class CWnd;
class OracleIconListBox;

class AUtilBase : public AUtilText
{
public:
    AUtilBase() = default;
    ~AUtilBase() = default;

    // ---- Message boxes -------------------------------------------------------------------------
    // Each sets the arrow cursor first and turns the main window's redrawing on; the boxes are
    // owned by the main window. Titles: string 5001 (error), 5005 (information), 5004 (question).
    void ShowErrorById(UINT nID);
    void ShowError(LPCTSTR lpszText);
    void ShowInformationById(UINT nID, BOOL bUseHint = FALSE);
    // With bUseHint and a non-zero hint id the hint dialog shows the text with its "Never show
    // this message again ..." box, and nothing at all once the user has ticked it for that id;
    // otherwise a plain information box.
    void ShowInformation(LPCTSTR lpszText, UINT nHintID = 0, BOOL bUseHint = FALSE);
    // Yes and No (and Cancel with bWithCancel); returns IDYES, IDNO or IDCANCEL. bExtended uses
    // the XMessageBox kit, whose extra style bits (nExtraStyle) add its further buttons;
    // without it nExtraStyle is ignored.
    int AskQuestionById(UINT nID, BOOL bWithCancel = FALSE, BOOL bExtended = FALSE, UINT nExtraStyle = 0);
    int AskQuestion(LPCTSTR lpszText, BOOL bWithCancel = FALSE, BOOL bExtended = FALSE, UINT nExtraStyle = 0);

    // ---- Cursor, waiting and notices ---------------------------------------------------------
    // Every server round trip and other long work sets IDC_WAIT before and IDC_ARROW after, on
    // failure paths too. While the macro recorder records, the recorder cursor (resource 30037)
    // replaces every cursor asked for. Without a main window nothing changes and the result is
    // null. Each returns the previous cursor.
    HCURSOR SetCursor(LPCTSTR lpszStandardID);
    HCURSOR SetResourceCursor(UINT nResourceID);
    // A standard cursor id (IDC_...), or null and a cursor resource id.
    HCURSOR SetCursorEx(LPCTSTR lpszStandardID, UINT nResourceID);
    // The main frame tells the cursor operations whether the macro recorder records
    // (CMainFrame::IsRecordingMacro); the main frame installs it when it is made. Without one
    // nothing records. Returns the query installed before.
    typedef BOOL (*RECORDING_QUERY)();
    static RECORDING_QUERY SetRecordingQuery(RECORDING_QUERY query);

    // Dispatches every message waiting in the calling thread's queue and returns when it is
    // empty; never blocks. Windows may be clicked, typed into and closed meanwhile. A quit
    // request is left for the thread's message loop.
    void PumpMessages();
    // Waits for the event for at most dwTimeout milliseconds (INFINITE: no limit), dispatching
    // the messages that arrive meanwhile; they do not lengthen the wait. TRUE when the event was
    // signalled, FALSE when the time ran out or the wait failed. Any thread with a queue.
    BOOL WaitWithMessageLoop(HANDLE hEvent, DWORD dwTimeout);
    // Shows the text in a notice balloon at the lower right corner of the work area for 4
    // seconds: 300 x 100 pixels with bLarge, else 150 x 50.
    void ShowNotice(LPCTSTR lpszText, BOOL bLarge = FALSE);
    void ShowNoticeById(UINT nID, BOOL bLarge = FALSE);

    // ---- Windows ----
    // The active view of the main window's active frame; null when there is no main frame, no
    // active frame or no active view.
    CView* GetActiveView();
    // The title of the document of the view of the window's container (ViewContainer::Find);
    // empty when none.
    CString GetWindowTitle(CWnd* pWindow);

    // ---- System --------------------------------------------------------------------------------
    // 0 Win32s, 1 Windows 95/98/Me, 2 Windows NT before 4, 3 NT 4 or later: this platform
    // answers as the NT family, 3.
    int GetWindowsVersion();
    // Free percentage of system (0), GDI (1) or user (2) resources as text, or "Unavailable"
    // where the system does not report them (as here), or "Error".
    CString GetFreeResources(int nKind);
    // FALSE when one of the three figures is below the minimum percent; TRUE when all reach it
    // or a figure is "Unavailable" or "Error".
    BOOL HasEnoughFreeResources(int nMinimumPercent);

    // ---- Text helpers --------------------------------------------------------------------------
    // Replaces every line feed by CR LF, in place (a CR LF becomes CR CR LF).
    void ConvertLineEndsToCrLf(CString& text);
    // The file's lines joined without separators (line breaks dropped; pieces of at most 253
    // bytes); empty when the file cannot be opened.
    CString ReadTextFile(LPCTSTR lpszPath);
    // The digits '0'..'9' at the start of the text.
    CString GetLeadingDigits(const CString& text);
    // TRUE when every character is an ASCII letter, a digit, '#' or '.'; TRUE for null and empty.
    BOOL IsValidObjectName(LPCTSTR lpszName);
    // Replaces "&amp;", "&quot;", "&lt;" and "&gt;" in that order, in place (so "&amp;lt;"
    // becomes "<").
    void UnescapeHtml(CString& text);

    // ---- Line ends ----
    // The line end of the EndOfLine preference flags, tested in the order Auto, DOS, UNIX, MAC
    // (Auto and DOS give CR LF); empty when none is "1".
    CString GetLineEnd(const APreferenceSettings& settings);
    // The same from the application's preferences; the empty text before they are loaded.
    CString GetLineEnd();
    // The style of the line end of the view's text buffer ("\r\n" 1, "\n" 2, "\r" 3); -1 without a
    // view, without a buffer or for any other line end.
    int GetViewLineEndStyle(CCrystalTextView* pView);
    // Gives the text the line end of the view's buffer, each line end of any kind once, unless the
    // text's own style (DetectLineEndStyle) is the view's already; nothing without a view, a
    // buffer or a known style.
    void AdaptLineEnds(CCrystalTextView* pView, CString& text);
    // The buffer's line end; empty for a null buffer.
    CString GetBufferLineEnding(CCrystalTextBuffer* pBuffer);
    // The line end of the view's buffer; empty without a view or a buffer.
    CString GetViewLineEnding(CCrystalTextView* pView);

    // ---- Files and folders ----
    // The trimmed path; a relative one is put below the application's file folder (for now the
    // executable's folder). Empty for an empty path or an empty base.
    CString MakeAbsolutePath(const CString& path);
    CString MakeAbsolutePath(const CString& path, const CString& base);
    // The running executable's folder, ending in '/'.
    void GetExeFolder(CString& folder);
    // FALSE with a message naming the path and the system's reason when the file stays.
    BOOL DeleteFile(LPCTSTR lpszPath, CString& error);
    // Replaces the target with a copy of the source: the bytes go to a new file beside the target,
    // which takes the target's name in one rename only when all of them are on disk. FALSE with a
    // message naming both paths and the system's reason; the target then stays as it was.
    BOOL CopyFileOver(LPCTSTR lpszSource, LPCTSTR lpszTarget, CString& error);
    // Deletes the folder and everything below it; stops at the first failure with its message.
    // A symbolic link is removed as a link: its target is never entered or touched.
    BOOL DeleteFolder(LPCTSTR lpszPath, CString& error);
    // The system's text for the error code, "?" when it has none.
    CString GetSystemErrorText(DWORD dwError);

    // ---- Server kinds ----
    // Adds the eleven server kinds with their images ("<none>" first, and selected, with bWithNone).
    void FillServerKindList(OracleIconListBox* pList, BOOL bWithNone);
    // The server kind (1 to 11) whose name in that list is strName ("Oracle", "MySql" ...); -1 for
    // any other name.
    static int GetServerKindOfName(const CString& strName);

    // ---- Lists ----
    // Deletes every object of the list and empties it; nothing for null.
    void DeleteListObjects(CObList* pList);

    // ---- SQL history ----
    // Puts "number-statement" at the front of the SQL history (newest first, at most 100
    // entries), after dropping characters 14 and CR, halving runs of blanks and removing one
    // older entry with the same statement (line feeds as blanks, ends trimmed, case counts).
    // Tells the history window, when one listens. Any thread: another thread's call is carried
    // to the user-interface thread through the main frame and returns once the entry is in.
    void AddToSqlHistory(const CString& statement, int nImage);
    // The history list of this program run, kept in memory only and empty at the start.
    static CStringArray& GetSqlHistory();
    // The open history window installs its reload here (null when it closes); returns the one
    // installed before.
    typedef void (*SQL_HISTORY_LISTENER)();
    static SQL_HISTORY_LISTENER SetSqlHistoryListener(SQL_HISTORY_LISTENER listener);

    // ---- Numbers ----
    // The number with a comma before each group of three digits ("5,368,709,120"), in a
    // process-wide buffer that the next call overwrites: callers copy it at once.
    LPCTSTR FormatThousands(ULONGLONG nNumber);

    // ---- Choosing files and folders ----
    // The shell's folder chooser over the whole file system with the title and BIF_ flags: the
    // chosen folder's path, or empty on Cancel. A choice without a file-system path is reported
    // in an error box ("Failed to get directory") and gives empty as well.
    CString BrowseForFolder(HWND hWndOwner, LPCTSTR lpszTitle, UINT nFlags);
    // The index of the path's small icon in the system image list (SHGetFileInfo), looked up from
    // the kind of file its extension names, or the folder (bOpen: open folder) icon; the path need
    // not exist. At worst the generic file icon's index.
    int GetFileIconIndex(LPCTSTR lpszPath, BOOL bFolder, BOOL bOpen);
    // An open (bOpen) or save dialog titled lpszTitle (null: the dialog's own title), starting in
    // lpszInitialPath (null: the current folder) with the filter of string nFilterID (0: all
    // files); the folder must exist, and replacing a file asks. The name field starts with
    // "Directory Selection", or the name of the existing file lpszInitialPath names, so a caller
    // that wants a folder takes the folder of the chosen path. TRUE with the chosen full path in
    // path; FALSE with path empty on Cancel.
    BOOL ChooseFile(CString& path, LPCTSTR lpszInitialPath, LPCTSTR lpszTitle, UINT nFilterID, BOOL bOpen);
};
