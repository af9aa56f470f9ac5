// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProcedure, the node of one stored procedure outside a package (class name
// "ATreeOracleProcedure", element type 118, icon 1527, image 1 while valid and 5 while not,
// multi-select 1033: drop, compile and extract; stored parameters 0 the owner, 1 the procedure name,
// which are its schema and object name), an object node of the node kit. Alter object (and a
// double click while it does not expand the node) reads the unit's source, the first line naming
// it with its owner, into a stored-unit editor; Add object asks for a new unit's kind and name
// and opens the procedure editor on the text built from the kind's template; Execute runs the call
// wizard and hands its answers to the test-block generator; "DROP PROCEDURE " drops it, Extract
// objects adds one AOracleProcedureDDL. Expanded it shows its arguments, the grants made on it, what it
// depends on and what depends on it. Compile is carried out by the main frame. The source text
// it reads or prepares is the node's own (GetSourceText), never a stored parameter.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleProcedure : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleProcedure)
public:
    // Owner and procedure name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleProcedure(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // The unit's source read (its lines in line order) and opened in the procedure editor; a
    // failed read opens nothing, a unit without lines gets the editor's box and no window.
    void OnAlterObject() override;
    // The stored-unit dialog with kind 118 preselected; on OK the procedure editor opens on its
    // text, whatever kind was chosen.
    void OnNewObject() override;
    // The call wizard (its title string 1483 with schema and name); on End the test block of
    // kind 118, then "Direct running not implemented yet ... Sorry !" when "No, execute now"
    // was chosen.
    void OnExecute() override;
    // Image 1 when valid, 5 when not (once the node has its item); the flag stored and the
    // valid state marked known.
    void SetValidImage(BOOL bValid) override;

    // The statements of the source read: the lines (a line feed ending a stored line dropped),
    // in line order, and their count.
    static const char* const kSourceQuery;
    static const char* const kCountQuery;
};
