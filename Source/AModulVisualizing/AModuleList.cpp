// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleList, the graph window's modules in walk order (see the header).
#include "AModulVisualizing/AModuleList.h"

#include "AModulVisualizing/AModule.h"

AModuleList::~AModuleList()
{
    RemoveAllModules();
}

void AModuleList::AddModule(AModule* pModule)
{
    AddTail(pModule);
}

void AModuleList::RemoveAllModules()
{
    for (POSITION pos = GetHeadPosition(); pos != nullptr;)
        delete static_cast<AModule*>(GetNext(pos));
    RemoveAll();
}

std::vector<AModule*> AModuleList::GetModules() const
{
    std::vector<AModule*> modules;
    modules.reserve(static_cast<size_t>(GetCount()));
    for (POSITION pos = GetHeadPosition(); pos != nullptr;)
        modules.push_back(static_cast<AModule*>(GetNext(pos)));
    return modules;
}
