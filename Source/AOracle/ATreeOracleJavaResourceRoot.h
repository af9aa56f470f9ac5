// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaResourceRoot, the folder of one schema's Java resources (label 609
// "Java Resource", images 192/40, element type 110, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. It counts and lists the owner's objects of type JAVA RESOURCE in
// sys.all_objects, one ATreeOracleJavaResource per object, named after it and valid exactly when its
// status reads "VALID". No entries of its own, no New, no extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJavaResourceRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJavaResourceRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleJavaResourceRoot(const CString* pSchema = nullptr);
};
