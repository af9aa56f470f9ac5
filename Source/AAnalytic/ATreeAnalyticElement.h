// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the SAND Analytic Server tree's family. Its descriptor (kAnalyticFamily)
// puts Refresh (32848) into every node's context menu and enables it on focus; a node without
// children of its own (a user, a grant) shows a placeholder only while children are not counted,
// which its first expansion removes; a refresh commits the connection's transaction first (the
// root's connection carries the tree and the forms, which commit after each save, so the commit
// ends nobody else's work) and a node other than the root expands once more. The catalogue is
// read through the kit's reader (the statement runner with the Analytic cursor, errors not
// shown). ATreeAnalyticElement is the family's base, which hands the kit the descriptor and keeps
// what is SAND's: an object node whose row names a drop runs it with every name through
// AAnalyticUtil::QuoteName and commits after it; a folder made by a constructor with values, by
// its parent or as a copy is a folder node, one the project reader re-creates with its stored
// parameters is not; the folders of an object take its kind ("TABLE", "VIEW", "DOMAIN",
// "SCHEMA", "COLUMN") as a value (RowValue). The rows are in ATreeAnalyticRoot (the connection
// root), ATreeAnalyticFolders (the root's two folders and what each lists),
// ATreeAnalyticSchemaFolders (a schema's four folders and what each lists) and
// ATreeAnalyticObjectFolders (the folders of tables, views and columns and what each lists),
// built of the patterns and steps of ATreeAnalyticRows. User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

extern const ATreeFamily kAnalyticFamily;

class ATreeAnalyticElement : public ATreeElement
{
public:
    ATreeAnalyticElement() : ATreeElement(kAnalyticFamily) {}

    // The values the folders of an object take beside its stored parameters (RowValue): an empty
    // text, the object's kind by its element type ("SCHEMA", "TABLE", "VIEW", "DOMAIN",
    // "COLUMN"; empty for any other node), its schema and its object name (right-trimmed).
    enum : int
    {
        kEmptyValue,
        kKindValue,
        kSchemaValue,
        kObjectValue,
    };
    CString RowValue(int nValue) override;

    // The root: TRUE only. A clone sends nothing and leaves the project (TRUE). A node whose row
    // names a drop runs DropStatement on its connection, errors not shown: done, the row's message
    // with the schema and the name (the name alone for bNameOnly) goes to the output bar (TRUE);
    // refused, the server's text goes there (FALSE). Then, for every node with a connection, the
    // commit, and the project is marked changed.
    BOOL OnDropObject() override;
    // The kit's initialisation and the folder mark (KeepFolderMark).
    void InitializeClass(CStringArray* pParameters) override;

    // The node's DROP statement; empty for a node without a drop of its own. The row's prefix
    // followed by the schema and the object name, each through AAnalyticUtil::QuoteName and
    // joined by a dot (the name alone for bNameOnly).
    virtual CString DropStatement();
    // The name a drop of a bNameOnly row names: the object name (a schema's node: its schema).
    virtual CString DropName() { return GetObjectName(); }

    // The connection's commit on a worker (its failure shows the connection's box); nothing
    // without a connection.
    static void CommitConnection(AConnection* pConnection);
    // The folder mark of the SAND families: without an array (a constructor with values, a copy,
    // a folder its parent makes) a folder row's node is a folder node; a folder row with stored
    // parameters that the project reader re-creates (an array) is not, so the tree filter's names
    // and its valid rule apply to it. A connection root keeps its mark.
    static void KeepFolderMark(ATreeElement& node, const CStringArray* pParameters);

protected:
    // One DDL generator per row of the statement (kind, schema, name): "DOMAIN", "TABLE" and
    // "VIEW" (the kind trimmed on both sides) queue the domain, table and view generators; other
    // kinds nothing. FALSE when the statement failed (what was queued before stays).
    BOOL ExtractByKind(const CString& statement);
    // One authorization generator per authorization, with the login user (connection text 1) as
    // owner. FALSE when the statement failed.
    BOOL ExtractAuthorizations();
};
