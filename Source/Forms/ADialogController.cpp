// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ADialogController (see ADialogController.h). The controls are
// reached through the form's GetDlgItem and driven by their messages, so a control that the form
// did not subclass still fills; the icon combos and bound list controls must be subclassed
// (OracleIconListBox, AListCtrl).
#include "Forms/ADialogController.h"

#include "AFormView.h"
#include "Tree/ATreeElement.h"
#include "Services/AMainFrameServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "DBUtilities/AUtilKinds.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"

#include "ui/CEdit.h"
#include "ui/CommCtrl.h"
#include "ui/WinControls.h"
#include "ui/WinListView.h"

#include <cstdlib>
#include <vector>

namespace
{
// Messages 1741 to 1746 are string ids that this code hands to AUtilBase::ShowErrorById, so each
// number must match an entry in the string resources.
constexpr UINT kMaxControllerItems = 1741;  // "IDS_MAXCONTROLLERITEMS reached."
constexpr UINT kMaxListPairs = 1742;        // "You are at the limit of controlled list boxes."
constexpr UINT kListOneColumn = 1743;       // "Only 1 select is allowed for select listbox ..."
constexpr UINT kIconComboTwoColumns = 1744; // "Only 2 select fields are allowed ..."
constexpr UINT kComboOneColumn = 1745;      // "Only 1 select is allowed for select combobox ..."
constexpr UINT kUnknownColumnType = 1746;   // "Invalid columntype DCI_COLUMN_UNKNOWN"
// Length of the blank string bound to each selected column in runLookup.
constexpr int kLookupBufferSize = 4096;
constexpr int kEditLimit = 200;
constexpr UINT kSpinSetStep = WM_USER + 54; // ASpinCtrl's step width
// Upper bound for the row count that AddListRow passes to SetChoiceCell. Shorter value lists pass
// their own size.
constexpr int kMaxChoiceRows = 10;

// The icons of the pair buttons by kind.
UINT pairButtonIcon(int nKind)
{
    switch (nKind)
    {
    case DCI_PAIR_BACK_SELECTED:
        return 5218;
    case DCI_PAIR_SELECTED:
        return 5216;
    case DCI_PAIR_BACK_ALL:
        return 5219;
    case DCI_PAIR_ALL:
        return 5217;
    default:
        return 0;
    }
}

// Zero from pairButtonIcon means that the kind is no pair button, so a new button kind needs only
// its case there to be recognised here as well.
BOOL isPairButton(int nKind)
{
    return pairButtonIcon(nKind) != 0;
}

BOOL isListKind(int nKind)
{
    return nKind == DCI_LISTBOX || nKind == DCI_PAIR_SOURCE || nKind == DCI_PAIR_TARGET;
}

int listCount(CWnd* pList)
{
    return static_cast<int>(pList->SendMessage(LB_GETCOUNT));
}

// The whole text of a list item.
CString listText(CWnd* pList, int nIndex)
{
    // LB_GETTEXTLEN answers LB_ERR, which is -1, for an index outside the list. That case ends as
    // an empty string instead of a buffer of length zero.
    const int nLength = static_cast<int>(pList->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
    if (nLength < 0)
        return CString();
    CString text;
    // LB_GETTEXT writes the terminating zero too and checks no size, hence the extra character.
    char* pBuffer = text.GetBuffer(nLength + 1);
    pList->SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(pBuffer));
    text.ReleaseBuffer(nLength);
    return text;
}

void addListString(CWnd* pList, const CString& text)
{
    pList->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
}

// LB_SETSEL works only on lists with a multiple selection style and LB_SETCURSEL only on single
// selection ones, so the style decides which is sent. In both forms -1 addresses no single item:
// it clears the whole selection.
void deselectAll(CWnd* pList)
{
    if (pList->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
        pList->SendMessage(LB_SETSEL, FALSE, static_cast<LPARAM>(-1));
    else
        pList->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(-1));
}

// The selected items' indexes in ascending order (single or multiple selection).
std::vector<int> selectedItems(CWnd* pList)
{
    std::vector<int> items;
    if (pList->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
    {
        const int nCount = listCount(pList);
        for (int i = 0; i < nCount; ++i)
        {
            // The comparison with zero also drops LB_ERR, which is negative and would pass a plain
            // truth test.
            if (pList->SendMessage(LB_GETSEL, static_cast<WPARAM>(i)) > 0)
                items.push_back(i);
        }
    }
    else
    {
        const int nSel = static_cast<int>(pList->SendMessage(LB_GETCURSEL));
        if (nSel >= 0)
            items.push_back(nSel);
    }
    return items;
}

// Quotes doubled, and backslashes for servers that escape with them.
CString literalText(const CString& value, BOOL bBackslashes)
{
    // The result is the inside of an SQL literal, without the outer quotes. With bBackslashes set,
    // a\b'c becomes a\\b''c; without it, a\b''c. A server that escapes with backslashes would
    // otherwise read a trailing backslash as escaping the closing quote.
    CString text = value;
    if (bBackslashes)
        text.Replace("\\", "\\\\");
    text.Replace("'", "''");
    return text;
}
} // namespace

ADialogController::ADialogController()
{
    Init();
}

// Release deletes the cursors, the records and the pairs, so the controller has to be the sole
// owner of all of them.
ADialogController::~ADialogController()
{
    Release();
}

void ADialogController::SetSQL(CString* pSql)
{
    if (pSql)
        m_strSql = *pSql;
}

// The controller takes ownership of both cursors and deletes them in Release. A cursor that is
// passed again in the same position is kept; a different one, or null, deletes the one held
// before. Lookups run on the detail cursor, and without one runLookup returns FALSE and shows no
// message.
void ADialogController::SetCursors(ACursor* pMaster, ACursor* pDetail)
{
    if (m_pMasterCursor != pMaster)
        delete m_pMasterCursor;
    if (m_pDetailCursor != pDetail)
        delete m_pDetailCursor;
    m_pMasterCursor = pMaster;
    m_pDetailCursor = pDetail;
}

// Callers ask this before they create or store a record, since m_bindings has a fixed size. It
// shows the message itself, so a caller only has to stop.
BOOL ADialogController::full()
{
    if (m_nBindingCount < MAXCONTROLLERITEMS)
        return FALSE;
    AUtilBase().ShowErrorById(kMaxControllerItems);
    return TRUE;
}

// Turns one row of a static table into a heap record, which the caller stores in m_bindings. Null
// strings in the row become empty ones. The record must not be stored before this returns, because
// the master search below looks only at the rows added earlier.
AControlBinding* ADialogController::makeRecord(const AControlBindingRow& row,
                                               const AControlBindingRow::Context& context)
{
    auto* pRecord = new AControlBinding;
    pRecord->kind = row.kind;
    pRecord->controlId = row.control;
    pRecord->columnPosition = row.column;
    pRecord->spinControlId = row.spin;
    pRecord->SetRange(row.rangeMin, row.rangeMax, row.rangeStep);
    pRecord->itemImage = row.picture;
    pRecord->upperCase = row.upperCase;
    pRecord->noAutoNone = row.noAutoNone;
    pRecord->alwaysNone = row.alwaysNone;
    pRecord->variableIcons = row.variableIcons;
    // A hook wins over the fixed lookup text and is evaluated once, here, with the form,
    // connection, schema and name of the context. Placeholders such as :1 stay in the text until
    // BuildLookupText fills them in.
    pRecord->lookupSQL = row.lookupHook ? row.lookupHook(context) : CString(row.lookup ? row.lookup : "");
    // The first zero ends the dependents, so their order and position in the row matter: the first
    // id supplies :1, the second :2. A refused id ends the loop as well.
    for (int nDependent : row.dependents)
        if (nDependent == 0 || !pRecord->AddDependentControl(nDependent))
            break;
    pRecord->initialValue = row.initial ? row.initial : "";
    pRecord->checkedValue = row.checked ? row.checked : "";
    pRecord->uncheckedValue = row.unchecked ? row.unchecked : "";
    // Tells fillCheck which of the two values to compare with: 1 for the checked value, 0 for the
    // unchecked one.
    pRecord->compareChecked = row.checked ? 1 : 0;
    for (const char* pszChoice : row.choices)
    {
        if (!pszChoice)
            break;
        pRecord->AddChoice(pszChoice);
    }
    pRecord->enabledOnCreate = row.onCreate;
    pRecord->enabledOnAlter = row.onAlter;
    pRecord->hasButtonObject = row.pairIcon;
    // A master is named in the table by its column position but kept in the record as an index, so
    // the master's row has to stand before the rows that depend on it.
    if (row.masterColumn > 0)
    {
        for (int i = 0; i < m_nBindingCount; ++i)
            if (m_bindings[i]->columnPosition == row.masterColumn)
            {
                // Stored one higher than the index, which leaves 0 free to mean no master. A
                // master in m_bindings[2] is kept as 3, and ApplyModeForRow subtracts the 1 again.
                pRecord->masterBinding = i + 1;
                break;
            }
        pRecord->activationValue = row.activation ? row.activation : "";
    }
    for (const AControlBindingRow::Column& columnRow : row.columns)
    {
        AControlBindingColumn column;
        column.title = columnRow.title ? columnRow.title : "";
        column.width = columnRow.width;
        column.cellKind = columnRow.cellKind;
        column.image = columnRow.image;
        column.style = columnRow.style;
        // The percentage itself is packed into the pointer-sized field; it is no address and must
        // never be dereferenced. AddListRow casts it back for progress cells.
        column.cellData = reinterpret_cast<void*>(static_cast<INT_PTR>(columnRow.percent));
        column.toolTip = columnRow.toolTip ? columnRow.toolTip : "";
        for (const char* pszValue : columnRow.values)
        {
            if (!pszValue)
                break;
            column.AddValue(pszValue);
        }
        // The width is fitted before AddColumn, so the record holds only the columns to the left
        // at this moment. The control id was set above and is available to the fitting.
        if (columnRow.fitMinimum > 0)
            column.FitToWidth(this, pRecord, columnRow.fitMinimum);
        pRecord->AddColumn(&column);
    }
    // The hook runs last, so what it sets in the record overrides the values taken from the row.
    if (row.complete)
        row.complete(*pRecord, context);
    return pRecord;
}

// Adds the rows in table order, which is also the order in which ApplyMode fills them. When the
// controller is full, the rows already added stay and the rest are dropped after one message.
void ADialogController::AddBindings(std::span<const AControlBindingRow> rows, const CString& schema,
                                    const CString& name)
{
    const AControlBindingRow::Context context{m_pForm, m_pConnection, schema, name};
    for (const AControlBindingRow& row : rows)
    {
        if (full())
            return;
        AControlBinding* pRecord = makeRecord(row, context);
        m_bindings[m_nBindingCount++] = pRecord;
    }
}

// Moves the contents of source into a new record owned by the controller. The columns are handed
// over as pointers, not duplicated, and Release later calls DeleteColumns on the new record. When
// the controller is full, source is left untouched and its contents stay with the caller.
void ADialogController::AddBinding(AControlBinding& source)
{
    if (full())
        return;
    auto* pCopy = new AControlBinding;
    pCopy->kind = source.kind;
    pCopy->upperCase = source.upperCase;
    pCopy->columnPosition = source.columnPosition;
    pCopy->controlId = source.controlId;
    pCopy->spinControlId = source.spinControlId;
    pCopy->itemImage = source.itemImage;
    pCopy->noAutoNone = source.noAutoNone;
    pCopy->alwaysNone = source.alwaysNone;
    pCopy->variableIcons = source.variableIcons;
    pCopy->lookupSQL = source.lookupSQL;
    for (int i = 0; i < MAXDEPENDENTCONTROLS; ++i)
        pCopy->dependentControls[i] = source.dependentControls[i];
    pCopy->dependentCount = source.dependentCount;
    pCopy->initialValue = source.initialValue;
    pCopy->enabledOnCreate = source.enabledOnCreate;
    pCopy->enabledOnAlter = source.enabledOnAlter;
    pCopy->hasButtonObject = source.hasButtonObject;
    pCopy->editorDialog = source.editorDialog;
    pCopy->masterBinding = source.masterBinding;
    pCopy->activationValue = source.activationValue;
    pCopy->choices.Append(source.choices);
    for (int i = 0; i < MAXCONTROLLERCOLUMNITEM; ++i)
        pCopy->columns[i] = source.columns[i];
    pCopy->checkedValue = source.checkedValue;
    pCopy->uncheckedValue = source.uncheckedValue;
    pCopy->compareChecked = source.compareChecked;
    pCopy->columnCount = source.columnCount;
    pCopy->nextRow = source.nextRow;
    pCopy->buttonObject = source.buttonObject;
    pCopy->rangeMin = source.rangeMin;
    pCopy->rangeMax = source.rangeMax;
    pCopy->rangeStep = source.rangeStep;
    source.choices.RemoveAll();
    // The source is reset only after everything has been taken from it, so the caller can describe
    // the next control in the same object.
    source.Reset();
    m_bindings[m_nBindingCount++] = pCopy;
}

// Returns null for an index out of range. ApplyModeForRow relies on this, since a record without a
// master asks for index -1.
AControlBinding* ADialogController::GetBinding(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nBindingCount ? m_bindings[nIndex] : nullptr;
}

// The first match wins if several records share a control id. The record stays owned by the
// controller and is gone after Release.
AControlBinding* ADialogController::FindBinding(int nControlId) const
{
    for (int i = 0; i < m_nBindingCount; ++i)
        if (m_bindings[i]->controlId == nControlId)
            return m_bindings[i];
    return nullptr;
}

// Zero and negative positions never match, so records without a column cannot be found by accident
// through a position of 0.
AControlBinding* ADialogController::FindColumnBinding(int nColumn) const
{
    for (int i = 0; i < m_nBindingCount; ++i)
        if (nColumn > 0 && m_bindings[i]->columnPosition == nColumn)
            return m_bindings[i];
    return nullptr;
}

// Reaches finished pairs only. A pair still being put together sits at index m_nPairCount and is
// not returned.
const ADialogController::ListPair* ADialogController::GetListPair(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nPairCount ? m_pairs[nIndex] : nullptr;
}

// Null before the form has a window, or when it has no such control. The fill methods treat null
// as nothing to do, so a table may name controls that a form leaves out.
CWnd* ADialogController::control(int nId) const
{
    return m_pForm && m_pForm->GetSafeHwnd() ? m_pForm->GetDlgItem(nId) : nullptr;
}

// Can be called again without harm, as the pointers are cleared and the counts set to 0.
void ADialogController::Release()
{
    delete m_pMasterCursor;
    delete m_pDetailCursor;
    m_pMasterCursor = nullptr;
    m_pDetailCursor = nullptr;
    for (int i = 0; i < m_nBindingCount; ++i)
    {
        m_bindings[i]->DeleteColumns();
        delete m_bindings[i];
        m_bindings[i] = nullptr;
    }
    m_nBindingCount = 0;
    // Walks the whole array rather than m_nPairCount entries, because a pair opened by a source
    // list or a button but not yet closed by its target lies beyond the count.
    for (ListPair*& pPair : m_pairs)
    {
        delete pPair;
        pPair = nullptr;
    }
    m_nPairCount = 0;
}

// Only drops the pointers and counts and frees nothing. On a controller in use, Release has to
// come first or the cursors, records and pairs are lost.
void ADialogController::Init()
{
    m_strSql.Empty();
    m_pMasterCursor = nullptr;
    m_pDetailCursor = nullptr;
    m_pForm = nullptr;
    m_nBindingCount = 0;
    m_nPairCount = 0;
}

// ---- Set-up of the controls --------------------------------------------------------------------

void ADialogController::SetUpListControls()
{
    // Meant to run once per window: the columns are inserted each time, so a second call would add
    // them again. It has to run before AddListRow, which writes cells by column index.
    for (int i = 0; i < m_nBindingCount; ++i)
    {
        AControlBinding* pBinding = m_bindings[i];
        if (pBinding->kind != DCI_CUSTOM)
            continue;
        auto* pList = dynamic_cast<AListCtrl*>(control(pBinding->controlId));
        if (!pList)
            continue;
        pList->SetExtendedStyle(pList->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_TRACKSELECT);
        pList->EnableToolTips(TRUE);
        // The right button goes to the form (its OnControlContextMenu), told the list's id.
        pList->SetContextTarget(m_pForm, pBinding->controlId);
        if (CImageList* pImages = TarvikMainFrame() ? TarvikMainFrame()->GetNodeImages(FALSE) : nullptr)
            pList->SetImageList(pImages, LVSIL_SMALL);
        for (int c = 0; c < pBinding->columnCount; ++c)
        {
            const AControlBindingColumn* pColumn = pBinding->columns[c];
            pList->InsertColumn(c, pColumn->title, pColumn->style, pColumn->width, c);
        }
    }
}

// Sets limits, ranges and button icons on controls that already exist, so the form's window must
// have been created. Controls that are not there are passed over.
void ADialogController::PrepareControls()
{
    for (int i = 0; i < m_nBindingCount; ++i)
    {
        AControlBinding* pBinding = m_bindings[i];
        CWnd* pWnd = control(pBinding->controlId);
        if (pBinding->kind == DCI_ICONCOMBO || pBinding->kind == DCI_EDIT || pBinding->kind == DCI_SPINEDIT)
        {
            if (auto* pCombo = dynamic_cast<OracleIconListBox*>(pWnd))
            {
                // The text limit belongs to the edit field inside the icon combo, not to the combo
                // window, and that field may be missing.
                if (CEdit* pEdit = pCombo->GetEditCtrl())
                    pEdit->SendMessage(EM_LIMITTEXT, kEditLimit);
            }
            else if (pWnd)
                pWnd->SendMessage(EM_LIMITTEXT, kEditLimit);
        }
        if (pBinding->kind == DCI_SPINEDIT)
        {
            if (CWnd* pSpin = control(pBinding->spinControlId))
            {
                // The 32-bit message is used because the older UDM_SETRANGE carries only 16-bit
                // limits.
                pSpin->SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(pBinding->rangeMin),
                                   static_cast<LPARAM>(pBinding->rangeMax));
                pSpin->SendMessage(kSpinSetStep, static_cast<WPARAM>(pBinding->rangeStep));
            }
        }
        // A row's button is found by its id: the form subclasses it after its table was read.
        CWnd* pButtonObject =
            pBinding->hasButtonObject && !pBinding->buttonObject ? pWnd : pBinding->buttonObject;
        if (isPairButton(pBinding->kind) && pBinding->hasButtonObject && pButtonObject &&
            pButtonObject->GetSafeHwnd())
        {
            if (auto* pButton = dynamic_cast<CMacButton*>(pButtonObject))
                pButton->SetIconId(pairButtonIcon(pBinding->kind));
        }
    }
}

