// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBuffer, the text of one editor document and the one place where editor
// text changes. It holds the lines with their flag words, inserts and removes text and tells the
// attached views (ATextBufferView) of every change with hint bits and an edit context, records
// every undoable change in a linear undo history, and loads and saves text files. Knows no window.
// User-interface thread only.
//
// Text is UTF-8: indexes are bytes, no edit position falls inside a UTF-8 sequence (asserted).
// A NUL byte is an ordinary character of a line. A loaded file that is valid UTF-8 is taken as it
// is (a byte-order mark is dropped and remembered); any other file is read as Windows-1252 and
// converted. Saving writes the file's own encoding and mark back.
//
// Memory: every line owns a block of (length / 16) * 16 + 16 bytes once it has changed; the lines
// of a loaded file share large blocks until then, so a loaded file costs little beyond its size.
#pragma once

#include "Editor/Buffer/ATextBufferView.h"

#include "core/CCmdTarget.h"
#include "core/CPoint.h"
#include "core/CString.h"

#include <memory>
#include <vector>

class CFile;

// Update hint bits for ATextBufferView::UpdateView.
#define UPDATE_LINELEN 0x0001UL    // the widths of the changed lines changed
#define UPDATE_VIEWPOS 0x0002UL    // lines were added or removed
#define UPDATE_SINGLELINE 0x0100UL // only the given line changed
#define UPDATE_FLAGSONLY 0x0200UL  // only the line's flags changed
#define UPDATE_RESET 0x1000UL      // everything changed; views reset themselves

// Undo action codes (the Edit menu describes a group by its first step's code).
enum
{
    CE_ACTION_UNKNOWN = 0,
    CE_ACTION_PASTE = 1,
    CE_ACTION_DELSEL = 2,
    CE_ACTION_CUT = 3,
    CE_ACTION_TYPING = 4,
    CE_ACTION_BACKSPACE = 5,
    CE_ACTION_INDENT = 6,
    CE_ACTION_DRAGDROP = 7,
    CE_ACTION_REPLACE = 8,
    CE_ACTION_DELETE = 9,
    CE_ACTION_AUTOINDENT = 10,
    CE_ACTION_LOWERCASE = 11,
    CE_ACTION_UPPERCASE = 12,
    CE_ACTION_SWAPCASE = 13,
    CE_ACTION_CAPITALIZE = 14,
    CE_ACTION_SENTENCIZE = 15,
};

class CCrystalTextBuffer : public CCmdTarget
{
    DECLARE_DYNCREATE(CCrystalTextBuffer)
public:
    // The line flag the bookmark search looks for; other bits belong to the views and documents.
    static constexpr DWORD LF_BOOKMARK = 0x00080000UL;
    // Every initialisation sets the undo limit to this many steps.
    static constexpr int kUndoLimit = 1 << 30;

    // Encoding of the file behind the text (what a save writes).
    enum Encoding
    {
        encodingUtf8 = 0,
        encodingAnsi = 1, // Windows-1252
    };

    CCrystalTextBuffer();
    // Frees everything that FreeAll frees.
    ~CCrystalTextBuffer() override;

    // ---- Creation and lifetime ----
    // Starts an empty text: mode -1 becomes 0 (DOS); with bAddEmptyLine one empty line. Requires
    // a buffer that is not initialised and has no lines. Writable, unmodified, without line
    // numbers, empty history, UTF-8 without mark. Views get UPDATE_RESET. Returns TRUE.
    BOOL InitNew(int nLineEndMode = 0, BOOL bAddEmptyLine = TRUE);
    // Drops every line and the undo history; the buffer is no longer initialised.
    void FreeAll();
    BOOL IsInitialized() const { return m_bInit; }

    // ---- Lines (line indexes are zero-based and must be valid) ----
    int GetLineCount() const { return static_cast<int>(m_aLines.size()); }
    int GetLineLength(int nLine) const;
    // The line's characters without a line end; not NUL-terminated (use GetLineLength). Valid
    // until the line changes.
    LPCTSTR GetLineText(int nLine) const;
    DWORD GetLineFlags(int nLine) const;
    // Inserts a line of nLength characters (-1: up to the NUL; a null text gives an empty line)
    // at nIndex, or appends it with -1.
    void AddLine(LPCTSTR pszText, int nLength = -1, int nIndex = -1);
    // Removes the line without an undo record and without telling the views (the compare window
    // drops its filler lines so).
    void RemoveLine(int nIndex);

