// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaClassRoot, the folder of one schema's Java classes (label 608
// "Java Classes", images 192/38, element type 109, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. It counts and lists the owner's objects of type JAVA CLASS in
// sys.all_objects, one ATreeOracleJavaClass per object, named after it and valid exactly when its
// status reads "VALID". No entries of its own, no New, no extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJavaClassRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJavaClassRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleJavaClassRoot(const CString* pSchema = nullptr);
};
