// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the nodes of stored code in a schema's folders: a procedure, a function, a
// package and a package body, each class a row of the node kit (ATreeOracleStoredCode.cpp)
// registered under its class name, keeping 0 the owner, 1 the unit's name (its schema and object
// name). Each shows its valid state in its image; Alter object (and a double click while it does
// not expand the node) reads the unit's source, the first line naming it with its owner, into its
// stored-unit editor; Add object asks for a new unit and opens the editor on the text built for
// it; Execute runs the call wizard (a package's with its entry points) and hands its answers to
// the test-block generator; Compile is carried out by the main frame. A procedure and a function
// list their arguments, the grants made on them, what they depend on and what depends on them; a
// package its members, "Body" and the same three folders; a package body "Spec" and its two
// dependency folders. The source text a node reads or prepares is its own (GetSourceText), never
// a stored parameter. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

// A procedure (118): image 1, 5 while invalid.
class ATreeOracleProcedure : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleProcedure)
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

// A function (105): image 2, 6 while invalid.
class ATreeOracleFunction : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleFunction)
    // The unit's source read (its lines in line order) and opened in the function editor; a
    // failed read opens nothing, a unit without lines gets the editor's box and no window.
    void OnAlterObject() override;
    // The stored-unit dialog with kind 105 preselected; on OK the function editor opens on its
    // text, whatever kind was chosen.
    void OnNewObject() override;
    // The call wizard (its title string 298 with schema and name); on End the test block of
    // kind 105, then "Direct running not implemented yet ... Sorry !" when "No, execute now"
    // was chosen.
    void OnExecute() override;
    // Image 2 when valid, 6 when not (once the node has its item); the flag stored and the
    // valid state marked known.
    void SetValidImage(BOOL bValid) override;

    // The statements of the source read: the lines (a line feed ending a stored line dropped),
    // in line order, and their count.
    static const char* const kSourceQuery;
    static const char* const kCountQuery;
};

// A package (114): image 3, 7 while invalid; its members, one per row of its member list.
class ATreeOraclePackage : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOraclePackage)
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

// A package body (115): image 4, 8 while invalid.
class ATreeOraclePackageBody : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOraclePackageBody)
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
