// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticDDL, the base of the SAND Analytic Server generators. Names are written
// bare, or in double quotes when they are no plain identifier or a reserved word of the dialect; the owner is
// the schema. The SAND Analytic Server tree nodes make its generators.
//
// Their catalogue queries run on cursors that show no errors: a failing query ends its part of the
// script quietly. Values placed between the queries' single quotes have each quote doubled.
#pragma once

#include "DDLGenerator/ADDLGenerator.h"

#include <memory>
#include <vector>

class AAnalyticCursor;

class AAnalyticDDL : public ADDLGenerator
{
public:
    // Forwards to the root's Init.
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "owner.name" with PrefixSchema, else the name; each part through QuoteName.
    CString GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The name as SAND Analytic Server statements write it (QuoteDialectName).
    static CString QuoteName(const CString& name);
    // The text with each single quote doubled, for the '%s' of a catalogue query.
    static CString Escaped(const CString& text);
    // TRUE for a text of digits only: a catalogue number that may go into a query unquoted.
    static BOOL IsNumber(const CString& text);

protected:
    // The root with the connection (not owned), the owner and the name, through Init.
    AAnalyticDDL(AConnection* pConnection, const CString& owner, const CString& name);

    // One catalogue query on an AAnalyticCursor that shows no errors, its first nColumns columns
    // bound in select-list order to buffers of 4096 blanks.
    class CatalogueQuery
    {
    public:
        CatalogueQuery(AConnection* pConnection, const CString& statement, int nColumns);
        ~CatalogueQuery();
        CatalogueQuery(const CatalogueQuery&) = delete;
        CatalogueQuery& operator=(const CatalogueQuery&) = delete;

        // FALSE when the query failed; the cursor has then been told to show its error (it
        // shows nothing) and closed.
        BOOL Execute();
        // TRUE when the next row was read into the buffers.
        BOOL Fetch();
        // The value of column nColumn (from 0) in the row last read; a NULL value is empty.
        const CString& operator[](int nColumn) const { return *m_values[static_cast<size_t>(nColumn)]; }
        void Close();

    private:
        std::unique_ptr<AAnalyticCursor> m_pCursor;
        std::vector<std::unique_ptr<CString>> m_values;
    };
};
