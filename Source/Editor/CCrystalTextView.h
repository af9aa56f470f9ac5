// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView, the view that shows one CCrystalTextBuffer and the base of every
// editor view (CCrystalEditView, the SQL editor, the script and compare views). It attaches to
// the buffer its derived view locates, follows the buffer's changes (update hints and edit
// contexts), keeps the per-line caches (screen widths, parse states), maps characters to screen
// columns, answers the colour table and draws: each line goes through a one-line off-screen
// bitmap, with the selection margin (line-flag icons, line numbers) at the left.
// Sources: CCrystalTextView.cpp (model, buffer, window life), ...Columns.cpp (columns, caches,
// colours, parse states), ...Draw.cpp (fonts, margin, lines). User-interface thread only.
//
// Positions are CPoint(x = character index in bytes, y = line), zero-based. A screen column is
// one UTF-8 character; a tab advances to the next multiple of the tab size (1..64) counted from
// the line start. NUL bytes are ordinary characters: lines are counted strings throughout.
#pragma once

#include "Windows/AView.h"
#include "Editor/Buffer/ATextBufferView.h"
#include "Editor/Buffer/CCrystalTextBlock.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CFont.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CBitmap;
class CCmdUI;
class CCrystalTextBuffer;
class CImageList;
class CScrollBar;
class CStringList;
struct CPrintInfo;

class CCrystalTextView : public AView, public ATextBufferView, public TextColorIndex
{
    DECLARE_DYNCREATE(CCrystalTextView)
public:
    // Line flag bits the view draws (the numbered bookmarks are 0x1 to 0x200).
    static constexpr DWORD LF_EXECUTION = 0x00010000UL;
    static constexpr DWORD LF_BREAKPOINT = 0x00020000UL;
    static constexpr DWORD LF_MARKED = 0x00040000UL;
    static constexpr DWORD LF_BOOKMARK = 0x00080000UL;
    static constexpr DWORD LF_MARK_FURTHER = 0x00100000UL;
    static constexpr DWORD LF_HIGHLIGHT = 0x00200000UL;
    // The parse state of a line not parsed yet; never a parser's answer.
    static constexpr DWORD kUnknownParseState = 0xFFFFFFFFUL;
    // The margin's icon strip (16 x 16 images, white transparent) and the keyboard table.
    static constexpr UINT kMarginIconsBitmap = 22902;
    static constexpr UINT kAcceleratorTable = 22901;
    static constexpr int kMinTabSize = 1;
    static constexpr int kMaxTabSize = 64;

    ~CCrystalTextView() override;

    // ---- Buffer ----
    // The buffer a derived view shows (its document's); null here.
    virtual CCrystalTextBuffer* LocateTextBuffer();
    // Detaches from the buffer attached now, attaches to pBuffer (null: LocateTextBuffer) and
    // resets the view.
    void AttachToBuffer(CCrystalTextBuffer* pBuffer = nullptr);
    // Detaches from the attached buffer (if any) and resets the view.
    void DetachFromBuffer();
    CCrystalTextBuffer* GetTextBuffer() const { return m_pTextBuffer; }

    // Told by the attached buffer of every change: a reset (0x1000) resets the view; otherwise
    // the caches are invalidated from the changed line downward, the lines from there repainted
    // and the caret, selection, anchor and top line follow the edit context.
    void UpdateView(ATextBufferView* pSource, EditContext* pContext, DWORD dwFlags, int nLineIndex) override;
    // Top line 0, offset 0, tab size 4, caret and selection at the start, every cache and metric
    // unknown, font variants and margin icons dropped.
    virtual void ResetView();

    // ---- The text as the view sees it (answers without a buffer: one empty line) ----
    virtual int GetLineCount();
    virtual int GetLineLength(int nLineIndex);
    // The line's characters, not terminated (use GetLineLength); null without a buffer.
    virtual LPCTSTR GetLineText(int nLineIndex);
    virtual DWORD GetLineFlags(int nLineIndex);
    // The text between two positions, lines joined by CR LF; empty without a buffer.
    virtual void GetTextRange(const CPoint& ptStart, const CPoint& ptEnd, CString& text);
    // The text of the column selection between two positions: one row per line, each followed
    // by the buffer's line end; a row holds the characters between the two character indexes
    // when the line reaches the right one, else nothing.
    void GetColumnSelectionText(const CPoint& ptStart, const CPoint& ptEnd, CString& text);

