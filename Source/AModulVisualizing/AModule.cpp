// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModule, a node of the dependency graph (see the header).
#include "AModulVisualizing/AModule.h"

AModule::AModule()
{
    m_pPosition = CPoint(0, 0);
    m_sSize = CSize(0, 0);
}

AModule::~AModule() = default;

void AModule::FillContextMenu(CMenu*) {}

void AModule::OnEntryDoubleClick(int) {}

void AModule::OnModuleDoubleClick() {}

void AModule::SetKindPicture(UINT nPicture)
{
    m_nPicture = nPicture;
    m_nSelectedPicture = nPicture;
    m_nHoverPicture = nPicture;
    m_bSelected = 1;
    m_bSelectable = 1;
}
