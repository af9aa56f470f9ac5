// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the node classes of the server families: ARecordingNode, a tree node that
// inserts itself as a family class does (label = name, its image, placeholder and count when
// checkChild announces children) and records what the work bar and the commands ask of it; and
// ARecordingFolderNode, a folder that reads its children on expansion from a statement run on an
// AFakeConnection, with the base's cancel check per row. Both register by name
// ("ARecordingNode", "ARecordingFolderNode"). For the tree-node tests and the expansion benchmark.
#pragma once

#include "Tree/ATreeElement.h"

#include <functional>
#include <string>
#include <vector>

class ARecordingDDL;

class ARecordingNode : public ATreeElement
{
    DECLARE_DYNCREATE(ARecordingNode)
public:
    ARecordingNode();

    // Create with the name as label, icon 0 and m_nNodeImage; then the placeholder and the count
    // when checkChild is not 0. The result of Create.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    int checkChild() override { return m_nChildCount; }
    void OnSetFocus() override;
    void Disconnect() override;
    void DeleteElement() override;
    // Records "extract X", runs m_fnOnExtract, queues one ARecordingDDL per entry of m_ddl (on the
    // node's connection) and returns m_bExtractResult.
    BOOL OnExtractObject() override;
    // Records "drop X", then the base's drop; returns m_bDropResult.
    BOOL OnDropObject() override;

    int m_nChildCount = 0; // what checkChild announces
    int m_nNodeImage = 0;  // the image (object kind) InsertIntoTree uses

    // The generators the node queues when it is extracted.
    struct DDLEntry
    {
        CString owner;
        CString name;
        int nKind = 0;
        int nOrder = 0;
        CString script;
        // Called with each new generator before it is queued (a statement, events, appends ...).
        std::function<void(ARecordingDDL&)> fnPrepare;
    };
    std::vector<DDLEntry> m_ddl;
    BOOL m_bExtractResult = TRUE;
    BOOL m_bDropResult = TRUE;
    std::function<void()> m_fnOnExtract; // runs first in OnExtractObject

    // What the nodes did, in order ("focus X", "disconnect X", "delete X", "expand X"), since the
    // last clear.
    static std::vector<std::string>& Events();
};

class ARecordingFolderNode : public ARecordingNode
{
    DECLARE_DYNCREATE(ARecordingFolderNode)
public:
    ARecordingFolderNode();

    // The expansion protocol of a family folder: select, and unless the children are loaded,
    // remove the placeholder and, outside project reading, read one child per row of m_strQuery
    // (first column = name) with CheckExpandCanceled before each, insert and register it; then
    // children loaded and SortChildren. The connection must be an AFakeConnection.
    void OnExpanding() override;

    CString m_strQuery = "SELECT NAME FROM CHILDREN";
    int m_nChildImage = 0; // image of the children it makes
    int m_nRowsRead = 0;   // rows taken by the last expansion
};
