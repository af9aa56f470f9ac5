// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverTableRoot, a schema's "Tables" folder (element type 1101;
// stored parameter 0 the schema; images 5363/230). It lists the schema's repository tables that
// have archive files (each one asked of the repository while the listing is open, on the
// runner's worker: AArchiverUtil::TableHasFiles), one table node per such table, sorted by name,
// and counts what it lists: the tables with archive files. A refused listing stays silent (the
// placeholder names it). User-interface thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverTableRoot : public ATreeArchiverElement
{
    DECLARE_DYNCREATE(ATreeArchiverTableRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeArchiverTableRoot();
    // Keeps the value as the stored parameter; a folder node.
    explicit ATreeArchiverTableRoot(const CString* pSchema);
    // Creates nothing.
    void OnNewObject() override {}
    // The listing, each row with a second column: "TRUE" when the table has archive files, else
    // "FALSE" (also when the question failed).
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // A table node only for a table with archive files.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
