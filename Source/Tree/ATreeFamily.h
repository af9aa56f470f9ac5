// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: ATreeFamily, what one server family hands the node kit. A family (the
// PostgreSQL tree, the Oracle tree ...) is one constant descriptor, handed to ATreeElement by its
// base's constructor; ATreeElement's dispatch reads it together with each node's row
// (ATreeNodeRow.h) and does the rest. A descriptor holds data and at most a function or two; what
// is really the connection's (holding it busy during a read, filling a literal in the server's
// dialect) is asked of the connection (AConnection), not written here. Without a family a node
// takes kPlainFamily: the plain kit. Constant; UI thread only.
//
// The descriptor's blocks, in this order:
//   1. menu: the entries after the common ones of every node and before the row's;
//   2. focus: the main frame's commands set when a node of the family gets the focus;
//   3. reading: how the kit's one reader (ATreeElement::ReadCatalogue) runs the family's
//      statements, and the family's literal rule;
//   4. children: what a node no statement counts answers (by its shape), what a leaf's expansion
//      does, whether the nodes insert in blocks;
//   5. refresh: what Refresh does around and after reading the children again;
//   6. stored parameters: the rule of the rows' number parameter;
//   7. folder nodes read from a project.
#pragma once

#include "Tree/ATreeNodeRow.h"

class AStatementRunner;

// What a read of the kit is for (ATreeElement::ReadCatalogue).
enum class ATreeRead : unsigned char
{
    List,    // a listing's rows (the expansion)
    Count,   // a count (checkChild)
    Extract, // extract-all's rows
    Lookup,  // a look-up of a node's own (an owner id, an index key)
};

struct ATreeFamily
{
    // 1. Menu: after the common entries (ATreeElement::AppendNodeMenu) and a separator (none
    // without entries), in order; kNeedsConnection grays an entry while the active node has no
    // connection. A right click on a node that is no folder node (ATreeNodeRow::bFolder) only
    // selects its item with bMenuOnFoldersOnly.
    ATreeNodeRow::MenuItem menu[ATreeNodeRow::kMaxMenuItems] = {};
    BOOL bMenuOnFoldersOnly = FALSE;

    // 2. Focus: after the common flags (ATreeElement::EnableNodeCommands), before the row's:
    // enabled, disabled, set to whether the node has a connection, and enabled on an object node
    // (a row with its object part).
    ATreeRowList focusOn;
    ATreeRowList focusOff;
    ATreeRowList focusConnected;
    ATreeRowList focusObjectNodes;

    // 3. Reading. Every statement of the kit runs through AStatementRunner on a worker; the
    // connection holds itself for the run as its kind does (AConnection::TakeForRun).
    struct Reading
    {
        BOOL bShowErrors = FALSE; // the cursor shows the server's text of a failed read (its box)
        BOOL bReadAhead = FALSE;  // listings read ahead (AStatementRunner::SetReadAhead)
        // A listing the server refuses shows its text in the error box ("TarvikSQL Error") as
        // well as in the placeholder.
        BOOL bErrorBox = FALSE;
        // What a count that cannot be read answers (-1: unknown, the folder keeps its button).
        int nFailedCount = -1;
        // A folder counted by the rows of its list keeps them for its expansion in the same step
        // (ATreeElement::CountKeepingListing), which then sends no second listing.
        BOOL bCountServesListing = FALSE;
        // The family's worker steps of a read (a database made current first, a commit, a look-up
        // per row ...), set on the runner (AStatementRunner::SetWorkerSteps, SetColumnsByName)
        // on the user-interface thread before the run; what a step needs of the node it copies
        // then. Null: none. A class's own steps are its row's (ATreeNodeRow::Hooks::pfnPrepareRead).
        void (*pfnPrepare)(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner) = nullptr;
    };
    Reading reading;
    // How a value of a node is written into a catalogue statement when its row names no fill of
    // its own (ATreeNodeRow::Expansion::pfnFill); null: the connection's literal
    // (AConnection::LiteralInside).
    ATreeFillFunction pfnLiteral = nullptr;

