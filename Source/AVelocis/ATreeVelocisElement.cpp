// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: the family's descriptor, the folder rule of a project's nodes and the database
// id.
#include "AVelocis/ATreeVelocisElement.h"

#include <cstdlib>

// clang-format off
const ATreeFamily kVelocisFamily = {
    .menu = {{32848}},  // Refresh current node
    .focusOn = {32848}, // Refresh
    .answers = {.leaf = {0, -1}},
    .leafExpansion = {.bNeedsFreeConnection = TRUE, .bDropsPlaceholder = TRUE, .eSort = ATreeFamily::kSortOwn},
    .refresh = {.eExpandAgain = ATreeFamily::kNotRoot},
    .eNumberRule = ATreeFamily::kLeadingNumber};
// clang-format on

void ATreeVelocisElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pParameters && pRow && pRow->IsListingFolder() && pRow->nParameters > 0)
        SetRootElement(FALSE);
}

int ATreeVelocisElement::GetDatabaseId() const
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || pRow->nNumberParameter == ATreeNodeRow::kNone)
        return 0;
    return std::atoi(StoredValue(pRow->nNumberParameter));
}
