// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraint, the node of one constraint of a table in the Oracle
// tree (class name "ATreeOracleTableConstraint", element type 142, multi-select 1073: drop, enable,
// disable, extract; stored parameters 0 the owner, 1 the table name (the node's object name until
// it goes into the tree), 2 the constraint type, 3 its status, 4 the table name, which the node
// keeps, so that a node read from a project or cloned still names its table), an object node of
// the node kit. Its folder names it with the constraint's name (and the delete rule of a foreign
// key); in the tree its object name is that name. Its images follow the type: a primary key ("P")
// 179/27, a unique key ("U") 181/29, a foreign key ("R") 182/28, a check constraint ("C") and any
// other kind 178/26; a disabled constraint shows the image four higher, from the status it is made
// with and after it is disabled. Expanded it lists its columns
// (ATreeOracleTableConstraintColumn), then for a primary key the foreign keys that reference it
// (ATreeOracleTableConstraintReferenceBy), for a foreign key the key it references
// (ATreeOracleTableConstraintReference). New, Alter and a double click open the form of its kind
// (templates 46, 48, 49, 50; none for another kind); drop, enable and disable send the ALTER
// TABLE statement of its kind (a check constraint's for another kind), every name quoted as
// Oracle needs it. Extract adds nothing. User-interface thread only.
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
    // The table the constraint belongs to (its folder sets it): the table name and stored
    // parameter 4.
    void SetConstraintTable(const CString& table);
    // The constraint's columns in position order, each quoted as Oracle needs it, as "(A,B)";
    // "()" for none, "" when they cannot be read (one statement on a worker; an Escape breaks it
    // off).
    CString GetColumnList();

    // The kit's, then the table name from stored parameter 4 and the valid flag from the status
    // ("ENABLED").
    void InitializeClass(CStringArray* pParameters) override;
    // The object name becomes the label up to its first blank (the constraint's name); then the
    // kit's insert with the images of the constraint type, enabled or disabled.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // The type's image when valid (enabled), the image four higher when not; the flag stored and
    // the valid state marked known.
    void SetValidImage(BOOL bValid) override;
    // The kind's ENABLE or DISABLE statement on the node's connection; the output bar gets its
    // message (then the enabled or disabled image and status) or the server's text.
    void OnEnableObject() override;
    void OnDisableObject() override;

protected:
    // The kind's DROP statement and its message.
    CString DropStatement() override;
    CString DropMessage() override;
    // A column node, a "Ref by" node or the "Ref" node per row of ReadKeyRows.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

public:
    // The rows' expand hook: the kit's listing of the rows ReadKeyRows reads.
    static void ExpandColumnsAndReferences(ATreeElement& node);

private:
    // The expansion's statements through the kit's reader, filled with the schema and the
    // constraint's name (not with the stored parameters the kit would take): the columns, then,
    // when there was one, for a primary key the referencing constraints, for a foreign key its
    // own row and the referenced key's row (whose failure is also shown in the error box). Rows
    // to the sink: a column (1 value), a referencing constraint (owner, table, name), the
    // referenced key (the last column, owner, table, name); a key that cannot be read gives no
    // row.
    int ReadKeyRows(const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error);
    // The kind's statement of the action ("DROP", "ENABLE" or "DISABLE"): "ALTER TABLE  "
    // (two blanks after TABLE), schema and table, the action, then "PRIMARY KEY", "UNIQUE " with
    // the column list, or "CONSTRAINT " with the name (and a trailing blank for a foreign key's
    // drop); every name quoted as Oracle needs it.
    CString ActionStatement(const char* pszAction);
    // The kind's message of the action (0 drop, 1 enable, 2 disable) with schema and constraint
    // name as stored.
    CString ActionMessage(int nAction);
    // Runs the kind's ENABLE or DISABLE and reports it; on success the image and the status follow
    // bEnable.
    void RunEnable(BOOL bEnable);
};
