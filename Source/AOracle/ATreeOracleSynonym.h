// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSynonym, the node of one synonym in the Oracle tree, private or
// public (class name "ATreeOracleSynonym", element type 126, images 159/15, multi-select 1025;
// stored parameters 0 the owner, PUBLIC for a public synonym, 1 the synonym name, which are its
// schema and object name), an object node of the node kit that follows the object node pattern
// (the synonym form AOracleSynonymDlg, one AOracleSynonymDDL for Extract objects) with two
// deviations. Expanded, it resolves itself in the local dictionary and shows the object it stands
// for as a node of that object's class, labelled "<owner>.<name>" (a table, sequence, procedure,
// function, package or view, as far as the class is part of the tree; a package's body never
// stands in for the package), a text "<type> = <owner>.<name>" for an object of another kind,
// then the folder of the objects that depend on the synonym. Dropped, a synonym of the schema
// PUBLIC (exactly so) goes with "DROP PUBLIC SYNONYM <name>", any other with "DROP SYNONYM
// <schema>.<name>". User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSynonym : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleSynonym)

    // Only the exact schema "PUBLIC" (a user named "public" keeps private synonyms).
    BOOL IsPublic() const;
    // The target's row: the node of its kind (or the text for another kind); after the rows the
    // dependent objects' folder.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

protected:
    // The public DROP ("DROP PUBLIC SYNONYM <name>") or the private one of the pattern, names
    // quoted as Oracle needs them; the pattern's drop runs it and reports "Synonym
    // <schema>.<name> has been dropped" with the names as stored.
    CString DropStatement() override;
};
