// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaSourceRoot, the folder of one schema's Java sources (label 610
// "Java Source", images 192/39, element type 111, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. It counts and lists the owner's objects of type JAVA SOURCE in
// sys.all_objects, one ATreeOracleJavaSource per object, named after it and valid exactly when its
// status reads "VALID". No entries of its own, no New, no extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJavaSourceRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJavaSourceRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleJavaSourceRoot(const CString* pSchema = nullptr);
};