    // ---- Line flags ----
    // Sets (bSet) or clears dwFlag on the line; set with flag 0 clears every flag of the line.
    // Line -1 stands for the line that has the flag now. With bRemoveFromPreviousLine the first
    // other line holding the flag loses it first. Both of these need a flag of exactly one bit.
    // With bUpdate the views get UPDATE_SINGLELINE | UPDATE_FLAGSONLY for each changed line.
    void SetLineFlag(int nLine, DWORD dwFlag, BOOL bSet, BOOL bRemoveFromPreviousLine = TRUE,
                     BOOL bUpdate = TRUE);
    // The first line whose flags share a bit with the mask, or -1.
    int FindFlaggedLine(DWORD dwMask) const;
    // As FindFlaggedLine for a flag of exactly one bit; -1 for any other flag.
    int GetFlaggedLine(DWORD dwFlag) const;
    // The next (previous) line with the bookmark flag, starting behind (before) the line when it
    // has the flag, else at it, wrapping round once; -1 without bookmarks.
    int GetNextBookmarkLine(int nCurrentLine) const;
    int GetPrevBookmarkLine(int nCurrentLine) const;

    // ---- State ----
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL bReadOnly = TRUE) { m_bReadOnly = bReadOnly; }
    BOOL GetShowLineNumbers() const { return m_bShowLineNumbers; }
    void SetShowLineNumbers(BOOL bShow) { m_bShowLineNumbers = bShow; }
    BOOL IsModified() const { return m_bModified; }
    // Only stores the flag; the editor document's buffer forwards it to the document.
    virtual void SetModified(BOOL bModified = TRUE);
    // The text counts as saved: not modified, the undo position is the saved one.
    void MarkSaved();

    // Line-end mode: -1 unset, 0 DOS (CR LF), 1 Unix (LF), 2 Mac (CR).
    int GetLineEndMode() const { return m_nCRLFMode; }
    void SetLineEndMode(int nMode);
    // The line end of the mode: "\r\n", "\n" or "\r"; the empty text while the mode is unset.
    // The text is constant and stays valid.
    LPCTSTR GetLineEnding() const;

    // The encoding a save writes, and whether it writes a UTF-8 byte-order mark first.
    Encoding GetEncoding() const { return m_nEncoding; }
    BOOL HasByteOrderMark() const { return m_bByteOrderMark; }
    void SetEncoding(Encoding nEncoding, BOOL bByteOrderMark = FALSE);

    // ---- Views ----
    // Appends the view to the list of views told of every change; DetachView removes it (it must
    // be attached).
    void AttachView(ATextBufferView* pView);
    void DetachView(ATextBufferView* pView);
    // Calls UpdateView of every attached view, in attachment order, with these arguments.
    void NotifyViews(ATextBufferView* pSource, EditContext* pContext, DWORD dwUpdateFlags,
                     int nLineIndex = -1);

    // ---- Text ----
    // The text from (nStartChar, nStartLine) to (nEndChar, nEndLine), lines joined by pszCRLF
    // (null: CR LF; must not be empty).
    void GetTextRange(int nStartLine, int nStartChar, int nEndLine, int nEndChar, CString& text,
                      LPCTSTR pszCRLF = nullptr) const;
    // Inserts the text (up to its NUL) at the position: CR LF is one line break, a lone CR or LF
    // one each. nEndLine, nEndChar receive the position just behind the text. The views get an
    // InsertContext with UPDATE_LINELEN | UPDATE_VIEWPOS when lines were added, else
    // UPDATE_LINELEN | UPDATE_SINGLELINE. FALSE, with nothing changed, on a read-only buffer.
    BOOL InsertTextNoUndo(ATextBufferView* pSource, int nLine, int nPos, LPCTSTR pszText, int& nEndLine,
                          int& nEndChar);
    // Removes the range (start before end). The views get a DeleteContext. FALSE, with nothing
    // changed, on a read-only buffer.
    BOOL DeleteTextNoUndo(ATextBufferView* pSource, int nStartLine, int nStartChar, int nEndLine,
                          int nEndChar);

    // ---- Word helpers for member descriptions and word completion ----
    // Right after a "." typed at nChar - 1: the word before it (from the last blank or tab) split
    // at its last dot into qualifier and name; a word without dot gives the name and an empty
    // qualifier. Both stay as they were when there is no word.
    void GetQualifiedNameBeforeDot(int nChar, int nLine, CString& strQualifier, CString& strName) const;
    // The word that ends at nChar - 1, back to the last blank or tab; empty when the character
    // before the caret is a blank.
    void GetWordBeforeCaret(int nChar, int nLine, CString& strWord) const;

    // ---- Undo and redo ----
    // Inserts as InsertTextNoUndo and records the step; opens and closes a group around it when
    // none is open (closing tells pSource of the edit). FALSE, nothing recorded, when read-only.
    BOOL InsertText(ATextBufferView* pSource, int nLine, int nPos, LPCTSTR pszText, int& nEndLine,
                    int& nEndChar, int nAction = CE_ACTION_UNKNOWN);
    // Removes the range as DeleteTextNoUndo (pSource as the notification's source only with
    // bSourceIsView) and records it with its exact text; groups as InsertText.
    BOOL DeleteText(ATextBufferView* pSource, int nStartLine, int nStartChar, int nEndLine, int nEndChar,
                    int nAction = CE_ACTION_UNKNOWN, BOOL bSourceIsView = TRUE);
    // Removes the whole text as one step (action 0); an empty one-line text is left alone.
    // Returns what DeleteText returns, TRUE when there was nothing to remove.
    BOOL DeleteAll(ATextBufferView* pSource);

    // Opens a group (none may be open). Its first step joins the previous group when bMergeWithPrevious
    // and there is an applied step; otherwise it starts a new group.
    void OpenUndoGroup(BOOL bMergeWithPrevious = FALSE);
    // Closes the open group. With a view and an applied step, the next step starts a new group and
    // the view is told of the last step (ATextBufferView::OnEditApplied).
    void CloseUndoGroup(ATextBufferView* pSource = nullptr);
    // The names the SQL editor and the script tools use for the two above.
    void BeginUndoGroup(BOOL bMergeWithPrevious = FALSE) { OpenUndoGroup(bMergeWithPrevious); }
    void FlushUndoGroup(ATextBufferView* pSource) { CloseUndoGroup(pSource); }
    void EndUndoGroup(ATextBufferView* pSource = nullptr) { CloseUndoGroup(pSource); }
    // TRUE when the steps of the group open (or closed last) began a new undo group; FALSE when
    // they joined the previous one (typing a word) or recorded nothing.
    BOOL StartsUndoGroup() const { return m_bGroupStartedStep; }

    BOOL CanUndo() const;
    BOOL CanRedo() const;
    // Reverts (repeats) one group; ptCursorPos receives where the caret goes. Both update the
    // modified flag against the saved position. FALSE when there is nothing to undo (redo).
    BOOL Undo(CPoint& ptCursorPos);
    BOOL Redo(CPoint& ptCursorPos);
    // The description of the group Undo would revert (nGroupIndex 0) or of the group before the
    // given group start; returns that group's first step index, to walk older groups with.
    int DescribeUndo(CString& strDesc, int nGroupIndex = 0) const;
    // The description of the group Redo would repeat (0) or of the group at the given start;
    // returns the next group start after it, or 0 when the group runs to the end of the history.
    int DescribeRedo(CString& strDesc, int nGroupIndex = 0) const;
    // The Edit-menu text of an action code ("Typing", "Paste" ...); FALSE, text unchanged, for
    // an unknown code.
    virtual BOOL GetActionDescription(int nAction, CString& strDesc) const;

    // ---- Loading and saving ----
    // Loads the file into a buffer without lines. nCrlfStyle -1 detects the line ends from the
    // first 32 KB; 0 to 2 request a mode, and when the file holds other line ends the user is
    // asked (string 8712) whether to convert them or to switch to the file's. Every byte of the
    // file is kept. The buffer is read-only when the file is. FALSE (no lines, uninitialised)
    // when the file cannot be read.
    BOOL LoadFromFile(LPCTSTR pszFileName, int nCrlfStyle = -1);
    // Writes the lines joined by the mode's line end (-1: the buffer's) into a new file beside
    // the target that then replaces it, keeping the target's permissions. The old file stays on
    // every failure; FALSE then, with the last error set. With bClearModified the text counts as
    // saved.
    BOOL SaveToFile(LPCTSTR pszFileName, int nCrlfStyle = -1, BOOL bClearModified = TRUE);

    // The progress display of loads (the main window's status bar installs its own); any member
    // may be null. A load starts a run over the file size unless one is showing already, sets the
    // bytes handled before each further block and ends the run it started.
    struct LoadProgress
    {
        BOOL (*pfnIsActive)();
        void (*pfnBegin)(int nUpper);
        void (*pfnSetPos)(int nPos);
        void (*pfnEnd)();
    };
    // Installs the display for every buffer (null: none); returns the one installed before.
    // User-interface thread.
    static const LoadProgress* SetLoadProgress(const LoadProgress* pProgress);

    // ---- Whole-text setters (append to the lines present) ----
    // With bFeedWordCompletion the text also goes to the installed word-completion feed (below),
    // which offers its words for completion. With bConvert the text is first converted in place
    // to the buffer's line end (nothing for mode -1). A text without CR LF goes to SetTextLF;
    // otherwise it is split at CR LF, the piece after the last CR LF is added only when not
    // empty, and lone CR and LF stay inside the lines. The buffer becomes initialised, writable,
    // unmodified, without line numbers, with an empty history; views get UPDATE_RESET. Returns
    // TRUE.
    BOOL SetText(CString& text, BOOL bFeedWordCompletion = FALSE, BOOL bConvert = FALSE);
    // The receiver of the texts set with the word-completion flag; it must not hold on to the
    // reference. Installs pfnFeed for every buffer (null: none; the texts then go nowhere) and
    // returns the one installed before. The program installs word completion's at its start.
    using WordCompletionFeed = void (*)(const CString& text);
    static WordCompletionFeed SetWordCompletionFeed(WordCompletionFeed pfnFeed);
    // Trims trailing white space from the text (in place) and splits it at LF; an empty text gives
    // one empty line. As SetText afterwards, except that the line-number flag stays.
    BOOL SetTextLF(CString& text);
    // The whole text with CR LF after every line, the last included; NUL-terminated, from new[];
    // the caller deletes it with delete[].
    LPTSTR GetTextWithCRLF() const;

