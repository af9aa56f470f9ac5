// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleView, the SQL editor view over its CSampleDoc's text buffer. For now the
// least the SQL history list needs of it: it registers itself as the application's active editor
// when activated, empties its text (ClearText) and answers command 32911 "Start SQL" by handing
// the statement to RunStatement; running it in a result grid comes with the SQL editor.
// User-interface thread only.
#pragma once

#include "Editor/CCrystalEditView.h"

#include "core/CString.h"

#include <map>

class ACursor;
class CSampleDoc;

class CSampleView : public CCrystalEditView
{
    DECLARE_DYNCREATE(CSampleView)
public:
    static constexpr UINT kStartSqlCommand = 32911;

    ~CSampleView() override;

    CSampleDoc* GetDocument() const;
    // The document's buffer once it is initialised; null before.
    CCrystalTextBuffer* LocateTextBuffer() override;

    // Selects all text and deletes the selection (one undo step).
    void ClearText();
    // Command 32911: the selection, or the whole text when nothing is selected, goes to
    // RunStatement.
    afx_msg void OnStartSql();
    // Trims the statement; FALSE for an empty one. The editor's grid runs it once it exists; for
    // now the statement is only accepted (TRUE).
    virtual BOOL RunStatement(CString sql);

    // The editor language of the text (2 Oracle SQL ...); -1 until set.
    void SetSourceType(int nType) { m_nSourceType = nType; }
    int GetSourceType() const { return m_nSourceType; }

    // The server kind of the editor's connection (1 Oracle ... 7 DB2, as the template tree counts);
    // -1 when it has none.
    void SetServerKind(int nKind) { m_nServerKind = nKind; }
    int GetServerKind() const { return m_nServerKind; }
    // TRUE when the view was opened from a line of the output bar (its compile errors are there).
    BOOL IsFromOutput() const { return m_bFromOutput; }

    void OnInitialUpdate() override;
    // Colours a line with the parser of the view's language type (AEditorLanguage).
    DWORD ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems) override;
    // On activation, with the preference TemplateAutoSwitch "1", the template tree follows the
    // view's server kind.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

protected:
    CSampleView();

    afx_msg void OnDestroy();
    void SwitchTemplates();
    DECLARE_MESSAGE_MAP()

private:
    int m_nSourceType = -1;
    int m_nServerKind = -1;
    BOOL m_bFromOutput = FALSE;

    // ---- Result columns and result state, set by the per-server result helpers (ADB2Util,
    // ANORQUtil); the result grid of the SQL editor reads them. CSampleViewResults.cpp. ----
public:
    // Column n from 1 (0 is the row-number column): name, receive buffer, display category
    // (1 text, 2 number, 3 date, 99 as described). The buffer stays where it is while the view
    // lives, so a cursor may keep it registered.
    void SetColumnName(int n, const CString& text);
    CString GetColumnName(int n) const;
    void SetColumnBuffer(int n, const CString& text);
    CString* GetColumnBuffer(int n);
    void SetColumnCategory(int n, int nCategory);
    int GetColumnCategory(int n) const;
    // The "Updateable on/off" switch (command 8754).
    BOOL IsUpdateableOn() const { return m_bUpdateableOn; }
    void SetUpdateableOn(BOOL bOn) { m_bUpdateableOn = bOn; }
    // Whether the last result can be updated; ShowUpdateableState puts string 1079 "updateable"
    // or 1080 "not updateable" as the view's updateable text.
    void SetUpdateable(BOOL bUpdateable) { m_bUpdateable = bUpdateable; }
    BOOL IsUpdateable() const { return m_bUpdateable; }
    void ShowUpdateableState();
    CString GetUpdateableText() const { return m_strUpdateableText; }
    // The result's status text (string 57345 "Ready" when pText is null or empty); the error flag
    // marks the result as failed.
    void ShowResultStatus(CWnd* pFrame, ACursor* pCursor, const CString* pText, BOOL bError);
    CString GetResultStatus() const { return m_strResultStatus; }
    BOOL IsResultFailed() const { return m_bResultFailed; }

private:
    struct ResultColumn
    {
        CString name;
        CString buffer;
        int nCategory = 0;
    };
    std::map<int, ResultColumn> m_resultColumns; // node-based: buffers never move
    BOOL m_bUpdateableOn = FALSE;
    BOOL m_bUpdateable = FALSE;
    CString m_strUpdateableText;
    CString m_strResultStatus;
    BOOL m_bResultFailed = FALSE;
};
