// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Schema, the node of one schema (element type 802; stored parameter 0 the
// schema; images 5255/185; multi-selection mask 1025). It expands, without a statement, into
// Tables, Triggers, Indexes, Views, Sequences, Procedures, Functions and Packages; Add, Alter, Drop and
// Extract objects are enabled on focus; it drops its schema with DROP SCHEMA "<schema>" RESTRICT.
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Schema : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Schema)
public:
    // Stored parameter schema (none: the project reader's, which hands it over through
    // InitializeClass).
    explicit ATreeDB2Schema(const CString* pSchema = nullptr);

protected:
    // DROP SCHEMA "<schema>" RESTRICT (a statement of the call interface takes no terminator).
    CString DropStatement() override;
};
