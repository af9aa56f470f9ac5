// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverElement, the base of every node of the SAND Searchable
// Archiver tree (the connection root, its folders and object nodes), each class a row of the node
// kit. The tree is read-only: it sends no DDL, only catalogue reads of the archive repository
// (through the statement runner with the Archiver cursor) and the commit of a refresh. It adds
// Refresh to a node's context menu and enables it on focus, before the entries and commands of the
// node's own row. A refresh commits the connection's transaction first (nothing else runs
// statements on an Archiver connection), then reads the children again. A folder made by a
// constructor with values (or copied) is a folder node; one the project reader re-creates is not.
// No runtime class. User-interface thread only.
#pragma once

#include "ATreeElement.h"

#include <functional>

class ATreeArchiverElement : public ATreeElement
{
public:
    // What an object node answers for its children while nodes report them (CheckChild "1", no
    // project being read, no tree filter in force); kCounted: a folder or the root (the kit's).
    static constexpr int kCounted = -2;
    // bShowErrors: the class's listing shows the server's refusal in the error box.
    explicit ATreeArchiverElement(int nChildren = kCounted, BOOL bShowErrors = FALSE);
    ~ATreeArchiverElement() override = default;

    // The base's entries, a separator, Refresh current node (32848); then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) enabled; then the row's.
    void OnSetFocus() override;
    // An object node: its fixed answer while nodes report their children, else -1 (a
    // placeholder without a count). Folders and the root: the kit's.
    int checkChild() override;
    // A node without children of its own (a column, a user) loses its placeholder and is marked
    // loaded; the others as the kit's (a listing, fixed folders).
    void OnExpanding() override;
    // Commits the connection (when the node has one), then the base's refresh (children read
    // anew); a node other than the root expands once more, which with its children loaded only
    // sorts them.
    void RefreshNode() override;
    // The runner with the Archiver cursor; the server's refusal shown in the error box for a class
    // that shows its errors, else only in the placeholder.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // The kit's initialisation; without an array (a constructor with values, a copy, a folder its
    // parent makes) a folder row's node becomes a folder node.
    void InitializeClass(CStringArray* pParameters) override;

protected:
    // Reads the listing through the runner with the Archiver cursor (errors shown as the class
    // says); fnEachRow, when given, runs on the worker on each fetched row before it is handed
    // over, while the statement is still open (a look-up on the same connection that adds
    // columns to the row).
    int ReadOnWorker(AConnection* pConnection, const CString& statement, int nColumns,
                     const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                     CString& error, const std::function<void(CatalogueRow& row)>& fnEachRow);
    // What the project reader's constructor of a folder does after InitializeNode: the node is not
    // a folder node, so the tree filter's names and its valid rule apply to it.
    void MarkReadFromProject() { SetRootElement(FALSE); }

private:
    BOOL IsLeaf() const;

    int m_nChildren;
    BOOL m_bShowErrors;
};
