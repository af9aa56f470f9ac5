// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleElement, the base of every node of the Oracle tree (the connection
// root, its folders, the object nodes). It adds the Oracle server commands to a node's context
// menu (Refresh, the DBA toolbox, the monitors and managers, Database Size, Explain plan) and
// enables them on the main frame when the node gets the focus, before the entries and commands of
// the node's own row; it recounts a folder after a refresh or a drop. No data of its own, no
// runtime class. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class ATreeOracleElement : public ATreeElement
{
public:
    ATreeOracleElement() = default;
    ~ATreeOracleElement() override = default;

    // The base's entries, a separator, Refresh current node (32848), then, each grayed while the
    // active node has no connection: DBA ToolBox (8773), Databasemonitor (8719), Instancemanager
    // (8718), Lockmanager (32834), Sessionmanager (32934), Database Size (32839), Explainplan
    // (32854); then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) enabled, and set to whether the node (which is becoming
    // the selected one) has a connection: 8718, 32834, 32934, 32854, 8719, 8773, 32839; then the
    // row's commands.
    void OnSetFocus() override;
    // The base's drop (the project marked modified), then the parent folder recounted; the base's
    // result.
    BOOL OnDropObject() override;
    // The base's refresh (children read anew), then the node recounted; a folder (or a root)
    // expands once more, which with its children loaded only sorts them.
    void RefreshNode() override;
};
