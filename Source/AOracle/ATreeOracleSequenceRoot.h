// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSequenceRoot, the folder of one schema's sequences (label 669
// "Sequences", images 158/14, element type 124, multi-select 1024, stored parameter 0 the owner),
// a folder of the node kit like the table folder: it counts the owner's sequences, lists them as
// ATreeOracleSequence nodes, extracts one AOracleSequenceDDL per sequence and opens the empty
// sequence form for "Add object". User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSequenceRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSequenceRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleSequenceRoot(const CString* pSchema = nullptr);
};
