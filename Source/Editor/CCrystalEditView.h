// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditView, the editable text view that the SQL editor, script and compare
// views derive from. It adds everything that changes the text: typing in insert and overwrite
// mode, Enter with automatic indentation (bracket styles none, ANSI, GNU), Backspace, Delete,
// Tab and Shift+Tab on lines and blocks, the two typing triggers (object description after ".",
// word completion), cut, copy and paste with their column variants, undo and redo, the case
// conversions, text handed over by other parts of the program (command 1166 from worker
// threads), and dragging text within and between editors and from other programs.
// Sources: CCrystalEditView.cpp (typing, deleting, indentation), ...Commands.cpp (clipboard,
// undo, case, replace, inserted text), ...DragDrop.cpp (drag source and drop side).
//
// Every change goes through the buffer with this view as the source, and every user command is
// one undo group. User-interface thread only, except SetPendingInsertText.
#pragma once

#include "Editor/CCrystalTextView.h"

class AConnection;
class ATreeElement;
class CCrystalEditViewDropTarget;
class COleDataObject;

class CCrystalEditView : public CCrystalTextView
{
    DECLARE_DYNCREATE(CCrystalEditView)
public:
    ~CCrystalEditView() override;

    // The command that inserts the pending text at the caret (sent by worker threads).
    static constexpr UINT kInsertPendingTextCommand = 1166;

    // ---- Settings (the SQL editor sets them from its indentation preferences) ----
    void SetInsertTabs(BOOL bInsertTabs) { m_bInsertTabs = bInsertTabs; }
    BOOL GetInsertTabs() const { return m_bInsertTabs; }
    void SetAutoIndent(int nAutoIndent) { m_nAutoIndent = nAutoIndent; }
    int GetAutoIndent() const { return m_nAutoIndent; }
    void SetWordCompletion(BOOL bWordCompletion) { m_bWordCompletion = bWordCompletion; }
    BOOL GetWordCompletion() const { return m_bWordCompletion; }
    // Each sets its bracket style and clears the other two.
    void SetBracketStyleNone();
    void SetBracketStyleAnsi();
    void SetBracketStyleGnu();
    BOOL IsBracketStyleNone() const { return m_bBracketNone; }
    BOOL IsBracketStyleAnsi() const { return m_bBracketAnsi; }
    BOOL IsBracketStyleGnu() const { return m_bBracketGnu; }
    BOOL GetOverwriteMode() const { return m_bOvrMode; }
    void SetOverwriteMode(BOOL bOvrMode) { m_bOvrMode = bOvrMode; }
    // The connection object descriptions go to (null: none) and the node the view was made for.
    AConnection* GetConnection() const { return m_pConnection; }
    void SetConnection(AConnection* pConnection) { m_pConnection = pConnection; }
    ATreeElement* GetTreeElement() const { return m_pTreeElement; }

    // TRUE when the view has a buffer that is not read-only.
    virtual BOOL IsEditable();
    // Clears overwrite mode, auto-indent and word completion, then resets the text view.
    void ResetView() override;
    // The text view's reaction, then the selection saved during a replace follows the edit.
    void UpdateView(ATextBufferView* pSource, EditContext* pContext, DWORD dwFlags, int nLineIndex) override;
    // Automatic indentation after an undo group this view closed (Enter and brackets).
    void OnEditApplied(int nAction, const CString& text) override;
    // Called with the word before the caret (more than three characters) after a typed
    // character; nothing here (the SQL editor looks the word up for completion).
    virtual void LookUpCompletion(const CString& strWord);

    // ---- Editing operations ----
    // Deletes the selection (line by line in column-selection mode), the caret at its start;
    // FALSE when there was none.
    BOOL DeleteCurrentSelection();
    // Inserts the text at the caret as one undo group (action Typing), the caret behind it.
    void InsertText(LPCTSTR pszText);
    // Pastes the text (null: the clipboard's) over the selection as one undo group.
    void Paste(LPCTSTR pszText = nullptr);
    void Cut();
    void Copy();
    // Replaces the selection by the text and selects it; FALSE (with the read-only message) on a
    // read-only buffer, FALSE without a selection.
    BOOL ReplaceSelection(LPCTSTR pszText);
    // Stores the text that command 1166 inserts at the caret; any thread (the text is guarded).
    static void SetPendingInsertText(LPCTSTR pszText);
    static CString GetPendingInsertText();

