// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverSchemaRoot, the Archiver root's "Schemas" folder (element type
// 1103; no stored parameters; images 5387/246). It counts and lists the schemas of the archive
// repository (sds_repository.sds_table), each once, one schema node per schema, sorted by name; a
// refused listing shows the server's text in the error box. User-interface thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverSchemaRoot : public ATreeArchiverElement
{
    DECLARE_DYNCREATE(ATreeArchiverSchemaRoot)
public:
    // A folder node without stored parameters (the project reader's as well).
    ATreeArchiverSchemaRoot();
    // Creates nothing.
    void OnNewObject() override {}
};
