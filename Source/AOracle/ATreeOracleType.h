// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleType, the node of one object type in the Oracle tree (class name
// "ATreeOracleType", element type 132, icon 188, image 34 while valid and 58 while not,
// multi-select 1033: drop, compile and extract; stored parameters 0 the owner, 1 the type name,
// which are its schema and object name), an object node of the node kit. Once inserted with a
// connection it reads its status (one statement); a double click (while it does not expand the
// node) and Alter object read the type header's source, the first line naming the type with
// its owner, into a stored-unit editor; Add object asks for a new unit's kind and name and opens
// the type editor on the text built from the kind's template; "DROP TYPE " drops it, Extract
// objects adds one AOracleTypeDDL. Expanded it shows its attributes, methods and body, the grants
// made on it, what it depends on and what depends on it. Compile is carried out by the main
// frame. The source text it reads or prepares is the node's own (GetSourceText), never a stored
// parameter. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleType : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleType)
public:
    enum : int
    {
        kElementType = 132,
    };

    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleType(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // While ExpandOnDoubleClick is "1" (outside project reading) the node expands; otherwise the
    // base's double click, then the source read as Alter object reads it.
    void OnDblclk() override;
    // The header's source read (its lines in line order) and opened in the type editor; a
    // failed read opens nothing, a type without lines gets the editor's box and no window.
    void OnAlterObject() override;
    // The stored-unit dialog with kind 132 preselected; on OK the type editor opens on its text,
    // whatever kind was chosen.
    void OnNewObject() override;
    // The kit's insert; then, when the node holds a connection, its status read once
    // (ReadValidStatus) and shown. Without a connection (a project read, a clone under an
    // unconnected node) it shows the valid picture and its valid state stays unknown to the tree
    // filter. With the state read, a filter in force that hides such types takes the node out
    // again (FALSE).
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Image 34 when valid, 58 when not (once the node has its item); the flag stored, and the
    // valid state known to the filter once the status has been read.
    void SetValidImage(BOOL bValid) override;

    // TRUE when the status statement, run on the node's own connection through the statement
    // runner, reads exactly "VALID"; FALSE for anything else, no row, a failure or no connection.
    BOOL ReadValidStatus();

    // The statements of the source read: the lines (a line feed ending a stored line dropped),
    // in line order, and their count; and the type's status.
    static const char* const kSourceQuery;
    static const char* const kCountQuery;
    static const char* const kStatusQuery;

private:
    BOOL m_bStatusRead = FALSE; // the valid flag is the server's
};
