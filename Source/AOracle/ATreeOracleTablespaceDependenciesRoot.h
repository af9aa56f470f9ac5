// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespaceDependenciesRoot, the folder of what a tablespace holds or
// serves under its tablespace node (label 588 "Dependent Objects", images 166/22, element type
// 196, multi-select 1024; stored parameter 0 the tablespace name, which is its object name; no
// schema), a folder of the node kit. One union over the DBA views lists, each once, the rollback
// segments stored in the tablespace, the users whose default or temporary tablespace it is, and
// the clusters, tables and indexes stored in it (kind, name, owner), and a count over the same
// union counts them; per row one node of the kind: ATreeOracleRollback and ATreeOracleUser with an
// empty schema, labelled with the name; ATreeOracleCluster, ATreeOracleTable and ATreeOracleIndex
// (no index type) of the owner, labelled "<owner>.<name>". No entries of its own in its menu, no
// New, no extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTablespaceDependenciesRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTablespaceDependenciesRoot)
public:
    // The tablespace name as stored parameter 0 when it is given.
    explicit ATreeOracleTablespaceDependenciesRoot(const CString* pTablespace = nullptr);

    // The node of the row's kind ("ROLLBACK SEGMENT", "USER", "CLUSTER", "TABLE", "INDEX"),
    // named; nothing for a row of another kind.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
