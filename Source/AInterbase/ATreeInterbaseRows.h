// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRows, what the rows of the InterBase tree share
// (ATreeInterbaseFolders, ATreeInterbaseTableFolders, ATreeInterbaseConstraintFolders): the
// patterns of its rows (a folder of the root's, a folder of a table's or object's, an object with
// its system flag, a named leaf), its system-object tests, the work its reads do on the worker (a
// key's label, the columns of an index, each column's declaration), its one-row look-up and the
// base of the nodes whose clone is labelled with the connection. Constant;
// user-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

#include <memory>

struct ATreeInterbaseRows
{
    using ListingWork = ATreeInterbaseElement::ListingWork;

    // The system-object test of the rows: stored parameter 2 (the catalogue's RDB$SYSTEM_FLAG as
    // fetched) is a number other than 0 ("NULL", blanks and "0" are a user object's). A domain is
    // also a system one when its name starts with "RDB$".
    static BOOL IsSystemObject(ATreeElement& node);
    static BOOL IsSystemDomain(ATreeElement& node);

    // The work of a read that lists the columns of an index in key order, each labelled with its
    // declaration in the index's table (looked up once per read): the index is *pIndex; when that
    // is empty and the constraint is not, the constraint's index is looked up first and kept in
    // *pIndex. The statement is written anew from pszFormat with the index; without bColumns (a
    // count) no declaration is looked up.
    static ListingWork IndexColumnsWork(const char* pszFormat, std::shared_ptr<CString> pIndex,
                                        const CString& constraint, BOOL bColumns);
    // IndexColumnsWork for a node whose row lists (bCount: counts) the columns of its index: the
    // index stored parameter 2, with bByConstraint found through the constraint (stored parameter
    // 1) when it is empty.
    static ListingWork StoredIndexWork(ATreeElement& node, BOOL bCount, BOOL bByConstraint);
    // Runs a statement of one row on the worker (the connection held) and gives its columns,
    // each right-trimmed; empty without a row. FALSE when it failed, its error shown (a box
    // carried to the user-interface thread when called there). For a look-up on a connection the
    // node does not hold yet, or inside a read's worker step.
    static BOOL ReadOneRow(AConnection* pConnection, const CString& statement, int nColumns,
                           ATreeElement::CatalogueRow& row);
    // A key node's index: stored parameter 2, right-trimmed.
    static void SetIndexParameter(ATreeElement& node, const CString& index);

    // pfnPrepareRead of the rows: a key folder's listing, each row (constraint, index) with its index
    // right-trimmed and the label "<constraint> - <index>" as a third column;
    static void LabelKeysWithIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // a constraint's listing and count of the columns of its index (StoredIndexWork by constraint);
    static void ReadConstraintIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // ... its count alone (its listing is its expand hook's);
    static void CountConstraintIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // a referring foreign key's listing of the columns of its stored index;
    static void ReadStoredIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // a referenced key's listing of the columns of its constraint's index, looked up first;
    static void ReadReferencedIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // a table's columns folder: each row gets its column's declaration as column 3 (the label).
    static void LabelColumnsOfTable(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);

    // A folder of the root's: stored parameter 0 the schema (which an InterBase root leaves empty),
    // labelled with string nLabel; counted on insertion, listed when it expands. Its children
    // (objects with fixed folders, leaves, or indexes no statement counts) make no call on the
    // connection as they go in: the listing reads ahead.
    static constexpr ATreeNodeRow RootFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                             int nIconId, int nImage, ATreeNodeRow::Expansion expansion)
    {
        expansion.bReadAhead = TRUE;
        return ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 1, expansion);
    }
    // A node of one object: stored parameters 0 schema, 1 its name (a constructor keeps them only
    // with both given).
    static constexpr ATreeNodeRow Named(const char* pszClassName, int nElementType, int nIconId, int nImage)
    {
        return ATreeNodeRow::ObjectNode(pszClassName, nElementType, nIconId, nImage);
    }
    // An object with its system flag: Named, and 2 its RDB$SYSTEM_FLAG as fetched (not required),
    // a system object showing the second images.
    static constexpr ATreeNodeRow Flagged(const char* pszClassName, int nElementType, int nIconId, int nImage,
                                          int nSystemIconId, int nSystemImage,
                                          BOOL (*pfnIsSystem)(ATreeElement& node) = IsSystemObject)
    {
        ATreeNodeRow row = Named(pszClassName, nElementType, nIconId, nImage);
        row.nSystemIconId = nSystemIconId;
        row.nSystemImage = nSystemImage;
        row.pfnIsSystem = pfnIsSystem;
        row.nParameters = 3;
        return row;
    }
    // A folder of a table's or an object's: Named, a folder, labelled with string nLabel.
    static constexpr ATreeNodeRow ObjectFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                               int nIconId, int nImage,
                                               const ATreeNodeRow::Expansion& expansion)
    {
        ATreeNodeRow row = Named(pszClassName, nElementType, nIconId, nImage);
        row.bFolder = TRUE;
        row.nLabel = nLabel;
        row.expansion = expansion;
        return row;
    }
    // The row with these folders, each made with the node's schema and name.
    static constexpr ATreeNodeRow WithFolders(ATreeNodeRow row, const char* pszFirst,
                                              const char* pszSecond = nullptr)
    {
        row.folders = {.apszClasses = {pszFirst, pszSecond},
                       .parameters = {ATreeNodeRow::Own(0), ATreeNodeRow::Own(1)}};
        return row;
    }
    // The row with Browse data (32837) in its menu and enabled on focus (a table, a view).
    static constexpr ATreeNodeRow WithBrowseData(ATreeNodeRow row)
    {
        row.commands = {.menu = {{32837, 392}}, .focus = {32837}};
        return row;
    }
};

// A node of the family whose clone is labelled with the connection: "<item text> - <DATABASE> -
// <USER>", the connection's database and user in upper case (a table, a constraint).
class ATreeInterbaseLabelledClone : public ATreeInterbaseElement
{
public:
    // The kit's clone, then its label.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
};
