// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ADialogController binds the controls of one property form
// (AFormView) to the form's catalogue SELECT. The form hands it the SELECT, a master cursor (the
// SELECT, run by the form base), a detail cursor (the lookups), itself and its table of binding
// rows (AControlBindingRow), of which AddBindings makes one AControlBinding record per control; the
// controller then fills each control by its kind, reads lists of choices with lookup SELECTs that
// depend on other controls' selections, keeps the list pairs (available and chosen items) and
// inserts rows into bound list controls. User-interface thread only; no locks.
#pragma once

#include "Forms/AControlBinding.h"
#include "Forms/AControlBindingRow.h"

#include "core/CString.h"
#include "core/CStringArray.h"

class ACursor;
class AConnection;
class AFormView;
class CWnd;

constexpr int MAXCONTROLLERITEMS = 1024;
constexpr int MAXCONTROLLERLISTPAIRS = 10;

class ADialogController
{
public:
    // The ids of one list pair; -1 until set.
    struct ListPair
    {
        int sourceId = -1;       // DCI_PAIR_SOURCE list
        int targetId = -1;       // DCI_PAIR_TARGET list
        int backSelectedId = -1; // DCI_PAIR_BACK_SELECTED button
        int selectedId = -1;     // DCI_PAIR_SELECTED button
        int backAllId = -1;      // DCI_PAIR_BACK_ALL button
        int allId = -1;          // DCI_PAIR_ALL button
    };

    ADialogController();
    ~ADialogController();

    // ---- Set-up (the form's constructor and InitializeController) ----
    void SetSQL(CString* pSql);
    // Takes ownership of both cursors (either may be null); earlier ones are deleted.
    void SetCursors(ACursor* pMaster, ACursor* pDetail);
    void SetForm(AFormView* pForm) { m_pForm = pForm; }
    void SetConnection(AConnection* pConnection) { m_pConnection = pConnection; }
    // Appends one record per row, in the table's order: the row's fields, its lookup (the hook's
    // text when it has one), its dependents, choices and list columns, then its complete hook. The
    // hooks are given the form, the connection and the schema and name the form's
    // InitializeController was called with. A row's masterColumn becomes the record's
    // masterBinding: the first binding before it that takes that SELECT column. Pair buttons with pairIcon
    // find their button by control id when the controls are prepared. With 1024 bindings held: message 1741
    // and the rest of the table is left out.
    void AddBindings(std::span<const AControlBindingRow> rows, const CString& schema, const CString& name);
    // The forms not yet declared in rows: appends a copy of the source (without its buffer and
    // value; its columns are taken over) and resets the source, emptying its choices. With 1024
    // bindings held: message 1741, nothing added.
    void AddBinding(AControlBinding& source);

    // ---- Driven by the form base ----
    // Header columns, image list and styles of every DCI_CUSTOM list control.
    void SetUpListControls();
    // Limits, spin ranges and pair-button icons (before every load).
    void PrepareControls();
    // Empties the text and list controls before a load.
    void ResetControls();
    // Disables the controls not allowed in the mode, then fills every binding (first row or
    // create mode).
    void ApplyMode(BOOL bAlter);
    // The same rules for a further row: fills the bindings whose master binding has the row's
    // activation value.
    void ApplyModeForRow(BOOL bAlter);
    void ApplyModeNextRow(BOOL bAlter) { ApplyModeForRow(bAlter); }
    // Fills one control according to its binding's kind.
    void FillBinding(AControlBinding* pBinding, BOOL bAlter);
    // Deletes both cursors, every binding with its columns and every list-pair record.
    void Release();
    // SQL emptied, no cursors, no form, counts 0 (after Release).
    void Init();
    // The names the form base's reload uses for the two above.
    void Clear(AFormView*) { Release(); }
    void Reset() { Init(); }

