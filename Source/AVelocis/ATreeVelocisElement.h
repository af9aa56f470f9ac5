// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: the Velocis (Birdstep RDM) tree's family. Its descriptor (kVelocisFamily) puts
// Refresh (32848) into every node's context menu and enables it on focus; the catalogue is read
// through the kit's reader (the statement runner with the Velocis cursor, errors not shown). A
// leaf (a view, procedure or user) shows a placeholder only while nodes do not report their
// children (a column, function, index or filter never: its row answers none); expanding a leaf,
// with a connection that is not busy, drops its placeholder and selects it. A folder or object
// expands once more after a refresh. The database id (a row's number parameter, the catalogue's
// dbid) is kept as the leading decimal number of its text. ATreeVelocisElement is the family's
// base, which hands the kit the descriptor and keeps the folder rule of a project's nodes. The
// rows are in ATreeVelocisRoot (the connection root), ATreeVelocisFolders (the root's five folders
// and what each lists), ATreeVelocisDatabaseFolders (a database's two) and
// ATreeVelocisTableFolders (a table's two), built of the patterns of ATreeVelocisRows.
// User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

extern const ATreeFamily kVelocisFamily;

class ATreeVelocisElement : public ATreeElement
{
public:
    ATreeVelocisElement() : ATreeElement(kVelocisFamily) {}

    // The kit's initialisation; a listing folder with stored parameters that the project reader
    // re-creates (an array handed over) is no folder node, so the tree filter's names and its
    // valid rule apply to it. One made by its parent, with values or copied, is one.
    void InitializeClass(CStringArray* pParameters) override;

    // The database id (the catalogue's dbid, the row's number parameter); 0 for a class without
    // one or a node without the parameter.
    int GetDatabaseId() const;
};
