// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLLanguageRoot, the folder of the procedural languages of the
// database, whoever owns them (label 987 "Languages") (element type 617, images 883/137; stored
// parameters 0 schema (the connection's server text), 1 owner id). It counts its rows when it is
// inserted and lists them when it expands: one ATreePostgreSQLLanguage per language, labelled with
// its name and its call handler. A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLLanguageRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLLanguageRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLLanguageRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};
