// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AEditPaneData, the edit pane's data (see AEditPaneData.h).
#include "EditController/AEditPaneData.h"

#include "Connection/ACursor.h"

#include "core/StringTable.h"

namespace
{
constexpr UINT kCaption = 1456; // "Listcontrol window"
constexpr int kIcon = 5268;
} // namespace

AEditPaneData::AEditPaneData()
{
    Reset();
}

AEditPaneData::~AEditPaneData()
{
    delete m_pCursor;
}

void AEditPaneData::Reset()
{
    APaneData::Reset();
    SetViewKind(4);
    SetCursor(nullptr);
    SetStatement("");
    SetTitle("");
    SetDescription(AfxLoadText(kCaption));
    SetIcon(kIcon);
    SetOwnedByView(TRUE);
    SetPaneKind(1);
}

void AEditPaneData::SetCursor(ACursor* pCursor)
{
    if (pCursor != m_pCursor)
        delete m_pCursor;
    m_pCursor = pCursor;
}
