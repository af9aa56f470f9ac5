// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLSourceHelp, the column chooser of a SQL Server SQL editor (template 355):
// for the name typed before a "." it lists the columns of that table or view, or of the one an
// alias of the SELECT around the caret stands for, and hands the column double-clicked to the
// editor. The statements run on the describe worker's clone of the editor's connection
// (ADescribeListDlg), in the editor's database (its current one, else its node's), and take the
// names as typed. User-interface thread for the popup.
#pragma once

#include "Forms/ADescribeListDlg.h"

class AMSSQLSourceHelp : public ADescribeListDlg
{
public:
    static constexpr int kTableKind = 704;
    static constexpr int kViewKind = 706;
    static constexpr int kColumnImage = 161;

    AMSSQLSourceHelp(AConnection* pConnection, const CString& schema, const CString& object, int x, int y,
                     CWnd* pEditor);
    ~AMSSQLSourceHelp() override;

    // 704 for a table, 706 for a view named by the object text (the schema text when it is
    // empty), else for the one an alias of the SELECT around the caret names (its owner becomes
    // the schema member); 0 otherwise.
    int ResolveObject(const CString& schema, const CString& object);

    // ---- Statements and kinds (no window, no server) ----
    // The columns of the table or view of that name, by name.
    static CString ColumnsOf(const CString& name);
    // The kind of a type code (blanks trimmed): "U" (a user table) and "S" 704, "V" 706, else 0.
    static int KindOfType(const CString& type);

protected:
    int Resolve(const CString& schema, const CString& object) override
    {
        return ResolveObject(schema, object);
    }
    CString ColumnsStatement() const override { return ColumnsOf(m_strTable); }

private:
    int kindOf(const CString& name) const;
};
