// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticSchema, the node of one schema (element type 1010; stored
// parameter 0 the schema; images 5370/235). It expands, without a statement, into Tables, Views,
// Domains and its grants. Drop sends "DROP SCHEMA  <schema>" (the name through AAnalyticUtil::QuoteName),
// writes its line to the output bar and commits; Extract queues a generator for every domain,
// table and view of the schema. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticSchema : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticSchema)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticSchema(const CString* pSchema = nullptr);
    // "DROP SCHEMA " and the schema, put together as "%s %s" (two blanks before the name).
    CString DropStatement() override;
    // The schema names the node in the drop's message.
    CString DropName() override { return GetSchema(); }
    // A domain, table or view generator per object of the schema, in the server's order; FALSE
    // (nothing queued) when the statement failed.
    BOOL OnExtractObject() override;

protected:
    // Tables, Views, Domains and the schema's grants (with its object name, which is empty).
    void MakeFolders(std::vector<ATreeElement*>& folders) override;
};
