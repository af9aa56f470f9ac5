// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDirectory, the node of one directory object (a server path) (class
// name "ATreeOracleDirectory", element type 168, icon 197, image 41, multi-select 1025; stored
// parameters 0 the owner, 1 the directory name, which are its schema and object name), a leaf
// object node of the node kit labelled by its folder "<name> : <path>". The directory form
// (AOracleDirectoryDlg) opens on a double click, Add object and Alter object; a directory belongs
// to no schema, so its drop is "DROP DIRECTORY  <name>" (two blanks) and its message names it
// alone. Its focus enables Extract objects, which adds nothing; its menu has no such entry.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDirectory : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDirectory)
public:
    // Owner and directory name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleDirectory(const CString* pOwner = nullptr, const CString* pName = nullptr);
};
