// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlIndexDDL, the generator of the script of an index of a MySQL table (name
// "table.index"). Made by AMySqlUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AMySqlDDL.h"

class AMySqlIndexDDL : public AMySqlDDL
{
public:
    static constexpr int kObjectKind = 307;
    static constexpr int kOrder = 50;

    // The connection (not owned), the owner and the name; order 50, object kind 307.
    AMySqlIndexDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // The table the index belongs to; empty until the script splits the name.
    const CString& GetTable() const { return m_strTable; }

private:
    CString m_strTable;
};
