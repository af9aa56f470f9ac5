// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeRoot, the folder of one schema's collection types
// (label 576 "Collection Types", images 191/37, element type 102, multi-select 1024; stored
// parameter 0 the owner), a folder of the node kit: it counts the owner's collection types and
// lists them, a nested table as an ATreeOracleCollectionTypeTable labelled "<type> TABLE OF
// <element type><size>", a varying array as an ATreeOracleCollectionTypeVArray labelled "<type>
// VARRAY(<upper bound>) OF <element type>", any other kind not at all (it is counted all the
// same); extracts one AOracleCollectionTypeDDL per type, and "Add object" opens the empty
// collection type form. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleCollectionTypeRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleCollectionTypeRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleCollectionTypeRoot(const CString* pSchema = nullptr);

    // The label of a row of the list (type name, kind, element type owner and name, length,
    // precision, scale, upper bound); empty for a kind neither "TABLE" nor "VARYING ARRAY".
    static CString CollectionLabel(const std::vector<CString>& row);
    // One child per row of the kinds above, named with its label.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
