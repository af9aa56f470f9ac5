// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticElement, the base of every node of the SAND Analytic Server
// tree (the connection root, its folders and object nodes), each class a row of the node kit. It
// adds Refresh to a node's context menu and enables it on focus, before the entries and commands
// of the node's own row; the catalogue is read through the kit's reader (the statement runner with
// the Analytic cursor, errors not shown). A refresh and a drop commit the connection's
// transaction first (the root's connection carries the tree and the forms, which commit after
// each save, so the commit ends nobody else's work); an object node whose row names a drop runs
// it with every name through AAnalyticUtil::QuoteName. A folder made by a constructor with values
// (or copied) is a folder node; one the project reader re-creates is not. No runtime class.
// User-interface thread only.
#pragma once

#include "ATreeElement.h"

#include <functional>
#include <vector>

class ATreeAnalyticElement : public ATreeElement
{
public:
    // How a node without children of its own shows it.
    enum class Leaf
    {
        None,        // not a leaf: the root, a folder or a key
        Placeholder, // user, grant: a placeholder while children are not counted
        Folders,     // schema, table, view, column, domain: fixed folders (MakeFolders), counted 1
    };

    // bDomainTexts: the class's listing reads a domain number as its fifth column and hands each
    // row on with that domain's text as a sixth (ReadWithDomainNames).
    explicit ATreeAnalyticElement(Leaf eLeaf = Leaf::None, BOOL bDomainTexts = FALSE);
    ~ATreeAnalyticElement() override = default;

    // The base's entries, a separator, Refresh current node (32848); then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) enabled; then the row's.
    void OnSetFocus() override;
    // While nodes report their children (CheckChild "1", no project being read, no tree filter in
    // force) a Placeholder leaf has none (0) and a node of Folders has them (1); otherwise both
    // -1. Others as the kit's.
    int checkChild() override;
    // A leaf (with a connection that is not busy) loses its placeholder and is selected; a node
    // of Folders makes its folders (MakeFolders) once, unless a project is read, inserted under
    // the active node and registered in order; others as the kit's.
    void OnExpanding() override;
    // Commits the connection (when the node has one), then the base's refresh (children read
    // anew); a node other than the root expands once more, which with its children loaded only
    // sorts them.
    void RefreshNode() override;
    // The root: TRUE only. A clone sends nothing and leaves the project (TRUE). A node whose row
    // names a drop runs DropStatement on its connection, errors not shown: done, the row's message
    // with the schema and the name (the name alone for bNameOnly) goes to the output bar (TRUE);
    // refused, the server's text goes there (FALSE). Then, for every node with a connection, the
    // commit, and the project is marked changed.
    BOOL OnDropObject() override;
    // The kit's reader, or ReadWithDomainNames for a class with domain texts.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // The kit's initialisation; without an array (a constructor with values, a copy, a folder its
    // parent makes) a folder row's node becomes a folder node.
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
    // The column definition of a catalogue row (name, type, length, scale) as the column folders
    // and the key nodes name their column nodes (AAnalyticUtil::FormatColumnType with the name).
    static void NameColumnFromRow(ATreeElement& child, const std::vector<CString>& row);
    // A column node's label: its name, and " (<domain>)" with a domain ("%s (%s)"), unless the
    // name ends with it already (a clone's or a project's node, named with the item text).
    static CString ColumnLabel(ATreeElement& column, const CString& domain);
    // Reads a listing whose fifth column is a domain number, on the worker, and appends to each
    // row, while the statement is still open, the text of that domain (schema, a point and its
    // name; empty without a visible domain: AAnalyticUtil::GetDomainName) as a sixth column
    // (the Archiver's column folder reads its columns so as well).
    static int ReadWithDomainNames(AConnection* pConnection, const CString& statement, int nColumns,
                                   const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                   CString& error);

protected:
    // The folders a node of Folders makes when it expands, in order; none in the base.
    virtual void MakeFolders(std::vector<ATreeElement*>& folders) { (void)folders; }
    // What the project reader's constructor of a folder does after InitializeNode: the node is not
    // a folder node, so the tree filter's names and its valid rule apply to it.
    void MarkReadFromProject() { SetRootElement(FALSE); }
    // Reads a listing on the worker, with fnEachRow run there on each row (on the same
    // connection, while the statement is still open) before the row is handed over.
    static int
    ReadWithRowStep(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error,
                    std::function<void(AConnection* pConnection, std::vector<CString>& row)> fnEachRow);
    // One DDL generator per row of the statement (kind, schema, name): "DOMAIN", "TABLE" and
    // "VIEW" (the kind trimmed on both sides) queue the domain, table and view generators; other
    // kinds nothing. FALSE when the statement failed (what was queued before stays).
    BOOL ExtractByKind(const CString& statement);
    // One authorization generator per authorization, with the login user (connection text 1) as
    // owner. FALSE when the statement failed.
    BOOL ExtractAuthorizations();

private:
    Leaf m_eLeaf;
    BOOL m_bDomainTexts;
};