    // ---- Columns and caches ----
    // Screen width of the line in columns (cached per line).
    virtual int GetLineDisplayLength(int nLineIndex);
    // The widest line in columns (0 without lines); kept up to date across edits.
    int GetMaxLineWidth();
    // The width the horizontal scrolling works with: the widest line when it is known or the
    // text is small enough to measure at once; otherwise the widest line measured so far, while
    // the rest of the text is measured in steps on timer 1002 (a text of millions of lines).
    int GetScrollWidth();
    // The parse state at the end of the line (0 above the first line), parsing the lines above
    // that are not known yet.
    DWORD GetParseState(int nLineIndex);
    // The display text of nCount characters (bytes) from nOffset of the line's characters: tabs
    // become blanks to the next tab stop; with view tabs a tab starts with "»" and blanks show
    // as "•".
    void ExpandTabs(LPCTSTR pszChars, int nOffset, int nCount, CString& line);
    // Screen column of the character index (0 outside the line).
    int CalculateActualOffset(int nLineIndex, int nCharIndex);
    // Character index (bytes) at the screen column; a column in the first half of a tab rounds
    // back to the tab.
    int ColumnToCharIndex(int nLineIndex, int nColumn);
    int GetTabSize() const { return m_nTabSize; }
    // Clamped to 1..64. A change drops the line widths and repaints; parse states stay.
    void SetTabSize(int nTabSize);
    BOOL GetViewTabs() const { return m_bViewTabs; }
    void SetViewTabs(BOOL bViewTabs);
    BOOL GetSelectionMargin() const { return m_bSelMargin; }
    void SetSelectionMargin(BOOL bSelMargin);

