// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeEditView, one of the two editor panes of the file compare
// window (template 62). The left pane shows and edits the document's left buffer, the right pane
// the right one. It colours the lines of the differences, selects and reveals differences, offers
// the navigation and copy commands, keeps both panes scrolled together, routes Undo and Redo to
// the pane that made the edit, and asks for a new comparison after edits (typing and backspace
// after a pause of a second). User-interface thread only.
#pragma once

#include "Editor/CCrystalEditViewEx.h"

class CMergeDoc;

class CMergeEditView : public CCrystalEditViewEx
{
    DECLARE_DYNCREATE(CMergeEditView)

public:
    // Commands of the pane.
    static constexpr UINT kFirstDiff = 18;
    static constexpr UINT kLastDiff = 19;
    static constexpr UINT kNextDiff = 20;
    static constexpr UINT kPrevDiff = 21;
    static constexpr UINT kCurrentDiff = 22;
    static constexpr UINT kAllLeft = 23;
    static constexpr UINT kAllRight = 24;
    static constexpr UINT kCopyLeft = 7;
    static constexpr UINT kCopyRight = 9;
    // The pause after typing before the comparison.
    static constexpr UINT_PTR kTypingTimer = 2;
    static constexpr UINT kTypingPause = 1000;
    // The background of filler lines.
    static constexpr COLORREF kFillerColor = 0xC0C0C0;

    ~CMergeEditView() override;

    BOOL isLeftPane = FALSE; // set by the frame

    CMergeDoc* GetDocument() const;

    // Selects the difference and shows it; the other panes follow this one's top line.
    void GoToDifference(int nDiff, BOOL bScroll, BOOL bSelectText);
    // Shows the selected difference: with bScroll five lines below the top (not above line 0),
    // the caret at its first line; with bSelectText its lines selected.
    void RevealSelectedDiff(BOOL bScroll, BOOL bSelectText);
    BOOL IsLineInSelectedDiff(int nLine) const;
    // After the document aligned the buffers: redraw and reset, the caret one below the old top.
    void ReattachAfterAlign();
    // Copies every difference in one direction, from the last to the first, until none is left
    // or a pass leaves the number of differences unchanged.
    void CopyAll(BOOL bFromLeft);

    // Alt+Home, Alt+End, Alt+Down, Alt+Up, Alt+Enter, Alt+Left and Alt+Right give the commands
    // their tool tips name (18, 19, 20, 21, 22, 7, 9) when they are enabled; other keys as in
    // every editor.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CCrystalTextBuffer* LocateTextBuffer() override;
    void GetLineColors(int nLineIndex, COLORREF& crBkgnd, COLORREF& crText, BOOL& bDrawWhitespace) override;
    void OnSiblingScrolled(CCrystalTextView* pSource, BOOL bSameRow) override;
    void OnEditApplied(int nAction, const CString& text) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    afx_msg void OnFirstDiff();
    afx_msg void OnUpdateFirstDiff(CCmdUI* pCmdUI);
    afx_msg void OnLastDiff();
    afx_msg void OnUpdateLastDiff(CCmdUI* pCmdUI);
    afx_msg void OnNextDiff();
    afx_msg void OnPrevDiff();
    afx_msg void OnCurrentDiff();
    afx_msg void OnUpdateSelectedDiff(CCmdUI* pCmdUI);
    afx_msg void OnCopyLeft();
    afx_msg void OnCopyRight();
    afx_msg void OnAllLeft();
    afx_msg void OnAllRight();
    afx_msg void OnUpdateAnyDiff(CCmdUI* pCmdUI);
    afx_msg void OnMergeCut();
    afx_msg void OnMergePaste();
    afx_msg void OnMergeUndo();
    afx_msg void OnUpdateMergeUndo(CCmdUI* pCmdUI);
    afx_msg void OnMergeRedo();
    afx_msg void OnUpdateMergeRedo(CCmdUI* pCmdUI);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);

protected:
    CMergeEditView();

    // The caret line, or the top line when the caret is on no line.
    int CurrentLine();

    DECLARE_MESSAGE_MAP()
};
