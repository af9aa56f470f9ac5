// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: the family's descriptor and its double click.
#include "ANORQ/ATreeNORQElement.h"

// clang-format off
const ATreeFamily kNORQFamily = {
    .menu = {{32848}}, // Refresh current node
    .bMenuOnFoldersOnly = TRUE,
    .focusOn = {32848}, // Refresh
    .leafExpansion = {.bNeedsFreeConnection = TRUE, .bDropsPlaceholder = TRUE, .eSort = ATreeFamily::kSortSiblings},
    .refresh = {.eExpandAgain = ATreeFamily::kFoldersNotRoot}};
// clang-format on

void ATreeNORQElement::OnDblclk()
{
    if (DoubleClickExpands())
        OnExpanding();
    MarkDoubleClicked();
}
