// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlTableDDL, the generator of the script of a MySQL table: the DROP
// TABLE statement, the CREATE TABLE statement with its columns (information_schema.COLUMNS in
// ordinal order, defaults as the server gives them), its primary key in key order and its table
// options (information_schema.TABLES), and the column and table grants of the privilege tables;
// with IncludeIndexes it queues one AMySqlIndexDDL per secondary index. Made by AMySqlUtil's
// extract helpers and owned by the application's extract list.
// The MySQL table form's own CREATE and ALTER TABLE are built by Dialogs/MySqlDialogs/AMySqlTableSql.
#pragma once

#include "DDLGenerator/AMySqlDDL.h"

class AMySqlTableDDL : public AMySqlDDL
{
public:
    static constexpr int kObjectKind = 303;
    static constexpr int kOrder = 100;

    // The connection (not owned), the owner and the name; order 100, object kind 303.
    AMySqlTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    ~AMySqlTableDDL() override;
    // The drop statement, the CREATE TABLE statement and the grants, normalised; a failing
    // catalogue statement (its error shown) ends the text where it stood, not normalised. Queues
    // the indexes (ExtractIndexes).
    CString GetCreateScript() override;
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "DROP TABLE <qualified name>" and the end mark with IncludeDrop, else empty.
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeGrants, the column and table grants of the table (owner = database).
    CString GetGrants(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeIndexes, appends an AMySqlIndexDDL ("table.index") for each index of the table
    // but PRIMARY (part of the CREATE TABLE statement) to the extract list; returns empty text.
    CString ExtractIndexes(AConnection* pConnection, CString* pOwner, CString* pName) override;

private:
    // The column lines and the primary key of the CREATE TABLE statement appended to *pText, the
    // names of the table's other indexes in *pIndexes; FALSE when a statement failed.
    BOOL AppendColumns(AConnection* pConnection, CString* pOwner, CString* pName, CString* pText,
                       std::vector<CString>* pIndexes);
    // The table options appended to *pText; FALSE when the table has no row.
    BOOL AppendOptions(AConnection* pConnection, CString* pOwner, CString* pName, CString* pText);
};