    // ---- Colours and parsing ----
    // The colour of an index; the syntax colours are read from the preferences at every call.
    virtual COLORREF GetColor(int nColorIndex);
    // The colours of a whole line: background (-1: use colour 1), text colour (-1: the blocks'
    // colours) and whether the background fills the area right of the text.
    virtual void GetLineColors(int nLineIndex, COLORREF& crBkgnd, COLORREF& crText, BOOL& bDrawWhitespace);
    virtual BOOL IsItalic(int nColorIndex);
    virtual BOOL IsBold(int nColorIndex);
    // Colours one line: gets the state at the line start, appends blocks (positions never
    // decreasing; room for three per character) when pBuf is not null, returns the state at the
    // line end (never kUnknownParseState). This base adds no block and returns 0.
    virtual DWORD ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems);

    // ---- Fonts and metrics ----
    void GetBaseFont(LOGFONT& lf) const { lf = m_lfBaseFont; }
    // The text font; drops the metrics, the variants and the line bitmap and repaints.
    void SetFont(const LOGFONT& lf);
    // The font of a variant (created on first use); the window's font when it cannot be made.
    CFont* GetFontVariant(BOOL bItalic, BOOL bBold);
    int GetLineHeight();
    int GetCharWidth();
    // Width of the margin in pixels: 20, plus the line numbers' column when the buffer shows
    // line numbers; 1 with the selection margin off.
    int GetMarginWidth();
    // The line numbers' column: the line count's text in the margin font plus 5 pixels. Growing
    // past the widest width met so far repaints the whole view.
    int GetLineNumberWidth();

    // ---- Drawing ----
    void OnDraw(CDC* pDC) override;
    // One line's margin part and text part; line -1 below the last line.
    virtual void DrawMargin(CDC* pDC, const CRect& rect, int nLineIndex);
    virtual void DrawLine(CDC* pDC, const CRect& rect, int nLineIndex);
    // The top line and the first visible screen column the view draws from. The setters place
    // them directly (clamped), without scrolling the window; ScrollToLine / ScrollToColumn scroll.
    int GetTopLine() const { return m_nTopLine; }
    void SetTopLine(int nTopLine);
    int GetOffsetChar() const { return m_nOffsetChar; }
    void SetOffsetChar(int nOffsetChar);
    // Repaints the band of the lines nLine1 to nLine2 (-1: to the bottom of the view), the full
    // client width, without erasing.
    void InvalidateLines(int nLine1, int nLine2);
    void SetSelectionBackground(COLORREF crSelBkgnd) { m_crSelBkgnd = crSelBkgnd; }
    // Draws the selection although the view has no focus (while a find dialog is open).
    void SetShowInactiveSelection(BOOL bShow);

    // ---- Positions and pixels ----
    // The client point of the position's top-left corner (tabs expanded, the margin counted).
    CPoint TextToClient(const CPoint& point);
    // The position whose character cell holds the client point (the line limited to the text);
    // the line length right of the text.
    CPoint ClientToText(const CPoint& point);
    // Adds half a character width to x, so that ClientToText rounds to the nearest boundary.
    void AdjustTextPoint(CPoint& point);
    BOOL IsValidTextPos(const CPoint& point);
    // The same without looking at the character index.
    BOOL IsValidTextLine(const CPoint& point);
    // Asserts IsValidTextPos (debug builds).
    void ValidateTextPos(const CPoint& point);

    // ---- Caret and selection ----
    CPoint GetCursorPos() const { return m_ptCursorPos; }
    // Moves the caret (the selection stays); the ideal column becomes the caret's screen column.
    void SetCursorPos(const CPoint& ptCursorPos);
    // The fixed end while a selection is extended.
    CPoint GetAnchor() const { return m_ptAnchor; }
    void SetAnchor(const CPoint& ptAnchor) { m_ptAnchor = ptAnchor; }
    // Places the platform's caret: shown at the caret position while the view has the focus,
    // the caret is not hidden and its column is not left of the horizontal offset.
    void UpdateCaret();
    void HideCursor();
    void ShowCursor();
    BOOL IsCursorHidden() const { return m_bCursorHidden; }
    // The selection in text order (start before end).
    void GetSelection(CPoint& ptStart, CPoint& ptEnd);
    // Stores the selection as given (either order; the caret does not move) and repaints the
    // lines that change.
    void SetSelection(const CPoint& ptStart, const CPoint& ptEnd);
    BOOL IsSelection() const;
    // TRUE when the position lies in the drawn selection (its end excluded).
    BOOL IsInDrawnSelection(const CPoint& ptTextPos) const;
    // The same after bringing the drawn selection up to date.
    BOOL IsInsideSelection(const CPoint& ptTextPos);
    // Selects the whole text, the caret at its end; the anchor stays.
    void SelectAll();
    // The ideal column (screen column that vertical moves return to), -1 unknown.
    int GetIdealCharPos() const { return m_nIdealCharPos; }

    // ---- Scrolling ----
    // Whole lines in the client height and whole character cells beside the margin (cached until
    // the size, font or margin changes).
    int GetVisibleLines();
    int GetVisibleColumns();
    // Scrolls to the new top line (no smoothing when bNoSmoothScroll or the view's smooth flag is
    // off); bTrackScrollBar moves the scroll bar along.
    void ScrollToLine(int nNewTopLine, BOOL bNoSmoothScroll = FALSE, BOOL bTrackScrollBar = TRUE);
    void ScrollToColumn(int nNewOffsetChar, BOOL bNoSmoothScroll = FALSE, BOOL bTrackScrollBar = TRUE);
    // Scrolls so that the position is visible, and keeps the splitter partners in step.
    void EnsureVisible(const CPoint& pt);
    // Range, page and position of the scroll bars (bPositionOnly: only the position).
    void RecalcVertScrollBar(BOOL bPositionOnly = FALSE);
    void RecalcHorzScrollBar(BOOL bPositionOnly = FALSE);
    // The text view in pane (row, column) of the parent splitter; null outside a splitter.
    CCrystalTextView* GetSiblingView(int nRow, int nCol);
    // The other panes of the own row (bSameRow: take the top line) or column (the offset) follow.
    void SyncSiblingScroll(BOOL bSameRow);
    virtual void OnSiblingScrolled(CCrystalTextView* pSource, BOOL bSameRow);
    void SetVertScrollBarLocked(BOOL bLocked) { m_bVertScrollBarLocked = bLocked; }
    void SetHorzScrollBarLocked(BOOL bLocked) { m_bHorzScrollBarLocked = bLocked; }

    // ---- Caret movement (bSelect: extend the selection from the anchor) ----
    void MoveLeft(BOOL bSelect);
    void MoveRight(BOOL bSelect);
    void MoveWordLeft(BOOL bSelect);
    void MoveWordRight(BOOL bSelect);
    void MoveUp(BOOL bSelect);
    void MoveDown(BOOL bSelect);
    void MoveHome(BOOL bSelect);
    void MoveEnd(BOOL bSelect);
    void MovePageUp(BOOL bSelect);
    void MovePageDown(BOOL bSelect);
    void MoveTextStart(BOOL bSelect);
    void MoveTextEnd(BOOL bSelect);
    // One line or one column; the caret stays.
    void ScrollLineUp();
    void ScrollLineDown();
    void ScrollColumnLeft();
    void ScrollColumnRight();
    // The end (start) of the run of word characters at (before) the position, on its line.
    CPoint WordEndFrom(const CPoint& pt);
    CPoint WordStartFrom(const CPoint& pt);
    // Goes to the line (limited to the text) or the position; the line or position used.
    int GoToLine(int nLine);
    void GoToPosition(int& nLine, int& nChar);
    // The line the go-to dialog chose (zero-based; -1 after Cancel).
    int GetGoToLine() const { return m_nGoToLine; }
    void SetGoToLine(int nLine) { m_nGoToLine = nLine; }
    // "Ln %d, Pos %d" for the caret: line + 1 and the character count before it + 1.
    CString FormatCaretPosition();

    // ---- Line commands (CCrystalTextViewLines.cpp) ----
    // Removes white space at the end of the lines (the selected lines, else all), one undo step
    // a line; Escape (CTarvikApp::IsCancelRequested) stops it with the lines done so far kept.
    void DeleteTrailingBlanks();
    // The selection from (nStartLine, nStartChar) to (nEndLine, nEndChar), each limited to the
    // text (the end character up to the line length); the caret stays.
    void SelectPart(int nStartLine, int nStartChar, int nEndLine, int nEndChar);

    // ---- Printing and page setup (CCrystalTextViewPrint.cpp) ----
    // The page margins of Software\Tarvik in hundredths of a millimetre (1000 each when absent):
    // left, top, right, bottom.
    static CRect ReadPageMargins();
    int GetPrintPageCount() const { return m_nPrintPages; }
    void LayoutPages(CDC* pDC, CPrintInfo* pInfo);
    int MeasurePrintLine(CDC* pDC, int nLineIndex);
    virtual void PrintHeader(CDC* pDC, int nPageNum);
    virtual void PrintFooter(CDC* pDC, int nPageNum);
    virtual void GetPrintHeaderText(int nPageNum, CString& text);
    virtual void GetPrintFooterText(int nPageNum, CString& text);

    // ---- Profiler column (CCrystalTextViewProfile.cpp) ----
    // Takes the records of the application's profile list that belong to the unit identified
    // by strUnit ("schema.name,namespace"); shows them only while bShow. The constructor calls it
    // with the unit the stored-unit window's opener named (ATarvikAppServices::
    // GetPendingProfileUnit) when the profiler mode is on for a stored-unit window.
    void SetUpProfile(BOOL bShow, const CString& strUnit);
    BOOL IsShowingProfile() const { return m_bShowProfile; }
    // The 1-based line numbers of the three records with the largest totals (-1 for a slot no
    // record filled); an equal total does not displace an earlier record.
    void FindCostliestLines(int& nFirst, int& nSecond, int& nThird);
    // The timing text of a record in the unit ProfileInMilliseconds chooses.
    static CString FormatProfileText(const CString& record);
    // The shared width of the timing column (computed when 0).
    int GetProfileColumnWidth();

    // ---- Search (CCrystalTextViewFind.cpp) ----
    // Flags of a search: match case, whole word (plain searches only), upwards.
    static constexpr DWORD FIND_MATCH_CASE = 0x01;
    static constexpr DWORD FIND_WHOLE_WORD = 0x02;
    static constexpr DWORD FIND_DIRECTION_UP = 0x10;
    // Searches the whole text from ptStartPos: FindTextInRange over (0, 0) to the end of the last
    // line. bRegExp remembers that the search was by regular expression (a case-sensitive one;
    // the case and whole-word flags do not apply to it). On success ptFoundPos is the match's
    // start and, for a regular expression, *pnMatchLength its length (bytes); both stay as they
    // were otherwise. Shows nothing.
    BOOL FindText(LPCTSTR pszText, const CPoint& ptStartPos, DWORD dwFlags, BOOL bWrapSearch,
                  CPoint* pptFoundPos, BOOL bRegExp = FALSE, int* pnMatchLength = nullptr);
    // Searches line by line between ptBlockBegin and ptBlockEnd (a match must start before the
    // end), from ptStartPos or the block begin when that comes later; with bWrapSearch once more
    // from the block begin (upwards: from the last line). Upwards searches only the whole text,
    // each line from the current index to its end. FALSE for an empty text or an empty block.
    BOOL FindTextInRange(LPCTSTR pszText, const CPoint& ptStartPos, const CPoint& ptBlockBegin,
                         const CPoint& ptBlockEnd, DWORD dwFlags, BOOL bWrapSearch, CPoint* pptFoundPos,
                         BOOL bRegExp = FALSE, int* pnMatchLength = nullptr);
    BOOL FindTextInBlock(LPCTSTR pszText, const CPoint& ptStartPos, const CPoint& ptBlockBegin,
                         const CPoint& ptBlockEnd, DWORD dwFlags, BOOL bWrapSearch, CPoint* pptFoundPos,
                         BOOL bRegExp = FALSE, int* pnMatchLength = nullptr)
    {
        return FindTextInRange(pszText, ptStartPos, ptBlockBegin, ptBlockEnd, dwFlags, bWrapSearch,
                               pptFoundPos, bRegExp, pnMatchLength);
    }
    // Selects nLength bytes from ptStartPos, the caret and the anchor behind them, and scrolls
    // the caret into view; the ideal column stays. Returns TRUE.
    BOOL HighlightText(const CPoint& ptStartPos, int nLength);
    // The settings the find dialog opens with: those of the last search when there is one, else
    // the stored "MatchCase", "WholeWord" and "FindWhat" (direction down).
    void GetFindSettings(BOOL& bMatchCase, BOOL& bWholeWord, BOOL& bDirectionUp, CString& strText);
    // Takes the find dialog's settings as the last search (F3 and Shift+F3 repeat it) and
    // stores them in the profile section "CrystalEdit\Find".
    void SetLastSearch(LPCTSTR pszText, BOOL bMatchCase, BOOL bWholeWord, BOOL bDirectionUp);
    // Whether F3 has a search to repeat (a reset of the view ends it), and what it is.
    BOOL HasLastSearch() const { return m_bLastSearch; }
    const CString& GetLastSearchText() const { return m_strLastFindWhat; }
    DWORD GetLastSearchFlags() const { return m_dwLastSearchFlags; }
    BOOL IsLastSearchRegExp() const { return m_bLastSearchRegExp; }
    // Whether the last search ended because its regular expression was too complex to match.
    BOOL IsLastSearchTooComplex() const { return m_bLastSearchTooComplex; }
    // What to show after a search that found nothing: "expression too complex" (string 61280)
    // when the last search ended so, else the string nNotFoundId formatted with pszText.
    CString GetSearchFailureMessage(UINT nNotFoundId, LPCTSTR pszText) const;
    BOOL IsRepeatedSearch() const { return m_bMultipleSearch; }

    // ---- Clipboard and dragging ----
    // Whether the clipboard offers text.
    virtual BOOL IsTextInClipboard();
    // Puts the text on the clipboard as CF_TEXT; FALSE for an empty text or a refusal.
    virtual BOOL PutToClipboard(const CString& text);
    // The clipboard's text; FALSE when there is none or the clipboard cannot be opened.
    virtual BOOL GetFromClipboard(CString& text);
    // Copies the selection (the column text in column-selection mode); nothing without one.
    void CopySelection();
    // The selected text in a global memory block for a drag (null without a selection); the
    // range is remembered as the dragged text.
    virtual HGLOBAL CreateDragData();
    virtual DWORD GetDragEffects();
    virtual void OnDragFinished(DWORD dwEffect);

    // ---- Keyboard ----
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Set when a key went down through the view; the edit view clears it. Any thread may read it.
    int IsKeyPressed() const { return m_bKeyPressed ? 1 : 0; }
    void SetKeyPressed(BOOL bPressed) { m_bKeyPressed = bPressed; }
    // Whether the mouse is selecting now (button held after a press in the view).
    BOOL IsMouseSelecting() const { return m_bDragSelection; }

    // ---- Plain state ----
    BOOL IsRunning() const { return m_bRunning; }
    void SetRunning(BOOL bRunning) { m_bRunning = bRunning; }
    BOOL GetSmoothScroll() const { return m_bSmoothScroll; }
    void SetSmoothScroll(BOOL bSmoothScroll) { m_bSmoothScroll = bSmoothScroll; }
    BOOL IsDragDropDisabled() const { return m_bDisableDragAndDrop; }
    void SetDragDropDisabled(BOOL bDisabled) { m_bDisableDragAndDrop = bDisabled; }
    // Keeps the window for its caller; repaints every line when the view has a window.
    void SetPartnerWindow(CWnd* pWnd);
    CWnd* GetPartnerWindow() const { return m_pPartnerWnd; }
    // Forwarded to the attached buffer; nothing (-1) without one.
    void SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineEndMode();
    void SetLineEndMode(int nMode);

    // The timer that scrolls while the mouse selects outside the window.
    static constexpr UINT_PTR kDragSelectionTimer = 1001;
    // The timer that measures the lines of a large text in steps, and the lines of each step.
    static constexpr UINT_PTR kWidthScanTimer = 1002;
    static constexpr int kWidthScanStep = 200000;
    // The cursor over the selection margin.
    static constexpr UINT kMarginCursor = 22900;

