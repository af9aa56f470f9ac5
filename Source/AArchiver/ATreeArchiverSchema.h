// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverSchema, the node of one schema of the archive repository
// (element type 1104; stored parameter 0 the schema; images 5387/246). It expands, without a
// statement, into its Tables folder. User-interface thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverSchema : public ATreeArchiverElement
{
    DECLARE_DYNCREATE(ATreeArchiverSchema)
public:
    // Keeps the value as the stored parameter only when given (none: the project reader's, which
    // hands it over through InitializeClass).
    explicit ATreeArchiverSchema(const CString* pSchema = nullptr);
    // Creates nothing.
    void OnNewObject() override {}
};
