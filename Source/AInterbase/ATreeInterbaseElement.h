// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: the InterBase tree's family. Its descriptor (kInterbaseFamily) puts Refresh
// (32848) into every node's context menu and enables it on focus, with the Object finder (32847)
// disabled; a folder other than the root expands once more after a refresh. Every read of the
// catalogue (the RDB$ tables) runs through the kit's reader with the connection held for the run:
// a listing commits the connection's open transaction first (AConnection::CommitBeforeRead), and
// each row's first column is right-trimmed; a class's own work on its reads (a look-up per row, the
// statement written anew) is its row's pfnPrepareRead, or the work an expand hook hands one read
// (ReadWithWork). ATreeInterbaseElement is the family's base, which hands the kit the descriptor,
// and keeps the family's drop and New rules and the reading steps. The rows are in ATreeInterbaseRoot (the
// connection root), ATreeInterbaseFolders (the root's nine folders and what each lists),
// ATreeInterbaseTableFolders (a table's five folders and the dependency folders) and
// ATreeInterbaseConstraintFolders (the four constraint folders and what each lists), built of the
// patterns and work of ATreeInterbaseRows. User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

#include <functional>

extern const ATreeFamily kInterbaseFamily;

class ATreeInterbaseElement : public ATreeElement
{
public:
    ATreeInterbaseElement() : ATreeElement(kInterbaseFamily) {}

    // A clone sends nothing and leaves the project (TRUE). A node whose kind the program does not
    // drop writes "<label> has not been dropped: ..." to the output bar and stays (FALSE).
    BOOL OnDropObject() override;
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
    // The family's worker steps (the descriptor's pfnPrepare): a listing commits the open
    // transaction first (a failed commit fails the read with the server's text); every read
    // right-trims each row's first column; then the work ReadWithWork hands the read.
    static void PrepareRead(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // Adds the work's steps after the steps the runner has (a row's pfnPrepareRead); the work runs
    // on the connection of the read.
    static void AddWork(AStatementRunner& runner, AConnection* pConnection, ListingWork work);
    // ReadCatalogue on the node with work of its own for this one read (after the family's steps,
    // before the row's).
    int ReadWithWork(ATreeRead eRead, const ListingWork& work, const CString& statement, int nColumns,
                     const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                     CString& error);

private:
    const ListingWork* m_pReadWork = nullptr; // ReadWithWork's, during its read
};
