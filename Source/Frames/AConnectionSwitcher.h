// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AConnectionSwitcher, the connection combo of the SQL editor windows'
// browse toolbar. It lists the open connections as "user@server" with the server kind's image,
// refills itself when its list drops down (keeping the chosen entry), and a choice rebinds the
// window's editor and result view to that connection, moving the result view's own session to
// the chosen server. No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/OracleIconListBox.h"

#include <vector>

class AConnection;
class AResultViewServices;
class ASqlEditorServices;

class AConnectionSwitcher : public OracleIconListBox
{
public:
    static constexpr UINT kAskOpenTransaction = 61240;

    AConnectionSwitcher() = default;
    ~AConnectionSwitcher() override = default;

    // Appends an entry: the text, its connection (not owned) and a combo item with the image.
    void AddEntry(int nImage, const CString& text, AConnection* pConnection);
    // Empties the combo, the entry texts, the connections and the tool-tip texts.
    void ResetContent();
    // The browse thread disables the switcher while a statement runs.
    void Disable() { EnableWindow(FALSE); }
    void Enable() { EnableWindow(TRUE); }
    // The views the switcher rebinds (not owned); the frame sets them.
    void SetViews(ASqlEditorServices* pEditor, AResultViewServices* pResult)
    {
        m_pEditorView = pEditor;
        m_pResultView = pResult;
    }
    // The entry the views are bound to (the filler sets it; -1 none).
    void SetChosenEntry(int nIndex) { m_nChosen = nIndex; }
    int GetChosenEntry() const { return m_nChosen; }
    const CStringArray& GetEntryTexts() const { return m_entryTexts; }
    // The connection of entry nIndex; null for an index without one.
    AConnection* GetEntryConnection(int nIndex) const;

    // The list drops down: refilled with the open connections, the chosen entry kept when it is
    // still open (AUtil::FillConnectionSwitcher).
    afx_msg void OnDropDown();
    // An entry was chosen: the editor takes the connection's language and the connection; a
    // result view with a session of its own moves it to the chosen connection (asking first
    // when the session holds an open transaction: Yes commits, No rolls back, Cancel keeps the
    // connection and the former entry).
    afx_msg void OnSelChange();

    // Whether the session holds a transaction that is not ended (PostgreSQL and MySQL; FALSE for
    // the other kinds, whose sessions the switcher does not inspect).
    static BOOL HasOpenTransaction(AConnection* pConnection);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CStringArray m_entryTexts;
    std::vector<AConnection*> m_connections; // one per entry, not owned
    ASqlEditorServices* m_pEditorView = nullptr;
    AResultViewServices* m_pResultView = nullptr;
    int m_nChosen = -1; // the entry the views are bound to
};
