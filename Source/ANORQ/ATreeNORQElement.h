// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: the NORQ tree's family. Its descriptor (kNORQFamily) puts Refresh (32848)
// into the context menu of a folder node (the root and its Tables, Views and Synonyms folders,
// before the row's own entries; a right click on an object node only selects it) and enables it
// on focus; an object node is a leaf whose expansion (connected, its connection free) only removes
// its placeholder, selects it and sorts its siblings, nothing read; after a refresh a folder (not
// the root) expands once more, which with its children loaded only selects and sorts.
// ATreeNORQElement is the family's base, which hands the kit the descriptor and keeps the double
// click: it expands the node first (ExpandOnDoubleClick "1") and then selects it and sets the alter
// mode. The rows are in ATreeNORQRoot (the connection root) and ATreeNORQFolders (the root's
// folders and what each lists). No data of its own. User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

extern const ATreeFamily kNORQFamily;

class ATreeNORQElement : public ATreeElement
{
public:
    ATreeNORQElement() : ATreeElement(kNORQFamily) {}

    // Expands first when the row lets a double click expand and ExpandOnDoubleClick is "1"
    // (outside project reading); then, in every case, marks the node double-clicked, selects it
    // and puts the next form in alter mode.
    void OnDblclk() override;
};
