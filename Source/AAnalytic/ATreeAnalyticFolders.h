// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the Analytic root's two folders and the nodes each lists, in the root's
// order, each class a row of the node kit (ATreeAnalyticFolders.cpp) registered under its class
// name. Element types, labels and images stand in the rows. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

// "Schemas" (element type 1009, label 665; no stored parameters; images 5370/235): counts and
// lists public.schemas, one schema node per row, sorted by name.
class ATreeAnalyticSchemaRoot : public ATreeAnalyticElement
{
    TARVIK_TREE_NODE_BODY(ATreeAnalyticSchemaRoot)
    // A domain, table or view generator per object of every schema, in the server's order; FALSE
    // when the statement failed.
    BOOL OnExtractObject() override;
};

// One schema (element type 1010; stored parameter 0 the schema; images 5370/235). It expands,
// without a statement, into Tables, Views, Domains and its grants. Drop sends "DROP SCHEMA
// <schema>" (the name through AAnalyticUtil::QuoteName), writes its line to the output bar and
// commits.
class ATreeAnalyticSchema : public ATreeAnalyticElement
{
    TARVIK_TREE_NODE_BODY(ATreeAnalyticSchema)
    // "DROP SCHEMA " and the schema, put together as "%s %s" (two blanks before the name).
    CString DropStatement() override;
    // The schema names the node in the drop's message.
    CString DropName() override { return GetSchema(); }
    // A domain, table or view generator per object of the schema, in the server's order; FALSE
    // (nothing queued) when the statement failed.
    BOOL OnExtractObject() override;
};

// "Authorizations" (element type 1011, label 1917; no stored parameters; images 5371/236):
// counts and lists public.authorizations, one user node per row; Add object opens the user form
// (document template 65).
class ATreeAnalyticUserRoot : public ATreeAnalyticElement
{
    TARVIK_TREE_NODE_BODY(ATreeAnalyticUserRoot)
    // One authorization generator per authorization; FALSE when the statement failed.
    BOOL OnExtractObject() override;
};

// One authorization (element type 1012; stored parameter 0 its name): no children of its own;
// Drop sends "DROP AUTHORIZATION <name>".
TARVIK_TREE_NODE(ATreeAnalyticUser, ATreeAnalyticElement);
