// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlDDL, the base of the MySQL generators. Names are written bare,
// or in back quotes when they are no plain identifier or a reserved word of the dialect; the
// owner is the database. AMySqlUtil's extract helpers and the MySQL tree nodes make its generators.
//
// The generators read every catalogue result by column name (CatalogueRows), never by place, so
// a server that orders or adds columns differently is read the same. Values placed into
// catalogue statements and scripts are escaped string literals.
#pragma once

#include "DDLGenerator/ADDLGenerator.h"

#include <memory>
#include <vector>

class AMySqlCursor;

class AMySqlDDL : public ADDLGenerator
{
public:
    // Forwards to the root's Init.
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "owner.name" with PrefixSchema, else the name; each part through QuoteName.
    CString GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The name as MySQL statements write it (QuoteDialectName).
    static CString QuoteName(const CString& name);

    // ---- Texts shared by the generators (static, no server) ----
    // The text as a string literal between single quotes (quotes and backslashes escaped).
    static CString Literal(const CString& text);
    // The text between double quotes, each double quote and each backslash doubled.
    static CString DoubleQuoted(const CString& text);
    // An account as the GRANT statements name it: the user (through QuoteName), "@" and the host
    // between double quotes.
    static CString Account(const CString& user, const CString& host);
    // A privilege list of the privilege tables (a set value such as "Select,Insert,Grant") as a
    // GRANT writes it: upper case, each privilege followed by the column list when one is given
    // ("SELECT (a), INSERT (a)"); "Grant" is left out and sets *pGrantOption instead, the
    // server's "Delete versioning rows" is written as DELETE HISTORY. Empty for an empty set.
    static CString PrivilegeList(const CString& set, const CString& columnList, BOOL* pGrantOption);

    // One catalogue statement on an AMySqlCursor that shows its errors, its columns read by name
    // (any case). The statement is sent when the object is made.
    class CatalogueRows
    {
    public:
        CatalogueRows(AConnection* pConnection, const CString& statement);
        ~CatalogueRows();
        CatalogueRows(const CatalogueRows&) = delete;
        CatalogueRows& operator=(const CatalogueRows&) = delete;

        // Takes the whole result to the client and binds a buffer to each of its columns. FALSE
        // when there is none: the server's error has been shown once and the cursor is closed.
        BOOL Execute();
        // TRUE when the next row was read into the buffers.
        BOOL Fetch();
        // The value of the named column in the row last read ("(null)" for NULL); an empty text
        // when the result has no such column.
        const CString& Value(const char* pszColumn) const;
        // The result's columns by place (from 0): their names and values in the row last read.
        int GetColumnCount() const { return static_cast<int>(m_names.size()); }
        const CString& GetColumnName(int nColumn) const { return m_names[static_cast<size_t>(nColumn)]; }
        const CString& GetValueAt(int nColumn) const { return *m_values[static_cast<size_t>(nColumn)]; }
        // Shows the connection's last error (the cursor's display_error).
        void ShowError();
        void Close();

    private:
        AConnection* m_pConnection;
        std::unique_ptr<AMySqlCursor> m_pCursor;
        std::vector<CString> m_names;
        std::vector<std::unique_ptr<CString>> m_values;
    };

protected:
    // The root with the connection (not owned), the owner and the name, through Init.
    AMySqlDDL(AConnection* pConnection, const CString& owner, const CString& name);

    // The column and table grants held in mysql.columns_priv and mysql.tables_priv for the rows
    // the condition picks (a WHERE condition over db, table_name and user), each GRANT naming
    // the row's account and the row's database and table through GetQualifiedName, each
    // statement list opened by its comment line ("-- Grant column privileges of table %s" and
    // "-- Grant table privileges of table %s" with the table of its first statement). A table row
    // without table privileges (it only stands for its column grants) writes nothing. *pFailed:
    // a statement failed and the text holds what was written before it.
    CString GetPrivilegeGrants(AConnection* pConnection, const CString& condition, BOOL* pFailed);
    // With IncludeGrants, GetPrivilegeGrants of one table (owner = database), else empty: the
    // GetGrants of the table and user generators.
    CString GetTableGrants(AConnection* pConnection, CString* pOwner, CString* pName);
};
