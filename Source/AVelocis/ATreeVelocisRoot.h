// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisRoot, the top node of one Velocis (Birdstep RDM) connection in the
// work bar's tree (element type 400, class name "ATreeVelocisRoot", images 755/102, unconnected
// 958/147, reconnected 103), a connection root of the node kit. It owns its AVelocisConnection:
// it takes it from the login (AVelocisLoginDlg) or builds and connects it from its stored
// parameters (0 user, 1 password - kept secret -, 2 database) when a saved profile or a project
// names them or the user asks to reconnect. Its label is "Birdstep RDM(Velocis) Server :
// <database or (default)>@<USER>", the same for two roots of one login. A clone shares the
// connection of the node it copies and never disconnects it. It expands, without a statement,
// into Databases, Procedures, Functions, Filters and Users (ATreeVelocisFolders.h), the first four
// with the root's schema; its menu offers Disconnect and,
// without a connection, "Remove connection from project" and "Try to reconnect". Trace lines
// name its steps. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisRoot : public ATreeVelocisElement
{
    // Stored parameters user, password and database, kept only when all three are given.
    TARVIK_TREE_NODE_BODY(ATreeVelocisRoot)
    ~ATreeVelocisRoot() override;
    // The kit's initialisation; the parameters of a project file between the constructor's trace
    // lines.
    void InitializeClass(CStringArray* pParameters) override;
    // Value 0, which the row hands its folders: the root's schema (empty).
    CString RowValue(int nValue) override;
};
