// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraint, the node of one constraint of a table in the Oracle
// tree (class name "ATreeOracleTableConstraint", element type 142, multi-select 1073; stored
// parameters 0 the owner, 1 the table name (the node's object name until it goes into the tree),
// 2 the constraint type, 3 its status), an object node of the node kit. Its folder names it with
// the constraint's name (and the delete rule of a foreign key); in the tree its object name is that
// name, and its table name is set by the folder. Its images follow the type: a primary key ("P")
// 179/27, a unique key ("U") 181/29, a foreign key ("R") 182/28, a check constraint ("C") and any
// other kind 178/26; a disabled constraint shows the image four higher. So far the node itself:
// its columns, references and actions are to come, and a key announces them with its placeholder.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableConstraint : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableConstraint)
public:
    enum : int
    {
        kElementType = 142,
    };

    // Owner, table name, constraint type and status as stored parameters 0 to 3 when all are
    // given.
    explicit ATreeOracleTableConstraint(const CString* pOwner = nullptr, const CString* pTableName = nullptr,
                                        const CString* pType = nullptr, const CString* pStatus = nullptr);

    CString GetConstraintType() const { return StoredValue(2); }
    CString GetStatus() const { return StoredValue(3); }
    // The table the constraint belongs to (its folder sets it).
    void SetConstraintTable(const CString& table) { SetTableName(&table); }

    // The object name becomes the label up to its first blank (the constraint's name); then the
    // kit's insert with the images of the constraint type.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // The type's image when valid (enabled), the image four higher when not; the flag stored and
    // the valid state marked known.
    void SetValidImage(BOOL bValid) override;
};
