// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleView, the view of document template 58 (the dependency graph window). Its
// initial update walks the data dictionary from the work bar's current node: for each object
// public_dependency and all_objects give the objects it references, each reference becomes a
// module of its kind (seven kinds; any other type takes an id but makes no module), and the walk
// goes on from it, depth first. An object already on the current path (a dependency cycle)
// shows its module but is not walked again; each level reads its rows and closes its cursor
// before it descends. The statements run on a worker thread while the window waits. Then the
// rings are laid out (AModuleVisualizingView). User-interface thread.
#pragma once

#include "AModulVisualizing/AModuleVisualizingView.h"

#include "core/CString.h"

#include <set>
#include <string>

class AModule;
class AModuleList;
class AOracleConnection;

class AModuleView : public AModuleVisualizingView
{
    DECLARE_DYNCREATE(AModuleView)

public:
    // The statement of one object's references; "%s" takes the object id.
    static const char* const kDependencySelect;

    // The catalogue type of a tree node's element type: 105 "FUNCTION", 114 "PACKAGE", 115
    // "PACKAGE BODY", 118 "PROCEDURE", 123 "SEQUENCE", 128 "TABLE", 135 "VIEW", else "UNKNOWN".
    static CString ObjectKindText(int nElementType);
    // A new module of the kind the type text names (exact comparison), null for any other text.
    static AModule* NewModuleOfKind(const CString& type);
    // TRUE for the element types of the seven kinds.
    static BOOL IsGraphKind(int nElementType);

    // Walks from the object (id nId, referenced by nParentId, 0 for the root) into pList over the
    // connection; returns the next free id. Also what the initial update runs, on a worker.
    int CollectDependencies(AOracleConnection* pConnection, AModuleList* pList, const CString& owner,
                            const CString& name, const CString& type, int nId, int nParentId);

protected:
    AModuleView();

    // The base's initial update, then the walk from the work bar's current node and the rings;
    // with no current node (or none with a connection) the window stays empty.
    void OnInitialUpdate() override;

private:
    // Owner, name and type of the objects on the path from the root to the current level.
    std::set<std::string> m_path;
};