// Empties the controls but leaves each record's value as it is, so a later fill can still show it.
// Check boxes are not touched.
void ADialogController::ResetControls()
{
    for (int i = 0; i < m_nBindingCount; ++i)
    {
        AControlBinding* pBinding = m_bindings[i];
        CWnd* pWnd = control(pBinding->controlId);
        if (!pWnd)
            continue;
        if (isListKind(pBinding->kind))
            pWnd->SendMessage(LB_RESETCONTENT);
        else if (pBinding->kind == DCI_COMBOBOX || pBinding->kind == DCI_ICONCOMBO)
            pWnd->SendMessage(CB_RESETCONTENT);
        else if (pBinding->kind == DCI_EDIT || pBinding->kind == DCI_SPINEDIT)
            pWnd->SetWindowText("");
        else if (pBinding->kind == DCI_CUSTOM)
        {
            if (auto* pList = dynamic_cast<AListCtrl*>(pWnd))
                pList->DeleteAllItems();
            // AddListRow inserts at nextRow, so the counter must go back to 0 together with the
            // rows.
            pBinding->nextRow = 0;
        }
    }
}

// ---- Filling -----------------------------------------------------------------------------------

void ADialogController::disableIfNotAllowed(const AControlBinding* pBinding, BOOL bAlter)
{
    // Only ever disables. Going from one mode to the other on the same window does not enable a
    // control again here. With enabledOnCreate set and enabledOnAlter not, a control stays usable
    // while creating and is greyed when altering.
    if ((!bAlter && !pBinding->enabledOnCreate) || (bAlter && !pBinding->enabledOnAlter))
    {
        if (CWnd* pWnd = control(pBinding->controlId))
            pWnd->EnableWindow(FALSE);
        // A spin edit's arrows go with it.
        if (pBinding->kind == DCI_SPINEDIT)
        {
            if (CWnd* pSpin = control(pBinding->spinControlId))
                pSpin->EnableWindow(FALSE);
        }
    }
}