protected:
    CCrystalTextView();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    virtual HINSTANCE GetResourceHandle();
    // The drawn selection: the selection start and end in text order.
    void NormalizeSelection();
    // Draws a run of one colour, split where the line or column selection starts and ends.
    void DrawLinePart(CDC* pDC, CPoint& ptOrigin, const CRect& rcClip, int nColorIndex, LPCTSTR pszChars,
                      int nOffset, int nCount, CPoint ptTextPos);
    // Expands and draws a run in the current colours; the origin moves past it.
    void DrawTextRun(CDC* pDC, CPoint& ptOrigin, const CRect& rcClip, LPCTSTR pszChars, int nOffset,
                     int nCount);
    void MeasureFont();
    // TRUE when the selection is drawn now (focus or inactive selection shown).
    BOOL IsSelectionDrawn() const { return m_bFocused || m_bShowInactiveSelection; }

    // Ends a move: the ideal column, scrolling into view, the caret, the anchor (unless bSelect)
    // and the selection from the anchor to the caret.
    void FinishMove(BOOL bSelect);
    // The selection from ptFrom to ptTo widened to whole words (as a Ctrl+click selects); the
    // moving end is returned.
    CPoint SelectWords(const CPoint& ptAnchor, const CPoint& ptPos);
    // The line selection of a margin drag from the anchor's line to the point's line; the caret
    // goes to the line start the selection moves with (bUp: the point is above the anchor).
    void SelectLines(const CPoint& ptPos, BOOL bCaretAfter);
    void EndMouseSelection();
    // One step of the width measurement of a large text (timer 1002).
    void MeasureWidthStep();
    // Starts dragging the selection when the mouse moves after a press inside it.
    virtual void StartTextDrag();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysColorChange();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // Movement commands 37100 to 37125, line scrolling 37112 / 37113.
    afx_msg void OnCharLeft();
    afx_msg void OnExtCharLeft();
    afx_msg void OnCharRight();
    afx_msg void OnExtCharRight();
    afx_msg void OnWordLeft();
    afx_msg void OnExtWordLeft();
    afx_msg void OnWordRight();
    afx_msg void OnExtWordRight();
    afx_msg void OnLineUp();
    afx_msg void OnExtLineUp();
    afx_msg void OnLineDown();
    afx_msg void OnExtLineDown();
    afx_msg void OnScrollUp();
    afx_msg void OnScrollDown();
    afx_msg void OnPageUp();
    afx_msg void OnExtPageUp();
    afx_msg void OnPageDown();
    afx_msg void OnExtPageDown();
    afx_msg void OnLineEnd();
    afx_msg void OnExtLineEnd();
    afx_msg void OnHome();
    afx_msg void OnExtHome();
    afx_msg void OnTextBegin();
    afx_msg void OnExtTextBegin();
    afx_msg void OnTextEnd();
    afx_msg void OnExtTextEnd();
    // Copy (57634), select all (57642), column/line selection (8838).
    afx_msg void OnEditCopy();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnEditSelectAll();
    afx_msg void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    afx_msg void OnToggleColumnSelection();
    afx_msg void OnUpdateToggleColumnSelection(CCmdUI* pCmdUI);
    // Find (57636, Ctrl+F): the find dialog from the caret, prefilled with the last search (or
    // the stored settings) or with a selection inside one line; whatever closes it, its text and
    // options become the last search.
    afx_msg void OnEditFind();
    // Find next (57640, F3) and find previous (32791, Shift+F3): the last search from the caret,
    // "Cannot find string '%s'" when nothing is found.
    afx_msg void OnEditRepeat();
    afx_msg void OnUpdateEditRepeat(CCmdUI* pCmdUI);
    afx_msg void OnEditFindPrevious();
    afx_msg void OnUpdateEditFindPrevious(CCmdUI* pCmdUI);
    // Line commands, go to line and the caret position pane (CCrystalTextViewLines.cpp).
    afx_msg void OnSelectLine();
    afx_msg void OnSelectWord();
    afx_msg void OnSelectPart();
    afx_msg void OnDeleteLine();
    afx_msg void OnDeleteToLineStart();
    afx_msg void OnDeleteToLineEnd();
    afx_msg void OnDeleteTrailingBlanks();
    afx_msg void OnUpdateWritable(CCmdUI* pCmdUI);
    afx_msg void OnGoToLine();
    afx_msg void OnUpdatePosition(CCmdUI* pCmdUI);
    // Bookmarks (CCrystalTextViewLines.cpp).
    afx_msg void OnToggleNumberedBookmark(UINT nID);
    afx_msg void OnGoNumberedBookmark(UINT nID);
    afx_msg void OnClearNumberedBookmarks();
    afx_msg void OnToggleBookmark();
    afx_msg void OnNextBookmark();
    afx_msg void OnPrevBookmark();
    afx_msg void OnClearAllBookmarks();
    afx_msg void OnUpdateBookmarkExists(CCmdUI* pCmdUI);
    // Printing (CCrystalTextViewPrint.cpp).
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    afx_msg void OnFilePageSetup();
    // Goes to the line: caret at its start, empty selection, anchor, scrolled into view.
    void GoToLineStart(int nLine);
    // Draws the timing texts of the line beside the margin icons (and places the bookmarks of
    // the costliest lines at the first call).
    void DrawProfileTimes(CDC* pDC, const CRect& rect, int nLineIndex);
    // The constructor's profiler set-up: the profiler mode, the application's stored-unit flag
    // (taken and cleared) and the work bar's active node decide.
    void SetUpProfileFromApplication();
    DECLARE_MESSAGE_MAP()

    // ---- Caret, selection, scrolling ----
    CPoint m_ptCursorPos;
    CPoint m_ptSelStart; // as last set, in either order
    CPoint m_ptSelEnd;
    CPoint m_ptDrawSelStart; // the selection in text order (NormalizeSelection)
    CPoint m_ptDrawSelEnd;
    CPoint m_ptAnchor;
    int m_nIdealCharPos = -1;
    int m_nTopLine = 0;
    int m_nOffsetChar = 0; // first visible screen column
    BOOL m_bFocused = FALSE;
    BOOL m_bShowInactiveSelection = FALSE;
    BOOL m_bVertScrollBarLocked = FALSE;
    BOOL m_bHorzScrollBarLocked = FALSE;
    BOOL m_bSmoothScroll = FALSE;
    BOOL m_bDisableDragAndDrop = FALSE;
    BOOL m_bRunning = FALSE;
    BOOL m_bCursorHidden = FALSE;
    std::atomic<BOOL> m_bKeyPressed{FALSE}; // read by the describe worker's idle wait

    // ---- Mouse state ----
    BOOL m_bDragSelection = FALSE;   // the button is held and selects (capture, timer 1001)
    BOOL m_bWordSelection = FALSE;   // ... by whole words
    BOOL m_bLineSelection = FALSE;   // ... by whole lines (started in the margin)
    BOOL m_bPreparingToDrag = FALSE; // pressed inside the selection; a move starts a text drag
    BOOL m_bDraggingText = FALSE;    // a drag of the selection runs
    UINT_PTR m_nDragSelTimer = 0;
    int m_nColumnModeByShift = 0; // a Shift+click switched column selection on
    CPoint m_ptDraggedTextBegin;  // the range the last drag offered
    CPoint m_ptDraggedTextEnd;

    // ---- Layout and metrics (-1 until measured) ----
    int m_nLineHeight = -1;
    int m_nCharWidth = -1;
    int m_nScreenLines = -1; // whole lines that fit the client height
    int m_nScreenChars = -1; // whole character cells beside the margin
    int m_nTabSize = 4;
    BOOL m_bViewTabs = FALSE;
    BOOL m_bSelMargin = TRUE;
    COLORREF m_crSelBkgnd = 0;

    // ---- Caches ----
    // Screen width of each line, -1 unknown. While m_nMaxLineWidth is known every entry is.
    std::vector<int> m_aLineWidths;
    int m_nMaxLineWidth = -1;
    int m_nWidestMeasured = 0; // the widest width the cache met since it was last emptied
    int m_nWidthScanLine = -1; // the next line the timer measures; -1 while no scan runs
    // Parse state at the end of each line, kUnknownParseState unknown. m_nParseValidTo is a
    // line below which no entry is unknown (so a request never searches far for a known line).
    std::vector<DWORD> m_aParseStates;
    int m_nParseValidTo = 0;

    // ---- Fonts and drawing ----
    LOGFONT m_lfBaseFont{};
    LOGFONT m_lfMarginFont{};
    CFont m_marginFont;
    CFont* m_apFonts[4] = {};          // normal, bold, italic, bold italic (2 * italic + bold)
    CBitmap* m_pCacheBitmap = nullptr; // one line of the client width
    CImageList* m_pIcons = nullptr;
    int m_nWidestLineNumberWidth = 0;
    int m_nLineNumberWidthCount = -1; // the line count m_nLineNumberWidth was measured for
    int m_nLineNumberWidth = 0;
    std::vector<ColorBlock> m_aBlocks; // reused across lines

    // ---- Last search ----
    BOOL m_bLastSearch = FALSE;           // F3 may repeat it (a reset clears it, the text stays)
    DWORD m_dwLastSearchFlags = 0;        // FIND_MATCH_CASE, FIND_WHOLE_WORD, FIND_DIRECTION_UP
    CString m_strLastFindWhat;            //
    BOOL m_bMultipleSearch = FALSE;       // a repeat found its text
    BOOL m_bLastSearchRegExp = FALSE;     // the last FindText was by regular expression
    BOOL m_bLastSearchTooComplex = FALSE; // the last FindText gave up on its regular expression
    int m_nLastFindWhatLen = 0;           // length of the last regular-expression match
    std::string m_strSearchLine;          // reused: the examined part of a line (terminated, for Regexp)
    std::shared_ptr<class Regexp> m_pSearchRegexp; // the last searched expression, compiled once
    CString m_strSearchRegexp;                     // its pattern
    // ---- Line commands, bookmarks, printing, profiler ----
    int m_nGoToLine = -1;           // the go-to dialog's answer
    BOOL m_bBookmarkExist = FALSE;  // a plain bookmark was set (enables next, previous, clear)
    int m_nPrintPages = 0;          // pages of the print job laid out; 0 outside a job
    std::vector<int> m_aPageStarts; // the first line of each page
    CFont* m_pPrintFont = nullptr;  // owned, during a print job
    int m_nPrintLineHeight = 0;
    BOOL m_bPrintHeader = FALSE;
    BOOL m_bPrintFooter = TRUE;
    CRect m_rcPrintPage; // the page and the text area in the printer's units
    CRect m_rcPrintArea;
    BOOL m_bShowProfile = FALSE;
    CStringList* m_pProfileLines = nullptr; // owned; the records of this view's unit
    BOOL m_bProfileLinesMarked = FALSE;
    static inline int s_nProfileColumnWidth = 0; // shared by every text view; 0 not computed

    // ---- Others ----
    CCrystalTextBuffer* m_pTextBuffer = nullptr; // not owned
    HACCEL m_hAccel = nullptr;
    CWnd* m_pPartnerWnd = nullptr; // not owned