    // 4. Children. What checkChild answers for a node no statement counts, by its shape, unless
    // its row answers itself (ATreeNodeRow::children); kUnset: as leaf and children.
    struct Answers
    {
        ATreeNodeRow::Announce leaf = {0, 0};       // a leaf (ATreeNodeRow::IsLeaf)
        ATreeNodeRow::Announce children = {-1, -1}; // fixed folders, made or uncounted children
        ATreeNodeRow::Announce objectLeaf;          // ... of an object node (kUnset: as leaf)
        ATreeNodeRow::Announce objectChildren;      // (kUnset: as children)
        ATreeNodeRow::Announce listingNode;         // a listing node that is no folder node
                                                    // (kUnset: counted as a folder)
    };
    Answers answers;
    // What expanding a leaf does (with bObjectNodesOnly only a leaf object node's; another leaf
    // only selects its item), in this order: (bOnce) the expansion pattern with nothing to make
    // (ATreeElement::ExpandOnce: connection checks, wait cursor, placeholder gone, loaded, own
    // children sorted) and nothing else; otherwise, with bNeedsFreeConnection only while
    // connected and the connection is free (CheckBusy shows the busy text), the placeholder goes
    // (bDropsPlaceholder), the node counts as loaded (bMarksLoaded), its item is selected, and
    // its own children or its siblings are sorted as the filter asks (eSort).
    enum : unsigned char
    {
        kNoSort,
        kSortOwn,
        kSortSiblings,
    };
    struct LeafExpansion
    {
        BOOL bOnce = FALSE;
        BOOL bNeedsFreeConnection = FALSE;
        BOOL bDropsPlaceholder = FALSE;
        BOOL bMarksLoaded = FALSE;
        unsigned char eSort = kNoSort;
        BOOL bObjectNodesOnly = FALSE;
    };
    LeafExpansion leafExpansion;
    // The nodes go into the tree as the kit inserts them, so a listing inserts a block of them
    // with one tree message (ATreeElement::InsertsInBlocks).
    BOOL bInsertsInBlocks = FALSE;

    // 5. Refresh (ATreeElement::RefreshAsFamily): with bCommitFirst the connection's transaction
    // is committed first (the catalogue is read in a transaction of its own); then the children
    // are read again; with bRecount the node's count in its label is read anew; then the node
    // expands once more as eExpandAgain says (which with its children loaded only sorts them).
    enum : unsigned char
    {
        kNever,
        kAlways,
        kNotRoot,        // every node but a connection root
        kFolders,        // folder nodes (ATreeNodeRow::bFolder), a root among them
        kFoldersNotRoot, // folder nodes but a connection root
    };
    struct Refresh
    {
        BOOL bCommitFirst = FALSE;
        BOOL bRecount = FALSE;
        unsigned char eExpandAgain = kNever;
    };
    Refresh refresh;

    // 6. Stored parameters: how the rows' number parameter (ATreeNodeRow::nNumberParameter) is
    // kept once the parameters are there: kDigitsOnly its decimal digits (blanks around them
    // dropped), anything else as empty; kLeadingNumber its leading decimal number as text.
    enum : unsigned char
    {
        kDigitsOnly,
        kLeadingNumber,
    };
    unsigned char eNumberRule = kDigitsOnly;

    // 7. Folder nodes read from a project: with bProjectFoldersFiltered a folder node (no connection
    // root) made without its first stored parameter (the project reader's node, whose parameters
    // InitializeClass hands over with an array) is no folder node (ATreeElement::SetRootElement),
    // so the tree filter's names and its valid rule apply to it.
    BOOL bProjectFoldersFiltered = FALSE;
};

// The plain kit: no menu or focus of a family, the plain reader, the kit's answers.
inline constexpr ATreeFamily kPlainFamily{};
