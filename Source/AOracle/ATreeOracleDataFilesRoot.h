// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDataFilesRoot, the folder of a tablespace's data files under its
// tablespace node (label 587 "Data Files", images 282/65, element type 182, multi-select 1024;
// stored parameters 0 the tablespace node's schema, 1 the tablespace name, which are its schema
// and object name), a folder of the node kit. It counts and lists SYS.DBA_DATA_FILES of the
// tablespace with each file's size in whole megabytes as the server rounds it, and reads each
// file's status with AOracleUtil::GetDatafileStatus (one statement per file, on the same worker
// while the list stays open, when the active node has a connection); per row one
// ATreeOracleDataFiles (schema, file name, tablespace) labelled "<file> (<size> MB)", "0" for a
// size the server does not know, with its status. New opens the data file form (the next editor
// view in Oracle SQL) on the folder; no extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDataFilesRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleDataFilesRoot)

    // The row's read steps: each row of the listing completed with its file's status, read on the
    // worker while the list is open (AOracleUtil::GetDatafileStatus on the active node's
    // connection, which the expansion has made this folder; none without one).
    static void ReadFileStatus(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // The kit's child, labelled with its file and size, with its status.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
