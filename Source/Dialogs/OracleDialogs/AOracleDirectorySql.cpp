// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDirectorySql, the directory form's statements (see
// AOracleDirectorySql.h).
#include "Dialogs/OracleDialogs/AOracleDirectorySql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

// Fills the directory form's statement templates. Values inside apostrophes go through
// QuoteLiteral, which doubles apostrophes, while the templates supply the enclosing ones.
CString AOracleDirectorySql::BuildLoadSQL(const CString& owner, const CString& name)
{
    CString sql;
    sql.Format(kLoadSelect, AOracleUtil::QuoteLiteral(owner).GetString(),
               AOracleUtil::QuoteLiteral(name).GetString());
    return sql;
}

CString AOracleDirectorySql::BuildListSQL(const CString& owner)
{
    CString sql;
    sql.Format(kListSelect, AOracleUtil::QuoteLiteral(owner).GetString());
    return sql;
}

// For a new directory data_dir with the path /u01/o'neil, the name goes on as DATA_DIR and the
// literal becomes '/u01/o''neil'. The name is an identifier, so it takes QuoteIdentifier and the
// connection instead of QuoteLiteral.
CString AOracleDirectorySql::BuildSaveSQL(AConnection* pConnection, const CString& name, const CString& path,
                                          BOOL bReplace)
{
    CString upper = name;
    upper.MakeUpper();
    CString sql;
    sql.Format(bReplace ? "CREATE OR REPLACE DIRECTORY %s AS '%s'" : "CREATE DIRECTORY %s AS '%s' ",
               QuoteIdentifier(pConnection, upper).GetString(), AOracleUtil::QuoteLiteral(path).GetString());
    return sql;
}
