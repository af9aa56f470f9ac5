// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlIndex, the node of one index (element type 307, images 423/97; stored
// parameters 0 the database, 1 the index name as the server reports it, "PRIMARY" for the primary
// key), labelled by its folder, with its number of columns as the count. The table that holds it
// and that count are handed over by the folder that lists it (a clone copies them). It lists its
// columns in index order as ATreeMySqlIndexColumn leaves; the index form (template 52) opens from
// Add, Alter and a double click that does not expand; its drop is ALTER TABLE ... DROP PRIMARY
// KEY for the index named PRIMARY and DROP INDEX with the name quoted for any other; its extract
// is its index generator. Focus selects its database. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

#include <vector>

class ATreeMySqlIndex : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlIndex)
public:
    // Stored parameters database, index (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeMySqlIndex(const CString* pDatabase = nullptr, const CString* pIndex = nullptr);

    // The table-name text ("%s" of the argument).
    void SetTableName(const CString& table);
    // The number of columns, shown as the label's count once the node is in the tree.
    void SetColumnCount(int nCount);
    int GetColumnCount() const { return m_nColumnCount; }
    // The kit's pfnChildTakesRow of the index folder: the table (column 0) and the number of
    // columns (column 3) of the row.
    static void TakeFromRow(ATreeElement& child, const std::vector<CString>& row);

    // The kit's insertion, then the column count in the label.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    void OnExpanding() override;
    // ALTER TABLE with DROP PRIMARY KEY or DROP INDEX: 5037 to the output bar and TRUE, or the
    // server's text and FALSE.
    BOOL OnDropObject() override;
    // An AMySqlIndexDDL of "<table>.<index>".
    BOOL OnExtractObject() override;
    // The kit's clone, with the table and the column count handed over.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;

protected:
    BOOL SelectsOnFocus() const override { return TRUE; }

private:
    int m_nColumnCount = 0;
};