// Works in the order of the records. A lookup with placeholders reads the current contents of
// other controls, so those controls need earlier records, or the lookup sees them before they are
// filled.
void ADialogController::ApplyMode(BOOL bAlter)
{
    for (int i = 0; i < m_nBindingCount; ++i)
    {
        disableIfNotAllowed(m_bindings[i], bAlter);
        FillBinding(m_bindings[i], bAlter);
    }
}

// Differs from ApplyMode in that only records with a master are filled, and only when the master's
// stored value equals their activation value. It compares the record's value, not the text now in
// the control, so the master's record must be up to date before the call.
void ADialogController::ApplyModeForRow(BOOL bAlter)
{
    for (int i = 0; i < m_nBindingCount; ++i)
    {
        AControlBinding* pBinding = m_bindings[i];
        disableIfNotAllowed(pBinding, bAlter);
        const AControlBinding* pMaster = GetBinding(pBinding->masterBinding - 1);
        if (pBinding->masterBinding != 0 && pMaster && pMaster->value == pBinding->activationValue)
            FillBinding(pBinding, bAlter);
    }
}

// Has to be asked before m_pairs[m_nPairCount] is used, because a count at the limit would index
// past the array.
BOOL ADialogController::pairsFull()
{
    if (m_nPairCount < MAXCONTROLLERLISTPAIRS)
        return FALSE;
    AUtilBase().ShowErrorById(kMaxListPairs);
    return TRUE;
}

