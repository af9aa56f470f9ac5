// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQElement, the base of every node of the NORQ tree (the connection
// root, the Tables, Views and Synonyms folders and their object nodes), each class a row of the
// node kit. It adds Refresh to a node's context menu and enables it on focus, before the row's
// own entries and commands; a double click expands the node first (ExpandOnDoubleClick "1") and
// then selects it and sets the alter mode; an object node's expansion only removes its expand
// button. No data of its own, no runtime class. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class ATreeNORQElement : public ATreeElement
{
public:
    ATreeNORQElement() = default;
    ~ATreeNORQElement() override = default;

    // Expands first when the row lets a double click expand and ExpandOnDoubleClick is "1"
    // (outside project reading); then, in every case, marks the node double-clicked, selects it
    // and puts the next form in alter mode.
    void OnDblclk() override;
    // The base's entries, a separator, Refresh current node (32848), then the row's entries. An
    // object node only selects its item.
    void OnRClick() override;
    // A folder or root: the kit's expansion. An object node (connected, its connection free):
    // the placeholder goes, the item is selected and the siblings sorted; nothing is read.
    void OnExpanding() override;
    // The base's flags, Refresh (32848) enabled, then the row's commands.
    void OnSetFocus() override;
    // The base's refresh; a folder (not the root) expands once more, which with its children
    // loaded only selects and sorts.
    void RefreshNode() override;
};
