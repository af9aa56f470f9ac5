// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSourceHelp (dialog template 355), the source help popup of
// an Oracle editor: right at the caret it lists the columns of a table or view, or the procedures
// and functions of a package, named before a typed "." (or the table an alias of the statement
// being written stands for); the entry chosen with OK (Enter or a double click) goes back to the
// caller. It is the Oracle describe dialog of the editor's describe worker (CUIThreadShowHelper,
// installed by InstallDescribeDialog): the worker resolves the name and reads the entries on its
// clone of the connection, the popup runs modally on the user-interface thread, and the chosen
// text reaches the editor as command 1166. Its queries show no errors: a failure gives kind 0 or
// an empty list; the popup never writes to the output bar.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AListBoxWithIcon.h"

#include "core/CString.h"
#include "core/CStringArray.h"

#include <vector>

class AConnection;
class CCrystalTextView;

class AOracleSourceHelp : public ADialog
{
public:
    enum : UINT
    {
        IDD = 355,
        IDC_LIST = 1087,
    };
    // The object kinds it lists (DDL object kinds); 0: nothing to show.
    enum Kind
    {
        kNoKind = 0,
        kTable = 128,
        kView = 135,
        kPackage = 114,
        kPackageBody = 115,
    };
    // Images of the work bar's small image list.
    enum Image
    {
        kProcedureImage = 1,
        kFunctionImage = 2,
        kColumnImage = 18,
    };
    struct Entry
    {
        CString text;
        int nImage = 0;
    };

    // Both names are copied and upper-cased; the object looked up is the second name when it is
    // not empty, else the first. The view is the popup's parent.
    AOracleSourceHelp(AConnection* pConnection, CString* pFirstName, CString* pSecondName, int x, int y,
                      CCrystalTextView* pView);
    ~AOracleSourceHelp() override;

    // Installs the popup as the describe dialog of Oracle connections (server kind 1).
    static void InstallDescribeDialog();

    // The statement an alias is looked up in (CUIThreadShowHelper::ReadStatement); without one
    // the popup reads it from its view when it resolves.
    void SetStatement(const CString& statement)
    {
        m_strStatement = statement;
        m_bHasStatement = TRUE;
    }
    // Finds the kind of the named object (the popup's own two names are passed): a table, view,
    // package or package body by its name, else the table or view an alias of the statement
    // stands for, whose name then replaces the looked-up name. The kind is stored and returned.
    int ResolveObjectKind(CString* pFirstName, CString* pSecondName);
    // The same without a window, on any thread.
    static int ResolveKind(AConnection* pConnection, const CString& statement, CString& firstName,
                           CString& secondName);
    // The entries of a resolved object: columns sorted by name (of every schema's table of that
    // name), or one member per overload of a package. FALSE when the query failed (no entries).
    static BOOL ReadEntries(AConnection* pConnection, int nKind, const CString& name,
                            std::vector<Entry>& entries);
    // The kind resolved and the entries read beforehand (off the user-interface thread); the
    // popup then reads none itself.
    void TakeEntries(int nKind, const std::vector<Entry>& entries, BOOL bRead);

    int GetObjectKind() const { return m_nKind; }
    CString& GetFirstName() { return m_strFirstName; }
    CString& GetSecondName() { return m_strSecondName; }
    // The package members listed (kinds 114 and 115).
    const CStringArray& GetMemberNames() const { return m_memberNames; }
    // The entry last selected; read by the caller after OK.
    CString GetChosenText() const { return m_strChosenText; }
    AListBoxWithIcon& GetList() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The small node images, the entries, then the popup at its point (after a failed read it
    // stays where it is, with the arrow cursor).
    BOOL OnInitDialog() override;

    afx_msg void OnSelectionChanged();
    afx_msg void OnDoubleClick();
    DECLARE_MESSAGE_MAP()

private:
    AConnection* m_pConnection; // not owned
    CString m_strFirstName;
    CString m_strSecondName;
    CStringArray m_memberNames;
    int m_x;
    int m_y;
    int m_nKind = kNoKind;
    CCrystalTextView* m_pView; // the parent; not owned
    CString m_strChosenText;
    CString m_strStatement;
    BOOL m_bHasStatement = FALSE;
    std::vector<Entry> m_entries;
    BOOL m_bEntriesTaken = FALSE;
    BOOL m_bEntriesRead = FALSE;
    AListBoxWithIcon m_list;
};
