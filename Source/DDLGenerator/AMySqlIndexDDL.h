// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlIndexDDL, the generator of the script of an index of a MySQL table
// (name "table.index"): the DROP INDEX statement and CREATE [UNIQUE] INDEX, or for PRIMARY ALTER
// TABLE ... ADD PRIMARY KEY, rebuilt from SHOW INDEX. Made by AMySqlUtil's extract helpers and by
// AMySqlTableDDL::ExtractIndexes, owned by the application's extract list. The index form's own
// ALTER TABLE ... ADD is built by Dialogs/MySqlDialogs/AMySqlIndexSql.
#pragma once

#include "DDLGenerator/AMySqlDDL.h"

class AMySqlIndexDDL : public AMySqlDDL
{
public:
    static constexpr int kObjectKind = 307;
    static constexpr int kOrder = 50;

    // The connection (not owned), the owner and the name; order 50, object kind 307.
    AMySqlIndexDDL(AConnection* pConnection, const CString& owner, const CString& name);
    ~AMySqlIndexDDL() override;
    // Splits the name at its first "." into table and index, then the drop statement and the
    // index's statement, normalised. SHOW INDEX failing (its error shown), or no row of the
    // index, gives the comment line alone, not normalised.
    CString GetCreateScript() override;
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "DROP INDEX <name> ON <qualified table>" and the end mark with IncludeDrop, else empty; the
    // name argument is the index name.
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // The table the index belongs to; empty until the script splits the name.
    const CString& GetTable() const { return m_strTable; }

    // The length written after an index column: "(Sub_part)" for a column indexed by a prefix,
    // nothing for a column indexed whole (Sub_part "(null)"). Owner, table and column are not
    // needed for it.
    static CString GetColumnLength(const CString* pOwner, const CString* pTable, const CString* pColumn,
                                   const CString* pSubPart);

private:
    CString m_strTable;
};
