// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: the Ingres tree's family. Its descriptor (kIngresFamily) puts Refresh (32848)
// into every node's context menu and enables it on focus, with the Object finder (32847) disabled;
// catalogue reads run with the Ingres cursor showing the server's text: a failing count counts 0,
// a failing listing keeps nothing of what it had listed. A leaf is not counted (-1) where the kit
// does not count, else has no children (0); when it expands with a connection that is not busy it
// loses its placeholder and sorts its own children. A folder node read from a project is no folder
// node (the filter's names and valid rule apply to it) until it is initialised without an array.
// Names enter a catalogue statement as the connection writes a literal (single quotes doubled).
// ATreeIngresElement is the family's base, which hands the kit the descriptor and keeps what is
// Ingres's: a node that carries an owner (table, view, index, procedure, synonym) has the owner as
// its schema; its drop sends "<prefix><owner>.<name>", both names through AIngresUtil::QuoteName. A
// clone's drop sends nothing and leaves the project; an object kind without a drop of its own
// writes its line to the output bar and stays. The rows are in ATreeIngresRoot (the connection
// root), ATreeIngresFolders (the root's five folders and what each lists) and
// ATreeIngresTableFolders (a table's three folders and what each lists), built of the patterns of
// ATreeIngresRows. User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

extern const ATreeFamily kIngresFamily;

class ATreeIngresElement : public ATreeElement
{
public:
    ATreeIngresElement() : ATreeElement(kIngresFamily) {}

    // The root: TRUE and nothing else. A clone: TRUE, nothing sent (the object stays on the
    // server). A row with a drop: its statement (DropStatement) through the statement runner, the
    // row's message with owner and name on success (TRUE), the server's text on failure (FALSE).
    // Another object node: RefuseDrop (FALSE). The rest (the reference nodes): the base's.
    BOOL OnDropObject() override;
    // Adds nothing to the extract list: TRUE.
    BOOL OnExtractObject() override;
    // The kit's initialisation; without an array (a constructor with values, a node its parent
    // makes, a copy) a folder row's node becomes a folder node.
    void InitializeClass(CStringArray* pParameters) override;

    // "<prefix><owner>.<name>" of the row's drop, both names through AIngresUtil::QuoteName;
    // empty for a row without a drop.
    CString DropStatement();
    // TRUE when the node's stored parameter 2 (its owner) is exactly "$ingres".
    static BOOL IsSystemObject(ATreeElement& node);
};