// Returns the open pair and creates it on first use. It stays open until the target list raises
// m_nPairCount.
ADialogController::ListPair* ADialogController::currentPair()
{
    if (!m_pairs[m_nPairCount])
        m_pairs[m_nPairCount] = new ListPair;
    return m_pairs[m_nPairCount];
}

// Fills one control by its kind. The records of a list pair must come in the order source,
// buttons, target: the source starts a new pair and discards what was gathered before it, the
// buttons enter their ids, and the target closes the pair. A button listed after the target would
// land in the next pair.
void ADialogController::FillBinding(AControlBinding* pBinding, BOOL bAlter)
{
    if (!pBinding)
        return;
    switch (pBinding->kind)
    {
    case DCI_ICONCOMBO:
        fillIconCombo(pBinding, bAlter);
        break;
    case DCI_EDIT:
    case DCI_SPINEDIT:
        fillEdit(pBinding, bAlter);
        break;
    case DCI_LISTBOX:
        fillList(pBinding);
        break;
    case DCI_PAIR_SOURCE:
        if (pairsFull())
            break;
        // A source list opens a new record (an earlier one left open is replaced).
        delete m_pairs[m_nPairCount];
        m_pairs[m_nPairCount] = new ListPair;
        m_pairs[m_nPairCount]->sourceId = pBinding->controlId;
        fillList(pBinding);
        break;
    case DCI_PAIR_TARGET:
    {
        if (pairsFull())
            break;
        ListPair* pPair = currentPair();
        pPair->targetId = pBinding->controlId;
        fillList(pBinding);
        CWnd* pSource = control(pPair->sourceId);
        CWnd* pTarget = control(pPair->targetId);
        // Items already chosen are taken out of the source, so each shows on one side. Both lists
        // have to be filled by now, which is why this waits for the target.
        if (pSource && pTarget)
            RemoveListDuplicates(pSource, pTarget);
        // From here on MovePairItems and GetListPair can see the pair.
        ++m_nPairCount;
        break;
    }
    case DCI_PAIR_BACK_SELECTED:
    case DCI_PAIR_SELECTED:
    case DCI_PAIR_BACK_ALL:
    case DCI_PAIR_ALL:
    {
        if (pairsFull())
            break;
        ListPair* pPair = currentPair();
        if (pBinding->kind == DCI_PAIR_BACK_SELECTED)
            pPair->backSelectedId = pBinding->controlId;
        else if (pBinding->kind == DCI_PAIR_SELECTED)
            pPair->selectedId = pBinding->controlId;
        else if (pBinding->kind == DCI_PAIR_BACK_ALL)
            pPair->backAllId = pBinding->controlId;
        else
            pPair->allId = pBinding->controlId;
        break;
    }
    case DCI_CHECK_ONE:
    case DCI_CHECKBOX:
        fillCheck(pBinding, bAlter);
        break;
    case DCI_COMBOBOX:
        fillCombo(pBinding, bAlter);
        break;
    case DCI_CUSTOM:
        if (m_pForm)
            m_pForm->FillCustomControl(bAlter, pBinding);
        break;
    default:
        break;
    }
}

