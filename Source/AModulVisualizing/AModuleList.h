// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleList, the modules of one graph window in walk order (depth-first
// pre-order: a module before the modules of its references), and the window's document. The
// list owns its modules: RemoveAllModules and the destructor delete them. Owned by the graph
// view; user-interface thread.
#pragma once

#include "core/CObList.h"

#include <vector>

class AModule;
class CDocument;

class AModuleList : public CObList
{
public:
    AModuleList() : CObList(10) {}
    ~AModuleList() override;

    // Appends a module, which the list owns from now on.
    void AddModule(AModule* pModule);
    void RemoveAllModules();
    // The modules in list order.
    std::vector<AModule*> GetModules() const;

    // The view's document, set at every update of the view; not owned.
    void SetDocument(CDocument* pDocument) { m_pDocument = pDocument; }
    CDocument* GetDocument() const { return m_pDocument; }

private:
    CDocument* m_pDocument = nullptr;
};
