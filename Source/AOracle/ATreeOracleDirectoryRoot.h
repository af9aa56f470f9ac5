// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDirectoryRoot, the folder of the directories (label 593
// "Directories", images 197/41, element type 104, multi-select 1024, stored parameter 0 the
// owner), which only the schema SYS shows; a folder of the node kit. It counts and lists the
// owner's directories in sys.all_directories, one ATreeOracleDirectory per directory labelled
// "<name> : <path>", sorted as the tree filter asks; New opens the directory form
// (AOracleDirectoryDlg). No extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDirectoryRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDirectoryRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleDirectoryRoot(const CString* pSchema = nullptr);
};
