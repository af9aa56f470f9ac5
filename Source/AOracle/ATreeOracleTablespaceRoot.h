// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespaceRoot, the folder of the database's tablespaces under an
// Oracle connection root (label 682 "Tablespaces", images 276/64, element type 180, multi-select
// 1024), a folder of the node kit made without arguments. It counts and lists sys.dba_tablespaces,
// reading each tablespace's status with a statement of its own (one per tablespace, in list
// order), one ATreeOracleTablespace per tablespace with its status; a status that cannot be read
// fails the expansion as a failing list does. New opens the tablespace form (the next editor view
// in Oracle SQL); extract-all queues one AOracleTablespaceDDL per tablespace, and its menu entry
// and command are offered only while the login may read sys.dba_tablespaces (tested on every
// right click and focus change). User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTablespaceRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTablespaceRoot)

    // The row's expand hook: the kit's listing, each row completed with its tablespace's status
    // (WithStatus over the kit's reader).
    static void ExpandWithStatus(ATreeElement& node);
    // The reader that hands each row of read's list on with its tablespace's status appended,
    // read through read with one statement per row after the whole list is read; the cancel check
    // is asked before each status. A status that cannot be read ends the reading as its failure.
    static CatalogueReader WithStatus(const CatalogueReader& read);
};
