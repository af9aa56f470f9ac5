// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AControlBindingColumn (see AControlBindingColumn.h).
#include "Forms/AControlBindingColumn.h"

#include "Forms/AControlBinding.h"
#include "Forms/ADialogController.h"

#include "ui/CWnd.h"
#include "Forms/AFormView.h"

// Holds the description of one list column as plain values that a form fills, sizes and hands to a
// binding. The binding stores a copy made by CopyFrom and then calls Reset, so one object can
// describe column after column.
AControlBindingColumn::AControlBindingColumn()
{
    Reset();
}

AControlBindingColumn::~AControlBindingColumn() = default;

void AControlBindingColumn::Reset()
{
    title.Empty();
    width = 0;
    cellKind = DCI_COLUMN_UNKNOWN;
    image = -1;
    defaultText.Empty();
    style = 0;
    cellData = nullptr;
    toolTip.Empty();
    valueList.RemoveAll();
}

void AControlBindingColumn::CopyFrom(const AControlBindingColumn& source)
{
    title = source.title;
    width = source.width;
    cellKind = source.cellKind;
    image = source.image;
    defaultText = source.defaultText;
    style = source.style;
    // Only the pointer is copied; both columns then refer to the same data.
    cellData = source.cellData;
    toolTip = source.toolTip;
    // Append adds to what is there, so the old choices go first.
    valueList.RemoveAll();
    valueList.Append(source.valueList);
}

void AControlBindingColumn::FitToWidth(ADialogController* pController, AControlBinding* pBinding,
                                       int nMinimum)
{
    width = nMinimum;
    if (!pController || !pBinding || !pController->GetForm())
        return;
    CWnd* pList = pController->GetForm()->GetDlgItem(pBinding->controlId);
    if (!pList)
        return;
    CRect rect;
    pList->GetWindowRect(&rect);
    int nSum = 0;
    for (int i = 0; i < pBinding->columnCount; ++i)
        nSum += pBinding->columns[i] ? pBinding->columns[i]->width : 0;
    // The last terms take one pixel per column and one more: a window 400 wide with columns of 100
    // and 150 leaves 400 - 250 - 2 - 1 = 147.
    if (rect.Width() >= nSum)
        width = rect.Width() - nSum - pBinding->columnCount - 1;
}
