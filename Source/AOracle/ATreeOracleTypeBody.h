// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBody, the node of one type body in the Oracle tree (class name
// "ATreeOracleTypeBody", element type 166, icon 189, image 35 while valid and 59 while not,
// multi-select 1033: drop, compile and extract; stored parameters 0 the owner, 1 the type name,
// which are its schema and object name, and 2 whether the body is valid, which its creator read
// and a clone or a project keeps), an object node of the node kit. Alter object (and a double
// click while it does not expand the node) reads the body's source, the first line naming it with
// its owner, into a stored-unit editor; Add object asks for a new unit's kind and name and opens
// the type body editor on the text built from the kind's template; "DROP TYPE BODY " drops it,
// Extract objects adds one AOracleTypeBodyDDL. Expanded it shows its type's header, the
// grants made on it, what it depends on and what depends on it. Compile is carried out by the
// main frame. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeBody : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeBody)
public:
    enum : int
    {
        kElementType = 166,
    };

    // Owner and type name as stored parameters 0 and 1 when both are given, with the valid flag
    // as the Boolean parameter 2.
    explicit ATreeOracleTypeBody(const CString* pOwner = nullptr, const CString* pName = nullptr,
                                 BOOL bValid = TRUE);

    // The kit's; the valid flag from parameter 2 when there is one.
    void InitializeClass(CStringArray* pParameters) override;
    // The body's source read (its lines in line order) and opened in the type body editor; a
    // failed read opens nothing, a body without lines gets the editor's box and no window.
    void OnAlterObject() override;
    // The stored-unit dialog with kind 166 preselected; on OK the type body editor opens on its
    // text, whatever kind was chosen.
    void OnNewObject() override;
    // Image 35 when valid, 59 when not (once the node has its item); the flag stored and the
    // valid state marked known.
    void SetValidImage(BOOL bValid) override;

    // The kit's pfnChildTakesRow of the folders that list bodies with their status in column 1:
    // valid exactly when it reads "VALID", kept as stored parameter 2.
    static void TakeRowValidity(ATreeElement& child, const std::vector<CString>& row);

    // The statements of the source read: the lines (a line feed ending a stored line dropped),
    // in line order, and their count.
    static const char* const kSourceQuery;
    static const char* const kCountQuery;
};