private:
    // Searches the remainder of one line from nIndex; the offset of the match in the remainder
    // (its length in *pnLength) or -1; -2 when the expression gave up (m_bLastSearchTooComplex
    // is set then).
    int FindInLineRemainder(int nLine, int nIndex, const CString& strWhat, DWORD dwFlags,
                            class Regexp* pRegexp, int* pnLength);
    // The two directions of FindTextInRange from ptCurrent: upwards line by line over the whole
    // text, downwards up to the block end; with bWrapSearch once more from the other end (the
    // block's start). TRUE with the match's start and length; FALSE when there is none or the
    // expression gave up (m_bLastSearchTooComplex).
    BOOL FindUpwards(CPoint ptCurrent, const CString& strWhat, DWORD dwFlags, class Regexp* pRegexp,
                     BOOL bWrapSearch, CPoint& ptFound, int& nMatchLength);
    BOOL FindDownwards(CPoint ptCurrent, const CPoint& ptBlockBegin, const CPoint& ptBlockEnd,
                       const CString& strWhat, DWORD dwFlags, class Regexp* pRegexp, BOOL bWrapSearch,
                       CPoint& ptFound, int& nMatchLength);
    void DeleteFontVariants();
    void DeleteCacheBitmap();
    void ResetCaches();
    // Brings the caches to the line count after lines were added (nDelta > 0) or removed at line
    // nLine: entries above nLine stay, those of unchanged lines below move with their lines.
    void AdjustCachesForLineCount(int nLine);
    int ComputeLineWidth(int nLineIndex);
    // Gives the parse-state array one entry per line (new entries unknown).
    void PrepareParseStates();
};

// The offset of the first occurrence of strWhat in strLine, or -1. With bWholeWord an occurrence
// counts only between non-word characters (letters, digits, "_" and the bytes of multi-byte
// characters are word characters) or the line's ends; the offset is always from the line start.
int FindInLine(std::string_view strLine, std::string_view strWhat, BOOL bWholeWord);
// FindInLine ignoring the case of ASCII letters: strUpper is the searched text with its ASCII
// letters upper-cased, compared with the line's bytes upper-cased where its first two bytes occur
// in either case. The same offset as FindInLine on the upper-cased line, without folding the line.
int FindInLineIgnoringCase(std::string_view strLine, std::string_view strUpper, BOOL bWholeWord);
