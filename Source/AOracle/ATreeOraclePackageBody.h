// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBody, the node of one package body in the Oracle tree (class
// name "ATreeOraclePackageBody", element type 115, icon 144, image 4 while valid and 8 while not,
// multi-select 1033: drop, compile and extract; stored parameters 0 the owner, 1 the package name,
// which are its schema and object name), an object node of the node kit. Expanded, without a
// statement, it shows "Spec" (ATreeOraclePackageBodyPackage) and what the body depends on and
// what depends on it (object type "PACKAGE BODY"). Alter object (and a double click while it
// does not expand the node) reads the body's source, the first line naming the package with its
// owner, into the package body editor; Add object asks for a new unit and opens the package body
// editor on its text; Execute runs the package call wizard on the members of the package of the
// same name; "DROP PACKAGE BODY " drops it (the package header stays), Extract objects adds one
// AOraclePackageBodyDDL. Compile is carried out by the main frame. The source text is the node's
// own (GetSourceText), never a stored parameter. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackageBody : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackageBody)
public:
    // Owner and package name as stored parameters 0 and 1 when both are given.
    explicit ATreeOraclePackageBody(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // The row's expand hook: "Spec" and the two dependency folders, once.
    static void ExpandSpecAndDependencies(ATreeElement& node);
    // The body's source read (its lines in line order) and opened in the package body editor; a
    // failed read opens nothing, a body without lines gets the editor's box (487) and no window.
    void OnAlterObject() override;
    // The stored-unit dialog with kind 115 preselected; on OK the package body editor opens on
    // its text, whatever kind was chosen.
    void OnNewObject() override;
    // The package call wizard (title 303, step captions 635 to 641), the test block of kind 115.
    void OnExecute() override;
    // Image 4 when valid, 8 when not (once the node has its item); the flag stored and the
    // valid state marked known.
    void SetValidImage(BOOL bValid) override;

    // The statements of the source read: the lines (a line feed ending a stored line dropped),
    // in line order, and their count.
    static const char* const kSourceQuery;
    static const char* const kCountQuery;
};
