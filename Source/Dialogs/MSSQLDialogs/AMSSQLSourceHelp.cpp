// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLSourceHelp, the SQL Server column chooser (see AMSSQLSourceHelp.h).
#include "Dialogs/MSSQLDialogs/AMSSQLSourceHelp.h"

#include "DBUtilities/ADescribeLookup.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "Kernel/AMSSQLConnection.h"

// Works out which table or view the name before the dot stands for and supplies the statement for
// its columns. ResolveObject tries the name itself, then an alias of the editor's statement, and
// leaves the outcome in m_strTable and m_nFoundKind. The ColumnsStatement override reads
// m_strTable, so a successful resolve has to come first.
AMSSQLSourceHelp::AMSSQLSourceHelp(AConnection* pConnection, const CString& schema, const CString& object,
                                   int x, int y, CWnd* pEditor)
    : ADescribeListDlg(pConnection, schema, object, x, y, pEditor, kColumnImage)
{
}

AMSSQLSourceHelp::~AMSSQLSourceHelp() = default;

CString AMSSQLSourceHelp::ColumnsOf(const CString& name)
{
    return "SELECT c.name FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = " +
           AMSSqlUtil::QuoteLiteral(name) + " AND    t.name <> 'userdef' AND    c.xtype = t.xtype ORDER BY 1";
}

int AMSSQLSourceHelp::KindOfType(const CString& type)
{
    // A padded code such as "U " equals "U" only after the trim.
    CString code = type;
    code.Trim();
    if (code == "U" || code == "S")
        return kTableKind;
    return code == "V" ? kViewKind : 0;
}

int AMSSQLSourceHelp::kindOf(const CString& name) const
{
    return name.IsEmpty() ? 0 : KindOfType(ADescribeLookup::GetMSSQLObjectType(m_pConnection, name));
}

int AMSSQLSourceHelp::ResolveObject(const CString& schema, const CString& object)
{
    m_nFoundKind = 0;
    // A clone starts in the login's default database: the editor's database first.
    CString database, nodeSchema;
    ReadEditorNames(database, nodeSchema);
    if (database.IsEmpty())
        database = nodeSchema;
    // This must precede the lookups: ColumnsOf names no database, so it reads the current one.
    if (auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(m_pConnection); pMSSQL && !database.IsEmpty())
        pMSSQL->UseDatabase(database);
    const CString name = object.IsEmpty() ? schema : object;
    if ((m_nFoundKind = kindOf(name)) != 0)
    {
        m_strTable = name;
        return m_nFoundKind;
    }
    CString owner, table;
    // With "FROM dbo.emp e" and the name "e", no object "e" is found; the alias gives owner dbo
    // and table emp, which is looked up instead.
    if (!FindAliasedTable(Statement(), name, owner, table))
        return 0;
    if ((m_nFoundKind = kindOf(table)) != 0)
    {
        m_strTable = table;
        if (!owner.IsEmpty())
            m_strSchema = owner;
    }
    return m_nFoundKind;
}
