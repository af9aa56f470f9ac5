// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AControlBinding (see AControlBinding.h).
#include "Forms/AControlBinding.h"

#include "DBUtilities/Base/AUtilBase.h"

namespace
{
constexpr UINT kMaxColumnsReached = 1739; // "MAXCONTROLLERCOLUMNITEM reached."
}

AControlBinding::AControlBinding()
{
    Reset();
}

// Leaves the heap columns allocated; whoever holds the record last has to call DeleteColumns.
AControlBinding::~AControlBinding() = default;

// Only forgets the column pointers and deletes nothing, so a record that still owns its columns
// needs DeleteColumns first or they leak.
void AControlBinding::Reset()
{
    kind = -1;
    upperCase = 0;
    columnPosition = -1;
    controlId = -1;
    spinControlId = -1;
    noAutoNone = 0;
    alwaysNone = 0;
    variableIcons = 0;
    columnBuffer = nullptr;
    value.Empty();
    lookupSQL.Empty();
    for (int& id : dependentControls)
        id = 0;
    dependentCount = 0;
    initialValue.Empty();
    enabledOnCreate = 1;
    enabledOnAlter = 1;
    hasButtonObject = 0;
    editorDialog = nullptr;
    masterBinding = 0;
    activationValue.Empty();
    for (AControlBindingColumn*& pColumn : columns)
        pColumn = nullptr; // handed over to the copy that AddBinding made
    checkedValue.Empty();
    uncheckedValue.Empty();
    compareChecked = 0;
    columnCount = 0;
    nextRow = 0;
    buttonObject = nullptr;
    rangeMin = 0;
    rangeMax = 0;
    rangeStep = 0;
}

int AControlBinding::AddChoice(const char* pszText)
{
    choices.Add(pszText ? pszText : "");
    return static_cast<int>(choices.GetSize());
}

// Call order fixes the numbers in lookupSQL: the first id goes to place 0 and stands for ":1", the
// second to place 1 for ":2".
BOOL AControlBinding::AddDependentControl(int nControlId)
{
    if (dependentCount >= MAXDEPENDENTCONTROLS)
        return FALSE;
    dependentControls[dependentCount++] = nControlId;
    return TRUE;
}

// The caller keeps its own object, emptied for the next column. FitToWidth has to run before this
// call, because its sum counts the columns already added.
void AControlBinding::AddColumn(AControlBindingColumn* pColumn)
{
    if (!pColumn)
        return;
    if (columnCount >= MAXCONTROLLERCOLUMNITEM)
    {
        AUtilBase().ShowErrorById(kMaxColumnsReached);
        return;
    }
    auto* pCopy = new AControlBindingColumn;
    pCopy->CopyFrom(*pColumn);
    columns[columnCount++] = pCopy;
    pColumn->Reset();
}

void AControlBinding::DeleteColumns()
{
    for (int i = 0; i < columnCount; ++i)
    {
        delete columns[i];
        columns[i] = nullptr;
    }
    // With the count at 0 a second call deletes nothing, and AddColumn starts again at place 0.
    columnCount = 0;
}

// Sets these fields and clears no others, so it expects a fresh or Reset record; dependents
// already present would keep the lower numbers.
void AControlBinding::SetIconCombo(int nControlId, int nColumn, int nImage, const CString& lookup,
                                   std::initializer_list<int> dependents)
{
    kind = DCI_ICONCOMBO;
    upperCase = 1;
    columnPosition = nColumn;
    controlId = nControlId;
    itemImage = nImage;
    lookupSQL = lookup;
    for (int nDependent : dependents)
        AddDependentControl(nDependent);
}