private:
    struct TextLine
    {
        char* m_pcLine = nullptr; // the characters, not terminated; null while m_nMax is 0
        int m_nLength = 0;        // characters without a line end
        int m_nMax = 0;           // bytes of the block
        DWORD m_dwFlags = 0;
        bool m_bShared = false; // lies in a shared block of a load (m_nMax == m_nLength): not freed alone
    };

    struct UndoStep
    {
        DWORD m_dwFlags = 0; // UNDO_INSERT, UNDO_BEGINGROUP
        CPoint m_ptStartPos;
        CPoint m_ptEndPos;
        int m_nAction = CE_ACTION_UNKNOWN;
        CString m_strText;              // inserted text, or removed text joined by CR LF
        std::vector<int> m_aLineLength; // removal of lines that hold CR or LF: the length of each
    };
    static constexpr DWORD UNDO_INSERT = 0x0001;
    static constexpr DWORD UNDO_BEGINGROUP = 0x0100;

    class LineLoader;
    friend class LineLoader;

    // Line blocks.
    static int Capacity(int nLength) { return (nLength / 16) * 16 + 16; }
    void FreeLine(TextLine& line);
    void SetLineText(TextLine& line, const char* pData, int nLength);
    void AppendToLine(TextLine& line, const char* pData, int nLength);
    void InsertLineAt(int nIndex, const char* pData, int nLength);
    void ReserveLines(size_t nCount);
    BOOL IsValidPosition(int nLine, int nChar) const;
    BOOL IsCharBoundary(int nLine, int nChar) const;

    // Inserts nLength bytes at the position. Without pLineLength the text is split at its line
    // breaks; with it, into pieces of these lengths, each separated from the next by CR LF.
    BOOL InsertBytes(ATextBufferView* pSource, int nLine, int nPos, const char* pData, int nLength,
                     const std::vector<int>* pLineLength, int& nEndLine, int& nEndChar);
    void RecordUndoStep(BOOL bInsert, const CPoint& ptStart, const CPoint& ptEnd, CString text,
                        std::vector<int> aLineLength, int nAction);
    void UpdateModifiedAfterUndoRedo();
    // The state every load and whole-text set leaves behind; then the views are reset.
    void FinishTextSet(BOOL bClearLineNumbers, BOOL bReadOnly = FALSE);
    void ResetHistory();
    // Frees every line and the shared blocks of a load.
    void FreeLines();
    // One pass of a load over the whole file; FALSE when it meets bytes that are not UTF-8 while
    // reading as UTF-8 (the caller then reads again as Windows-1252).
    BOOL ReadLines(CFile& file, char* pBlock, BOOL bConvert, BOOL bAnsi, const LoadProgress* pProgress);
    // The file's bytes of the whole text; FALSE when the encoding cannot hold it.
    BOOL WriteLines(CFile& file, int nCrlfMode, BOOL bAnsi) const;

    int m_nCRLFMode = -1;
    BOOL m_bInit = FALSE;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bShowLineNumbers = FALSE;
    BOOL m_bModified = FALSE;
    int m_nUndoBufSize = kUndoLimit;
    std::vector<TextLine> m_aLines;                       // the text; never empty while initialised
    std::vector<std::unique_ptr<char[]>> m_aSharedBlocks; // blocks shared by the lines of a load
    std::vector<UndoStep> m_aUndoBuf;
    int m_nUndoPosition = 0; // first step not applied
    int m_nSyncPosition = 0; // undo position at the last save
    BOOL m_bUndoGroup = FALSE;
    BOOL m_bUndoBeginGroup = FALSE;   // the next step starts a new group
    BOOL m_bGroupStartedStep = FALSE; // a step of the current group began a new group
    std::vector<ATextBufferView*> m_lpViews;
    Encoding m_nEncoding = encodingUtf8;
    BOOL m_bByteOrderMark = FALSE;
};
