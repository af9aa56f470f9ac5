// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresElement, the base of every node of the Ingres tree (the connection
// root, its five folders, a table's three folders and the object nodes), each class a row of the
// node kit. It adds Refresh to a node's context menu and enables it on focus (Object finder off),
// before the entries and commands of the node's own row. Catalogue reads run through the
// statement runner with the Ingres cursor showing its errors: a failing count shows the server's
// text and counts 0, a failing listing shows it and keeps nothing of what it had listed. A node
// that carries an owner (table, view, index, procedure, synonym) has the owner as its schema;
// its drop sends "<prefix><owner>.<name>", both names through AIngresUtil::QuoteName. A clone's
// drop sends nothing and leaves the project; an object kind without a drop of its own writes its
// line to the output bar and stays. No data of its own, no runtime class. User-interface thread
// only.
#pragma once

#include "ATreeElement.h"

class ATreeIngresElement : public ATreeElement
{
public:
    // The listing of a key constraint (primary, unique, foreign): its key columns of iikeys, of
    // its own owner (stored parameter 0), in key order, each a column node with an empty owner.
    static constexpr ATreeNodeRow::Expansion kKeyColumns = {
        .pszList = "SELECT column_name FROM   iikeys WHERE  constraint_name = '%s' AND    schema_name = '%s' "
                   "ORDER BY key_position",
        .fill = {1, 0},
        .pszChildClass = "ATreeIngresTableColumn",
        .childParameters = {ATreeNodeRow::Own(0), ATreeNodeRow::Column(0), ATreeNodeRow::kNone}};

    ATreeIngresElement() = default;
    ~ATreeIngresElement() override = default;

    // The base's entries, a separator, Refresh current node (32848); then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) on and Object finder (32847) off; then the row's.
    void OnSetFocus() override;
    // A counted folder: its count statement, a failure shown and counted 0. A node that lists
    // children of its own without a count (an index, a key): 1 while nodes report their children
    // (CheckChild "1", no project being read, no tree filter in force), else -1. A leaf: 0 in the
    // same case, else -1. The reference nodes: always 1.
    int checkChild() override;
    // A leaf (with a connection that is not busy) loses its placeholder and is selected; others as
    // the kit's.
    void OnExpanding() override;
    // The root: TRUE and nothing else. A clone: TRUE, nothing sent (the object stays on the
    // server). A row with a drop: its statement (DropStatement) through the statement runner, the
    // row's message with owner and name on success (TRUE), the server's text on failure (FALSE).
    // Another object node: RefuseDrop (FALSE). The rest (the reference nodes): the base's.
    BOOL OnDropObject() override;
    // Adds nothing to the extract list: TRUE.
    BOOL OnExtractObject() override;
    // The kit's initialisation; without an array (a constructor with values, a node its parent
    // makes, a copy) a folder row's node becomes a folder node.
    void InitializeClass(CStringArray* pParameters) override;
    // Through the statement runner, errors shown by the Ingres cursor.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;

    // "<prefix><owner>.<name>" of the row's drop, both names through AIngresUtil::QuoteName;
    // empty for a row without a drop.
    CString DropStatement();
    // TRUE when the node's stored parameter 2 (its owner) is exactly "$ingres".
    static BOOL IsSystemObject(ATreeElement& node);
    // The catalogue reader of the family: the statement runner with errors shown.
    static int ReadShowingErrors(AConnection* pConnection, const CString& statement, int nColumns,
                                 const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                 CString& error);

protected:
    // What a constructor without values does after InitializeNode (the project reader's): the
    // node is no folder node, so the tree filter's names and its valid rule apply to it.
    void MarkReadFromProject() { SetRootElement(FALSE); }
    // The first value of a count statement read with errors shown; 0 when it failed (and then
    // *pFailed, when given, TRUE).
    int CountShowingErrors(const CString& statement, BOOL* pFailed = nullptr);

private:
    // Neither a listing, nor fixed folders, nor children announced, nor a root.
    BOOL IsLeaf() const;
};
