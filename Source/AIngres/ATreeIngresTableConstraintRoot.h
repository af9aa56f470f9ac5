// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableConstraintRoot, a table's "Constraints" folder (element type
// 915; stored parameters 0 the table's owner, 1 the table; images 5346/216). Five statements of
// that owner's table list, in this order, its primary key, unique constraints, foreign keys, check
// constraints (by name) and integrities ("Integrity <number>"), one node of the statement's class
// per row; its count is the sum of five counts. A statement that fails ends the listing and
// nothing it had listed stays. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

#include <vector>

class ATreeIngresTableConstraintRoot : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableConstraintRoot)
public:
    // Keeps the values as the stored parameters, in this order, only when both are given; none
    // is the project reader's, which hands them over through InitializeClass (and then the node
    // is no folder node).
    explicit ATreeIngresTableConstraintRoot(const CString* pSchema = nullptr,
                                            const CString* pTable = nullptr);

    // The five list statements one after the other (each row handed on as the child of its
    // statement's class); the first that does not end done ends the read.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // One node of the class of the statement being read, named with the row's text.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
    // The sum of the five counts while nodes report their children (else -1); 0 once one fails
    // (its text shown).
    int checkChild() override;

private:
    int m_nStatement = 0; // the list statement being read
};
