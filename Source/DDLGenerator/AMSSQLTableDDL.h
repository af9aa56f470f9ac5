// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMSSQLTableDDL, the generator of the script of a SQL Server table: the
// DROP TABLE statement and the CREATE TABLE statement with one line per column (name, type, size,
// NOT NULL), read from the owner database's catalogue (its dbo.sysobjects, syscolumns and
// systypes) whatever database the session is in. Made by the SQL Server tree nodes and owned by
// the application's extract list.
#pragma once

#include "DDLGenerator/AMSSQLDDL.h"

class AMSSQLTableDDL : public AMSSQLDDL
{
public:
    static constexpr int kObjectKind = 704;
    static constexpr int kOrder = 10;

    // The connection (not owned), the owner and the name; order 10, object kind 704.
    AMSSQLTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    ~AMSSQLTableDDL() override;
    // The drop statement and the CREATE TABLE statement, normalised. The object query failing
    // (its error shown) gives an empty text; the column query failing, the comment and the head
    // up to "(", not normalised; a table the database does not hold, "(" directly followed by ")".
    CString GetCreateScript() override;
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "DROP TABLE <qualified name>" and the end mark with IncludeDrop, else empty.
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The statements the script runs: the user table's id, and its columns (column name, type
    // name, length, precision, scale, nullable flag) in column order, each in the database's own
    // catalogue ("<database>." in front, none for an empty database).
    static CString ObjectStatement(const CString& database, const CString& table);
    static CString ColumnStatement(const CString& database, const CString& objectId);
};