    // ---- Accessors ----
    CString* GetSQL() { return &m_strSql; }
    ACursor* GetMasterCursor() const { return m_pMasterCursor; }
    ACursor* GetDetailCursor() const { return m_pDetailCursor; }
    int GetBindingCount() const { return m_nBindingCount; }
    AControlBinding* GetBinding(int nIndex) const;
    // The first binding of the control, of the SELECT column (1-based); null for none.
    AControlBinding* FindBinding(int nControlId) const;
    AControlBinding* FindColumnBinding(int nColumn) const;
    AFormView* GetForm() const { return m_pForm; }
    AConnection* GetConnection() const { return m_pConnection; }
    int GetListPairCount() const { return m_nPairCount; }
    const ListPair* GetListPair(int nIndex) const;

    // ---- Called by form handlers ----
    // The selected items of one list, deselected, go to the end of the other in their order.
    void MoveSelectedItems(int nFromListId, int nToListId);
    void MoveAllItems(int nFromListId, int nToListId);
    // What a button of a recorded list pair stands for: its selected or all items from the source
    // to the target list (DCI_PAIR_SELECTED, DCI_PAIR_ALL) or back (the two BACK kinds); the first
    // pair that has the button moves. FALSE when no recorded pair has it.
    BOOL MovePairItems(int nButtonId);
    // Deletes from pList every item whose whole text equals an item of pOther (case counts),
    // then deselects every item of pList.
    void RemoveListDuplicates(CWnd* pList, CWnd* pOther);
    // The item texts of a list: in one array shared by every call (overwritten by the next call),
    // or appended to pOut.
    CStringArray* GetListStrings(int nListId);
    void GetListStrings(CStringArray* pOut, int nListId);
    // Inserts a row at the binding's nextRow into its DCI_CUSTOM list control (AListCtrl) and sets
    // up each cell by its column's kind.
    void AddListRow(int nUnused, AControlBinding* pBinding);

    // The lookup text of a binding: each ":n" (n up to dependentCount, as a whole token) becomes
    // the selected text of dependent control n, quotes doubled; a placeholder outside quotes gets
    // a quoted literal. A dependent without a control leaves its placeholder.
    CString BuildLookupText(const AControlBinding* pBinding);
    // The same on given texts (values[n - 1] for ":n"; null entries leave their placeholder);
    // bBackslashes also doubles backslashes (MySQL literals).
    static CString ReplacePlaceholders(const CString& sql, const CString* const* pValues, int nCount,
                                       BOOL bBackslashes);

    ADialogController(const ADialogController&) = delete;
    ADialogController& operator=(const ADialogController&) = delete;

private:
    BOOL full();
    AControlBinding* makeRecord(const AControlBindingRow& row, const AControlBindingRow::Context& context);
    CString initialValue(const AControlBinding* pBinding, BOOL bAlter) const;
    CWnd* control(int nId) const;
    // Runs the lookup on the detail cursor. nMaxColumns/nMinColumns bound countFields (else the
    // message, FALSE); rows receives the first nColumns texts of each row (the first row only
    // with bFirstRowOnly). FALSE when the lookup could not be run.
    BOOL runLookup(const AControlBinding* pBinding, int bShowErrors, int nMinColumns, int nMaxColumns,
                   UINT nMessage, BOOL bFirstRowOnly, int* pColumns, CStringArray& first,
                   CStringArray& second);
    void fillIconCombo(AControlBinding* pBinding, BOOL bAlter);
    void fillEdit(AControlBinding* pBinding, BOOL bAlter);
    void fillCheck(AControlBinding* pBinding, BOOL bAlter);
    void fillList(AControlBinding* pBinding);
    void fillCombo(AControlBinding* pBinding, BOOL bAlter);
    BOOL pairsFull();
    ListPair* currentPair();
    void disableIfNotAllowed(const AControlBinding* pBinding, BOOL bAlter);

    AControlBinding* m_bindings[MAXCONTROLLERITEMS] = {}; // owned copies, in AddBinding order
    ListPair* m_pairs[MAXCONTROLLERLISTPAIRS + 1] = {};   // owned; the last place holds an open pair
    CString m_strSql;
    ACursor* m_pMasterCursor = nullptr; // owned
    ACursor* m_pDetailCursor = nullptr; // owned
    int m_nBindingCount = 0;
    int m_nPairCount = 0; // complete pairs
    AFormView* m_pForm = nullptr;
    AConnection* m_pConnection = nullptr; // not owned
};
