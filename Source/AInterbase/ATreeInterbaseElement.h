// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseElement, the base of every node of the InterBase tree (the
// connection root, its folders and the object nodes), each class a row of the node kit. It adds
// Refresh to a node's context menu and enables it on focus (Object finder disabled), before the
// entries and commands of the node's own row; it reads the catalogue (the RDB$ tables) through
// the statement runner with the connection held for the run: a listing commits the connection's
// open transaction first, right-trims each row's name and runs its class's per-row lookups on the
// worker while the listing is open; a count does not commit. A folder expands once more after a
// refresh. No data of its own, no runtime class. User-interface thread only.
#pragma once

#include "ATreeElement.h"

#include <functional>
#include <memory>

class ATreeInterbaseElement : public ATreeElement
{
public:
    ATreeInterbaseElement() = default;
    ~ATreeInterbaseElement() override = default;

    // The base's entries, a separator, Refresh current node (32848); then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) enabled, Object finder (32847) disabled; then the row's.
    void OnSetFocus() override;
    // A listing folder counts through ReadCatalogue (without the commit); others as the kit's.
    int checkChild() override;
    // The base's refresh (children read anew); a folder other than the root expands once more,
    // which with its children loaded only sorts them.
    void RefreshNode() override;
    // A clone sends nothing and leaves the project (TRUE). A node whose kind the program does not
    // drop writes "<label> has not been dropped: ..." to the output bar and stays (FALSE).
    BOOL OnDropObject() override;

    // The system-object test of the kit's rows: stored parameter 2 (the catalogue's
    // RDB$SYSTEM_FLAG as fetched) is a number other than 0 ("NULL", blanks and "0" are a user
    // object's). A domain is also a system one when its name starts with "RDB$".
    static BOOL IsSystemObject(ATreeElement& node);
    static BOOL IsSystemDomain(ATreeElement& node);

    // Records the folder as the form element in create mode (no InterBase form is opened); then
    // the base's New.
    void OnNewObject() override;

    // What a read adds on the worker: fnBeforeList after the commit, before the statement is made
    // (it may look up what the statement needs and write the statement anew); fnEachRow on each
    // fetched row (its first column already right-trimmed), adding what it looks up as further
    // columns. Both may run statements on the connection, which the run holds.
    struct ListingWork
    {
        std::function<void(AConnection* pConnection, CString& statement)> fnBeforeList;
        std::function<void(AConnection* pConnection, CatalogueRow& row)> fnEachRow;
    };

protected:
    // The class's work on its listing and on its count (none by default). Made on the
    // user-interface thread before the run: what it captures of the node is copied then.
    virtual ListingWork GetListingWork() { return {}; }
    virtual ListingWork GetCountWork() { return {}; }
    // The kit's listing read: ReadCatalogue with the commit and GetListingWork (a class whose
    // listing takes several statements reads them all here).
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;

    // Reads a catalogue statement through the statement runner (the kit's reader signature):
    // the InterBase connection is held (BUSY_HELD) for the run unless a run around it holds it
    // already, and given back at its end; with bCommit its open transaction is committed first
    // (a failed commit fails the read with the server's text). Each row's first column is
    // right-trimmed, then work.fnEachRow runs on it.
    static int ReadCatalogue(BOOL bCommit, const ListingWork& work, AConnection* pConnection,
                             const CString& statement, int nColumns,
                             const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                             CString& error);
    // Runs a statement of one row on the worker (the connection held) and gives its columns,
    // each right-trimmed; empty without a row. FALSE when it failed, its error shown (a box
    // carried to the user-interface thread when called there).
    static BOOL ReadOneRow(AConnection* pConnection, const CString& statement, int nColumns,
                           CatalogueRow& row);
    // A key folder's listing work: each row (constraint, index) gets its index right-trimmed and
    // the label "<constraint> - <index>" as a third column.
    static ListingWork KeyListingWork();
    // The listing or count work of a node that lists the columns of an index in key order, each
    // labelled with its declaration in the index's table (looked up once per read): the index is
    // *pIndex; when that is empty and the constraint is not, the constraint's index is looked up
    // first and kept in *pIndex. The statement is written anew from pszFormat with the index.
    static ListingWork IndexColumnsWork(const char* pszFormat, std::shared_ptr<CString> pIndex,
                                        const CString& constraint, BOOL bColumns);
    // A key node's index: stored parameter 2, right-trimmed.
    void SetIndexParameter(const CString& index);
    // IndexColumnsWork for a key node whose row lists (or counts) the columns of its index: the
    // index stored parameter 2, with bByConstraint found through the constraint (stored parameter
    // 1) when it is empty.
    ListingWork StoredIndexWork(BOOL bCount, BOOL bByConstraint);
    // The clone's label of the family's object nodes: "<item text> - <DATABASE> - <USER>", the
    // connection's database and user in upper case; the copy is named and its item written.
    static void LabelCloneWithConnection(ATreeElement* pCopy, AConnection* pConnection);
};
