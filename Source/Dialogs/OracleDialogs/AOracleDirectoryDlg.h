// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDirectoryDlg, the form of one Oracle directory object
// (dialog template 340, in a plain child frame of document template 22): the directory name and
// its path. Unlike the other Oracle forms it has no controller and no "Show DDL" page: it reads
// the directory and the owner's directory list itself, and its save runs CREATE DIRECTORY, or
// CREATE OR REPLACE DIRECTORY when the loaded path changed, reports the result on the output bar
// (strings 5055 to 5059, with the server's error number and text), refreshes the connection's
// Directories folder and commits nothing. Its statements run through AStatementRunner; their texts
// come from AOracleDirectorySql. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleDirectorySql.h"

class AOracleDirectoryDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleDirectoryDlg)
public:
    enum ControlId
    {
        IDC_DIRECTORY = 339,
        IDC_PATH = 337,
    };
    static constexpr int kFolderElementType = 104; // the Directories folder

    // Reads the directory (owner and name; the name is upper-cased in place) and fills the list;
    // in alter mode the path edit shows the loaded path and the list selects the directory. Sets
    // the document title. FALSE when the SELECT failed (written to the trace only).
    BOOL LoadDirectory(CString* pOwner, CString* pName);
    // The owner's directories in the combo, selecting pSelectName when one has exactly that text.
    void FillDirectoryList(const CString& owner, const CString* pSelectName);

    BOOL IsShowingDirectory() const { return m_bExisting; }
    const CString& GetLoadedPath() const { return m_loadedPath; }

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // Saves as the mode says and reports on the output bar; no commit.
    void SaveObject() override;

protected:
    AOracleDirectoryDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDirectoryChanged();
    DECLARE_MESSAGE_MAP()

private:
    void output(UINT nId, const CString& name, const CString* pCode = nullptr,
                const CString* pText = nullptr);
    // The connection's Directories folder, refreshed when the tree has one.
    void refreshFolder();

    OracleIconListBox m_directoryCombo;
    AEdit m_pathEdit;
    BOOL m_bExisting = FALSE;                  // the form shows an existing directory
    CString m_owner, m_name, m_server, m_user; // as the last load stored them
    CString m_loadedPath;                      // the path after the last load in alter mode
};