    // ---- Drag and drop ----
    DWORD GetDragEffects() override;
    void OnDragFinished(DWORD dwEffect) override;
    void ShowDropCaret(CPoint point);
    void HideDropCaret();
    void ScrollWhileDragging(CPoint point);
    // Inserts the CF_TEXT of the data at the point and selects it; FALSE when nothing was
    // dropped (no text, or a drop into the own selection).
    BOOL DropText(COleDataObject* pDataObject, CPoint point);
    BOOL IsDropCaretShown() const { return m_bDropPosVisible; }

protected:
    CCrystalEditView();

    // Caret, anchor and an empty selection at the position, made visible.
    void MoveCaretTo(const CPoint& pt);
    // One indent unit: a tab, or blanks from the character index to the next tab stop.
    CString IndentText(int nCharIndex) const;
    // The lines a block indent works on and the selection widened to them; FALSE when the
    // selection does not span lines.
    BOOL GetBlockLines(int& nStartLine, int& nEndLine);
    // Removes the columns [nLeft, nRight) of the lines nFirst..nLast (bottom up) with nAction.
    void DeleteColumns(int nFirst, int nLast, int nLeft, int nRight, int nAction);
    // The case conversion of the selection with its action code.
    void ConvertCase(int nAction);
    // Automatic indentation after Enter; TRUE when an Enter was handled (no other rule runs).
    void AutoIndentAfterEnter();
    // Inserts (removes) text for the automatic indentation (action Auto Indent, no source view).
    void AutoInsert(const CPoint& pt, const CString& text);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnEditDeleteBack();
    afx_msg void OnEditDelete();
    afx_msg void OnUpdateEditDelete(CCmdUI* pCmdUI);
    afx_msg void OnEditTab();
    afx_msg void OnEditUntab();
    afx_msg void OnEditSwitchOvrmode();
    afx_msg void OnUpdateEditSwitchOvrmode(CCmdUI* pCmdUI);
    afx_msg void OnUpdateIndicatorOvr(CCmdUI* pCmdUI);
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnEditCut();
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnEditCopy();
    afx_msg void OnEditUndo();
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnEditRedo();
    afx_msg void OnUpdateEditRedo(CCmdUI* pCmdUI);
    // Replace (57641, Ctrl+H): the replace dialog over the selection (or the whole text), its
    // texts and options from and back to the profile section "CrystalEdit\Replace".
    afx_msg void OnEditReplace();
    afx_msg void OnLowerCase();
    afx_msg void OnUpperCase();
    afx_msg void OnInvertCase();
    afx_msg void OnCapitalize();
    afx_msg void OnSentencize();
    afx_msg void OnUpdateCaseCommand(CCmdUI* pCmdUI);
    afx_msg void OnInsertPendingText();
    DECLARE_MESSAGE_MAP()

    BOOL m_bOvrMode = FALSE;
    BOOL m_bDropPosVisible = FALSE; // the grey drop caret is shown
    CPoint m_ptSavedCaretPos;       // the caret while the drop caret is shown
    CPoint m_ptDropPos;
    BOOL m_bSelectionPushed = FALSE; // a replace dialog runs with the selection saved
    CPoint m_ptSavedSelStart;
    CPoint m_ptSavedSelEnd;
    int m_nAutoIndent = 0;
    BOOL m_bWordCompletion = FALSE;
    BOOL m_bBracketNone = FALSE;
    BOOL m_bBracketAnsi = FALSE;
    BOOL m_bBracketGnu = FALSE;
    ATreeElement* m_pTreeElement = nullptr; // not owned
    BOOL m_bInsertTabs = FALSE;
    CCrystalEditViewDropTarget* m_pDropTarget = nullptr; // owned
    AConnection* m_pConnection = nullptr;                // not owned
};
