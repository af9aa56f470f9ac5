// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackage, the node of one package header in the Oracle tree
// (class name "ATreeOraclePackage", element type 114, icon 143, image 3 while valid and 7 while
// not, multi-select 1033: drop, compile and extract; stored parameters 0 the owner, 1 the package
// name, which are its schema and object name), an object node of the node kit. Expanded it lists
// the package's procedures and functions (ATreeOraclePackageProcedure and
// ATreeOraclePackageFunction, an overloaded name once per overload, labelled with its number),
// then "Body" (ATreeOraclePackagePackageBody), the grants made on the package and what it depends
// on and what depends on it (object type "PACKAGE"); a member list that fails shows the server's
// text in the error box and leaves the node to be expanded again. Alter object (and a double
// click while it does not expand the node) reads the package header's source, the first line
// naming the package with its owner, into the package editor; Add object asks for a new unit and
// opens the package editor on its text; Execute runs the package call wizard, its entry point
// first; "DROP PACKAGE " drops it, Extract objects adds one AOraclePackageDDL. Compile is carried
// out by the main frame. The source text is the node's own (GetSourceText), never a stored
// parameter. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackage : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackage)
public:
    // Owner and package name as stored parameters 0 and 1 when both are given.
    explicit ATreeOraclePackage(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // The row's expand hook: the member list, its failure in the error box as well.
    static void ExpandMembersWithErrorBox(ATreeElement& node);
    // One member per row of the member list; after the rows "Body" and the three folders.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
    // The package header's source read (its lines in line order) and opened in the package
    // editor; a failed read opens nothing, a package without lines gets the editor's box (488)
    // and no window.
    void OnAlterObject() override;
    // The stored-unit dialog with kind 114 preselected; on OK the package editor opens on its
    // text, whatever kind was chosen.
    void OnNewObject() override;
    // The package call wizard (title 303, step captions 623 to 629), the test block of kind 114.
    void OnExecute() override;
    // Image 3 when valid, 7 when not (once the node has its item); the flag stored and the
    // valid state marked known.
    void SetValidImage(BOOL bValid) override;

    // The member list (one row per member: a function's result, a procedure's first argument or
    // its only row), and the statements of the source read: the lines (a line feed ending a
    // stored line dropped), in line order, and their count.
    static const char* const kMemberQuery;
    static const char* const kSourceQuery;
    static const char* const kCountQuery;
};
