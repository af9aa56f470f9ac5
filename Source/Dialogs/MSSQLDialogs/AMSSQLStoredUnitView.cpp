// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLStoredUnitView, the stored-unit editor views' base (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLStoredUnitView.h"

IMPLEMENT_DYNCREATE(AMSSQLStoredUnitView, CSampleView)

BEGIN_MESSAGE_MAP(AMSSQLStoredUnitView, CSampleView)
ON_COMMAND(AMSSQLStoredUnitView::kToggleExaminerCommand, OnToggleExaminer)
END_MESSAGE_MAP()

AMSSQLStoredUnitView::~AMSSQLStoredUnitView() = default;

void AMSSQLStoredUnitView::OnInitialUpdate()
{
    CSampleView::OnInitialUpdate();
}

void AMSSQLStoredUnitView::OnToggleExaminer() {}
