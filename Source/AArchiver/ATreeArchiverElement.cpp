// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the Archiver family's descriptor and ATreeArchiverElement's folder mark.
#include "AArchiver/ATreeArchiverElement.h"

#include "AAnalytic/ATreeAnalyticElement.h"

// Refresh (32848) in the menu and on focus; a leaf expands once into nothing; a refresh commits
// first and expands again but on the root.
const ATreeFamily kArchiverFamily = {
    .menu = {{32848}},
    .focusOn = {32848},
    .leafExpansion = {.bOnce = TRUE},
    .refresh = {.bCommitFirst = TRUE, .eExpandAgain = ATreeFamily::kNotRoot},
};

void ATreeArchiverElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    ATreeAnalyticElement::KeepFolderMark(*this, pParameters);
}