CString ADialogController::initialValue(const AControlBinding* pBinding, BOOL bAlter) const
{
    // A value already present wins. When altering, even an empty value is returned as it is, so an
    // object's empty property is not replaced by a default meant for new objects.
    if (!pBinding->value.IsEmpty() || bAlter)
        return pBinding->value;
    const CString& init = pBinding->initialValue;
    const bool bSchema = init == kInitWithSchema;
    const bool bObject = init == kInitWithObject;
    const bool bUser = init == kInitWithUser;
    // Any text other than the three markers is itself the default. The markers are looked up in
    // the form's tree element, and without one the result is empty.
    if (!bSchema && !bObject && !bUser)
        return init;
    ATreeElement* pElement = m_pForm ? m_pForm->GetTreeElement() : nullptr;
    if (!pElement)
        return CString();
    if (bSchema)
        return pElement->GetSchema();
    if (bObject)
        return pElement->GetObjectName();
    return pElement->GetConnectionInfo1();
}

CString ADialogController::ReplacePlaceholders(const CString& sql, const CString* const* pValues, int nCount,
                                               BOOL bBackslashes)
{
    // One pass over the statement: a value is never searched again, ":1" never matches the start
    // of ":10", and a placeholder outside a literal becomes a literal of its own.
    CString out;
    const int nLength = sql.GetLength();
    bool bInQuotes = false;
    for (int i = 0; i < nLength;)
    {
        const char c = sql[i];
        if (c == '\'')
        {
            // A doubled quote inside a literal flips the flag twice and so leaves it unchanged,
            // which keeps 'it''s :1' one literal.
            bInQuotes = !bInQuotes;
            out += c;
            ++i;
            continue;
        }
        if (c == ':' && i + 1 < nLength && sql[i + 1] >= '0' && sql[i + 1] <= '9')
        {
            int j = i + 1;
            int n = 0;
            // Reading stops once n exceeds MAXDEPENDENTCONTROLS, so a long run of digits cannot
            // overflow n. If a digit still follows, the test below rejects the number and the text
            // is copied unchanged.
            while (j < nLength && sql[j] >= '0' && sql[j] <= '9' && n <= MAXDEPENDENTCONTROLS)
                n = n * 10 + (sql[j++] - '0');
            // A number without a value stays in the statement as written. With two values, :2 is
            // replaced while :3 and the :30 in '12:30' are kept.
            if (n >= 1 && n <= nCount && pValues[n - 1] && (j >= nLength || sql[j] < '0' || sql[j] > '9'))
            {
                const CString literal = literalText(*pValues[n - 1], bBackslashes);
                // For the value O'Neil, both name = :1 and name = ':1' become name = 'O''Neil':
                // the quotes are added only where the statement has none.
                out += bInQuotes ? literal : "'" + literal + "'";
            }
            else
                out += sql.Mid(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

CString ADialogController::BuildLookupText(const AControlBinding* pBinding)
{
    // Without dependents the statement goes out unchanged, so a colon followed by digits in it is
    // never taken for a placeholder.
    if (pBinding->dependentCount <= 0)
        return pBinding->lookupSQL;
    // Both vectors get their full size at once, because values holds pointers into texts and
    // growing texts would leave them dangling.
    std::vector<CString> texts(static_cast<size_t>(pBinding->dependentCount));
    std::vector<const CString*> values(static_cast<size_t>(pBinding->dependentCount), nullptr);
    for (int n = 0; n < pBinding->dependentCount; ++n)
    {
        CWnd* pWnd = control(pBinding->dependentControls[n]);
        // A missing control leaves a null entry, which ReplacePlaceholders answers by keeping the
        // placeholder.
        if (!pWnd)
            continue;
        if (auto* pCombo = dynamic_cast<OracleIconListBox*>(pWnd))
            texts[static_cast<size_t>(n)] = pCombo->GetSelectedText(TRUE);
        else
            pWnd->GetWindowText(texts[static_cast<size_t>(n)]);
        values[static_cast<size_t>(n)] = &texts[static_cast<size_t>(n)];
    }
    // Without a connection, or with a kind that AUtilKinds does not know, backslashes are not
    // doubled.
    const AUtilKinds::Kind* pKind = m_pConnection ? AUtilKinds::Find(m_pConnection->GetKind()) : nullptr;
    const BOOL bBackslashes = pKind && pKind->bBackslashLiterals;
    return ReplacePlaceholders(pBinding->lookupSQL, values.data(), pBinding->dependentCount, bBackslashes);
}

// Runs the lookup on the detail cursor and collects its rows as text. The steps build on each
// other: prepare, count the columns, bind a buffer to each, execute, fetch. The cursor is closed
// on every way out after it was prepared. TRUE with empty arrays means that the lookup ran but
// found no rows.
BOOL ADialogController::runLookup(const AControlBinding* pBinding, int bShowErrors, int nMinColumns,
                                  int nMaxColumns, UINT nMessage, BOOL bFirstRowOnly, int* pColumns,
                                  CStringArray& first, CStringArray& second)
{
    ACursor* pCursor = m_pDetailCursor;
    if (!pCursor)
        return FALSE;
    CString text = BuildLookupText(pBinding);
    pCursor->Instantiate(m_pConnection, &text, bShowErrors);
    const int nColumns = pCursor->countFields(m_pConnection);
    if (pColumns)
        *pColumns = nColumns;
    // This also protects buffers, which has two entries, so nMaxColumns must never be above 2.
    if (nColumns < nMinColumns || nColumns > nMaxColumns)
    {
        AUtilBase().ShowErrorById(nMessage);
        pCursor->close();
        return FALSE;
    }
    CString buffers[2];
    for (int c = 0; c < nColumns; ++c)
    {
        // The strings are bound by address before execute and must stay in place until the last
        // fetch.
        buffers[c] = CString(' ', kLookupBufferSize);
        if (pCursor->describeSelect(m_pConnection, &buffers[c]) != 0)
        {
            pCursor->display_error();
            pCursor->close();
            return FALSE;
        }
    }
    if (pCursor->execute(0) != 0)
    {
        pCursor->display_error();
        pCursor->close();
        return FALSE;
    }
    // Any result other than 0 ends the loop, and the rows read so far are kept. Each fetch reuses
    // the same buffers, so the values are added to the arrays before the next one.
    while (pCursor->fetch() == 0)
    {
        first.Add(buffers[0]);
        if (nColumns > 1)
            second.Add(buffers[1]);
        if (bFirstRowOnly)
            break;
    }
    pCursor->close();
    return TRUE;
}

// Builds the box from an optional none entry followed by the lookup rows or, without a lookup, the
// value alone. The none entry appears for an empty value unless noAutoNone is set, and in any case
// with alwaysNone. A failed lookup still leaves the none entry.
void ADialogController::fillIconCombo(AControlBinding* pBinding, BOOL bAlter)
{
    auto* pCombo = dynamic_cast<OracleIconListBox*>(control(pBinding->controlId));
    if (!pCombo)
        return;
    if (pBinding->upperCase)
        pCombo->SetUpperCase();
    pCombo->ResetContent();
    pBinding->value = initialValue(pBinding, bAlter);
    const CString value = pBinding->value;
    if ((value.IsEmpty() && !pBinding->noAutoNone) || pBinding->alwaysNone)
        pCombo->AddItem(pBinding->itemImage, OracleIconListBox::GetNoneText());
    if (pBinding->lookupSQL.IsEmpty())
        pCombo->AddItem(pBinding->itemImage, value);
    else
    {
        // The SQL Server catalogue lookups run in "master"; switching back to the session's
        // database comes with the SQL Server connection.
        CStringArray first;
        CStringArray second;
        int nColumns = 0;
        // Two columns only with variable icons: 1744 past two, 1743 past one without.
        const int nMax = pBinding->variableIcons ? 2 : 1;
        const UINT nMessage = pBinding->variableIcons ? kIconComboTwoColumns : kListOneColumn;
        if (runLookup(pBinding, 0, 1, nMax, nMessage, FALSE, &nColumns, first, second))
        {
            // The rows go into the box in one run.
            const bool bImageColumn = pBinding->variableIcons && nColumns == 2;
            // Every row starts with the record's own image; only a lookup that returned two
            // columns replaces it.
            std::vector<int> images(static_cast<size_t>(first.GetSize()), pBinding->itemImage);
            if (bImageColumn)
            {
                for (INT_PTR r = 0; r < first.GetSize(); ++r)
                {
                    const CString& image = first[r];
                    // The first column holds the image with two leading characters that are
                    // skipped, so a text of two characters followed by 42 gives image 42. Texts of
                    // two characters or fewer give 0.
                    images[static_cast<size_t>(r)] =
                        image.GetLength() > 2 ? std::atoi(static_cast<LPCTSTR>(image) + 2) : 0;
                }
            }
            pCombo->AddItems(bImageColumn ? second : first, images);
        }
    }
    // Repeats the condition for the automatic none entry above, so that entry is selected only
    // when it was added.
    if (value.IsEmpty() && !pBinding->noAutoNone)
        pCombo->SelectItem(OracleIconListBox::GetNoneText());
    else
        pCombo->SelectItem(value);
}

// A new object gets its default, while an existing one reads the value from the lookup, which
// replaces the stored value. Without a lookup the stored value is shown.
void ADialogController::fillEdit(AControlBinding* pBinding, BOOL bAlter)
{
    CWnd* pEdit = control(pBinding->controlId);
    if (!pEdit)
        return;
    if (pBinding->value.IsEmpty() && !bAlter)
        pBinding->value = initialValue(pBinding, bAlter);
    else if (bAlter && !pBinding->lookupSQL.IsEmpty())
    {
        CStringArray first;
        CStringArray second;
        // After a failed lookup both the value and the text in the control stay as they were. Only
        // the first row is fetched.
        if (!runLookup(pBinding, 1, 1, 1, kListOneColumn, TRUE, nullptr, first, second))
            return;
        // A lookup without a row leaves the value empty.
        pBinding->value = first.GetSize() > 0 ? first[0] : CString();
    }
    pEdit->SetWindowText(pBinding->value);
}

void ADialogController::fillCheck(AControlBinding* pBinding, BOOL bAlter)
{
    CWnd* pCheck = control(pBinding->controlId);
    if (!pCheck)
        return;
    pBinding->value = initialValue(pBinding, bAlter);
    CString value = pBinding->value;
    // Blanks are removed from a copy, so a padded Y still matches the checked value Y while the
    // record keeps the original text.
    value.Trim(' ');
    BOOL bChecked;
    if (pBinding->kind == DCI_CHECK_ONE && pBinding->checkedValue.IsEmpty() &&
        pBinding->uncheckedValue.IsEmpty())
        bChecked = value == "1";
    else
    {
        const CString& compare =
            pBinding->compareChecked == 1 ? pBinding->checkedValue : pBinding->uncheckedValue;
        const BOOL bCompare = pBinding->compareChecked == 1;
        // One value is compared and all others mean the opposite. With a checked value of Y, Y
        // ticks the box and anything else clears it. With only an unchecked value of N, N clears
        // the box and anything else ticks it.
        bChecked = value == compare ? bCompare : !bCompare;
    }
    pCheck->SendMessage(BM_SETCHECK, bChecked ? BST_CHECKED : BST_UNCHECKED);
}

// The items come from the lookup or, when there is none, from the record's fixed choices. After a
// failed lookup the list stays empty.
void ADialogController::fillList(AControlBinding* pBinding)
{
    CWnd* pList = control(pBinding->controlId);
    if (!pList)
        return;
    pList->SendMessage(LB_RESETCONTENT);
    if (!pBinding->lookupSQL.IsEmpty())
    {
        CStringArray first;
        CStringArray second;
        if (runLookup(pBinding, 1, 1, 1, kListOneColumn, FALSE, nullptr, first, second))
        {
            for (INT_PTR r = 0; r < first.GetSize(); ++r)
                addListString(pList, first[r]);
        }
    }
    else
    {
        for (INT_PTR r = 0; r < pBinding->choices.GetSize(); ++r)
            addListString(pList, pBinding->choices[r]);
    }
    deselectAll(pList);
}

void ADialogController::fillCombo(AControlBinding* pBinding, BOOL bAlter)
{
    CWnd* pCombo = control(pBinding->controlId);
    if (!pCombo)
        return;
    pBinding->value = initialValue(pBinding, bAlter);
    pCombo->SendMessage(CB_RESETCONTENT);
    auto add = [pCombo](const CString& text)
    { pCombo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text))); };
    if (!pBinding->lookupSQL.IsEmpty())
    {
        CStringArray first;
        CStringArray second;
        if (runLookup(pBinding, 1, 1, 1, kComboOneColumn, FALSE, nullptr, first, second))
        {
            for (INT_PTR r = 0; r < first.GetSize(); ++r)
                add(first[r]);
        }
    }
    else
    {
        for (INT_PTR r = 0; r < pBinding->choices.GetSize(); ++r)
            add(pBinding->choices[r]);
    }
    const CString& value = pBinding->value;
    const LRESULT nFound = pCombo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
    // A current value that the rows do not offer is added, so that an existing setting stays
    // visible. It goes in at index 0 because CB_INSERTSTRING ignores sorting, which makes the
    // position to select certain.
    if (nFound == CB_ERR && !value.IsEmpty())
    {
        pCombo->SendMessage(CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
        pCombo->SendMessage(CB_SETCURSEL, 0);
    }
}

// ---- List pairs and list rows --------------------------------------------------------------------

void ADialogController::MoveSelectedItems(int nFromListId, int nToListId)
{
    CWnd* pFrom = control(nFromListId);
    CWnd* pTo = control(nToListId);
    if (!pFrom || !pTo)
        return;
    // The indexes are gathered before the selection is cleared, since afterwards the list could no
    // longer tell which items to move.
    const std::vector<int> items = selectedItems(pFrom);
    deselectAll(pFrom);
    for (int nIndex : items)
        addListString(pTo, listText(pFrom, nIndex));
    // Deletes from the end, as each deletion moves the later items up. For items 1 and 3, deleting
    // 1 first would turn 3 into 2 and the wrong item would go.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        pFrom->SendMessage(LB_DELETESTRING, static_cast<WPARAM>(*it));
}

// Copies every item first and then empties the list in one step, so no index shifts during the
// loop.
void ADialogController::MoveAllItems(int nFromListId, int nToListId)
{
    CWnd* pFrom = control(nFromListId);
    CWnd* pTo = control(nToListId);
    if (!pFrom || !pTo)
        return;
    const int nCount = listCount(pFrom);
    for (int i = 0; i < nCount; ++i)
        addListString(pTo, listText(pFrom, i));
    pFrom->SendMessage(LB_RESETCONTENT);
}

// Returns TRUE when the id belongs to a button of a finished pair, even if nothing was selected to
// move. FALSE tells the caller that the button is not one of these.
BOOL ADialogController::MovePairItems(int nButtonId)
{
    for (int i = 0; i < m_nPairCount; ++i)
    {
        const ListPair& pair = *m_pairs[i];
        if (nButtonId == pair.selectedId)
            MoveSelectedItems(pair.sourceId, pair.targetId);
        else if (nButtonId == pair.allId)
            MoveAllItems(pair.sourceId, pair.targetId);
        else if (nButtonId == pair.backSelectedId)
            MoveSelectedItems(pair.targetId, pair.sourceId);
        else if (nButtonId == pair.backAllId)
            MoveAllItems(pair.targetId, pair.sourceId);
        else
            continue;
        return TRUE;
    }
    return FALSE;
}

// Takes out of pList one item for each equal item in pOther and leaves pOther alone. With A, B, A
// in pList and a single A in pOther, B, A remains. The comparison is exact, including case.
void ADialogController::RemoveListDuplicates(CWnd* pList, CWnd* pOther)
{
    if (!pList || !pOther)
        return;
    const int nOther = listCount(pOther);
    for (int i = 0; i < nOther; ++i)
    {
        const CString text = listText(pOther, i);
        const int nCount = listCount(pList);
        for (int j = 0; j < nCount; ++j)
        {
            if (listText(pList, j) == text)
            {
                pList->SendMessage(LB_DELETESTRING, static_cast<WPARAM>(j));
                // Leaving the loop here is needed, because nCount is one too high after the
                // deletion.
                break;
            }
        }
    }
    deselectAll(pList);
}

// Returns one array shared by all controllers, so the next call overwrites the result. Callers
// must not delete it and should copy what they want to keep.
CStringArray* ADialogController::GetListStrings(int nListId)
{
    static CStringArray shared;
    shared.RemoveAll();
    GetListStrings(&shared, nListId);
    return &shared;
}

// Appends to pOut without clearing it, so the strings of several lists can be gathered in one
// array.
void ADialogController::GetListStrings(CStringArray* pOut, int nListId)
{
    CWnd* pList = control(nListId);
    if (!pOut || !pList)
        return;
    const int nCount = listCount(pList);
    for (int i = 0; i < nCount; ++i)
        pOut->Add(listText(pList, i));
}

// Adds one row with each column's default cell. The first argument is not used: the position comes
// from the record's nextRow, which therefore has to match the number of rows in the list.
void ADialogController::AddListRow(int, AControlBinding* pBinding)
{
    if (!pBinding)
        return;
    auto* pList = dynamic_cast<AListCtrl*>(control(pBinding->controlId));
    if (!pList)
        return;
    const int nRow = pBinding->nextRow;
    // The row must exist before its cells can be set, column 0 included.
    pList->InsertItem(nRow, "");
    for (int c = 0; c < pBinding->columnCount; ++c)
    {
        AControlBindingColumn* pColumn = pBinding->columns[c];
        if (!pColumn->toolTip.IsEmpty())
            pList->SetCellToolTip(nRow, c, pColumn->toolTip);
        switch (pColumn->cellKind)
        {
        case DCI_COLUMN_TEXT:
            pList->SetItemText(nRow, c, pColumn->defaultText);
            break;
        case DCI_COLUMN_IMAGE:
            pList->SetCellImage(nRow, c, pColumn->image);
            break;
        case DCI_COLUMN_CHOICE:
        {
            const int nValues = static_cast<int>(pColumn->valueList.GetSize());
            // A list of 3 values passes 3 and one of 25 passes 10.
            pList->SetChoiceCell(nRow, c, TRUE, &pColumn->valueList,
                                 nValues < kMaxChoiceRows ? nValues : kMaxChoiceRows, 0);
            break;
        }
        case DCI_COLUMN_PROGRESS:
            pList->SetProgressCell(nRow, c, TRUE, nullptr);
            // Undoes the cast made in makeRecord, where the percentage was stored in this pointer
            // field.
            pList->SetProgressValue(nRow, c, static_cast<int>(reinterpret_cast<INT_PTR>(pColumn->cellData)));
            break;
        default:
            AUtilBase().ShowErrorById(kUnknownColumnType);
            break;
        }
    }
    // Counts the row even if a column had an unknown kind, because the row was inserted all the
    // same.
    ++pBinding->nextRow;
}
