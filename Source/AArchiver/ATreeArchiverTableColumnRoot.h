// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverTableColumnRoot, an archived table's "Columns" folder
// (element type 1108; stored parameters 0 the schema, 1 the table; images 5389/249). It lists the
// columns that the table's archive files name (sds_repository.sds_file_col over the system
// catalogue), in their order there, each name once however many files name it, labelled with its
// definition; each row's domain is looked up on the runner's worker while the listing is open
// (AAnalyticUtil::GetDomainName) and handed to the column node. It counts the distinct names. A
// refused listing stays silent (the placeholder names it). User-interface thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverTableColumnRoot : public ATreeArchiverElement
{
    DECLARE_DYNCREATE(ATreeArchiverTableColumnRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeArchiverTableColumnRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeArchiverTableColumnRoot(const CString* pSchema, const CString* pTable);
    // The listing with each row's domain text as a sixth column (ATreeAnalyticElement::
    // ReadWithDomainNames); a row whose column name came before is left out.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
};
