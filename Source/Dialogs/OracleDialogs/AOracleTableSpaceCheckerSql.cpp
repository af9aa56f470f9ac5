// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTableSpaceCheckerSql, the tablespace checker's SELECTs (see
// AOracleTableSpaceCheckerSql.h).
#include "Dialogs/OracleDialogs/AOracleTableSpaceCheckerSql.h"

#include "DBUtilities/AOracleUtil.h"

namespace
{
// The statement with the value as a literal between its apostrophes (apostrophes doubled).
CString withLiteral(const char* pszFormat, const CString& value)
{
    CString sql;
    sql.Format(pszFormat, AOracleUtil::QuoteLiteral(value).GetString());
    return sql;
}

// The statement with the file id in both of its places.
CString withFileId(const char* pszFormat, const CString& fileId)
{
    CString sql;
    sql.Format(pszFormat, fileId.GetString(), fileId.GetString());
    return sql;
}
} // namespace

CString AOracleTableSpaceCheckerSql::BuildDatafileSelect(const CString& tablespace)
{
    return withLiteral(kDatafileSelect, tablespace);
}

CString AOracleTableSpaceCheckerSql::BuildStatusSelect(const CString& tablespace)
{
    return withLiteral(kStatusSelect, tablespace);
}

CString AOracleTableSpaceCheckerSql::BuildBlocksSelect(const CString& file)
{
    return withLiteral(kBlocksSelect, file);
}

CString AOracleTableSpaceCheckerSql::BuildFileIdSelect(const CString& file)
{
    return withLiteral(kFileIdSelect, file);
}

CString AOracleTableSpaceCheckerSql::BuildExtentCountSelect(const CString& fileId)
{
    return withFileId(kExtentCountSelect, fileId);
}

CString AOracleTableSpaceCheckerSql::BuildExtentSelect(const CString& fileId)
{
    return withFileId(kExtentSelect, fileId);
}
