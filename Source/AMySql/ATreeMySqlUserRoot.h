// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlUserRoot, the folder "Users", the last child of a root (string 660,
// images 421/94, element type 309, no stored parameters): one ATreeMySqlUser per distinct user name
// of the server's account table, trimmed, the empty name shown as "(Anonymous)" (string 712) and
// kept empty as the object name; counted by COUNT(DISTINCT user). Add object opens the user form
// (template 36); its extract is one user generator per name. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlUserRoot : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlUserRoot)
public:
    // No stored parameters.
    ATreeMySqlUserRoot();

    // One user generator per name on the extract list (AMySqlUtil).
    BOOL OnExtractObject() override;

protected:
    // Each row: the name trimmed on both sides, and its label as column 1.
    std::function<void(CatalogueRow& row)> RowWork() const override;
};
