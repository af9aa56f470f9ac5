// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleLibraryRoot, the folder of one schema's libraries (label 614
// "Libraries", images 168/25, element type 112, multi-select 1024, stored parameter 0 the owner),
// a folder of the node kit. It counts and lists the owner's libraries in sys.all_libraries, one
// ATreeOracleLibrary per library, labelled with its name and file (LibraryLabel); New opens the
// library form (AOracleLibraryDlg), extract-all queues one AOracleLibraryDDL per library.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleLibraryRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleLibraryRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleLibraryRoot(const CString* pSchema = nullptr);

    // The label of a library's node: "<name> : <file>" with the file name trimmed of
    // white space at its right end, or the name alone when nothing is left of it. The texts are
    // taken as they stand (a "%" in them is no format).
    static CString LibraryLabel(const CString& name, const CString& fileSpec);
};
