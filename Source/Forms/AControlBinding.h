// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AControlBinding, the record by which a property form describes one
// of its controls to its dialog controller: the kind of control, the column of the form's main
// SELECT that fills it, how its choices are read (lookupSQL with ":1" ... for the selected texts
// of the controls it depends on), in which modes it may be edited and its value when a new
// object is created. The controller makes one of each row of a form's binding table
// (AControlBindingRow, ADialogController::AddBindings); the forms not yet declared in rows fill one
// on the stack and hand it to ADialogController::AddBinding, which copies it and resets it for the
// next control. No window.
#pragma once

#include "Forms/AControlBindingColumn.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTypes.h"

#include <initializer_list>

class ADialog;
class CWnd;

// Binding kinds (bit values; each record has exactly one).
enum AControlBindingKind : int
{
    DCI_ICONCOMBO = 1,
    DCI_EDIT = 2,
    DCI_LISTBOX = 4,
    DCI_PAIR_SOURCE = 12,
    DCI_PAIR_TARGET = 20,
    DCI_PAIR_BACK_SELECTED = 32,
    DCI_PAIR_SELECTED = 64,
    DCI_PAIR_BACK_ALL = 128,
    DCI_PAIR_ALL = 256,
    DCI_CHECK_ONE = 512,
    DCI_SPINEDIT = 1024,
    DCI_CHECKBOX = 2048,
    DCI_COMBOBOX = 4096,
    DCI_VALUE = 8192, // no control: the column's value stays in the record for the form to read
    DCI_CUSTOM = 0x4000,
};

// Places of the record's tables.
constexpr int MAXCONTROLLERCOLUMNITEM = 100;
constexpr int MAXDEPENDENTCONTROLS = 99;

class AControlBinding
{
public:
    AControlBinding();
    ~AControlBinding();

    // Every field back to its default except itemImage and choices.
    void Reset();
    // Appends a fixed choice; the new number of choices.
    int AddChoice(const char* pszText);
    // Appends a control this binding depends on. With all 99 places taken the id is refused:
    // FALSE, nothing stored.
    BOOL AddDependentControl(int nControlId);
    // With fewer than 100 columns: a heap copy of the column is appended (owned by the record)
    // and the column is reset. Otherwise message 1739 and nothing changes.
    void AddColumn(AControlBindingColumn* pColumn);
    // Makes the record an upper-casing icon combo box (DCI_ICONCOMBO): its control, the column
    // that fills it, the image of its items, its lookup SELECT and the controls ":1", ":2" ... of
    // the lookup stand for.
    void SetIconCombo(int nControlId, int nColumn, int nImage, const CString& lookup,
                      std::initializer_list<int> dependents);
    void SetRange(int nMin, int nMax, int nStep)
    {
        rangeMin = nMin;
        rangeMax = nMax;
        rangeStep = nStep;
    }
    int GetRangeMin() const { return rangeMin; }
    int GetRangeMax() const { return rangeMax; }
    int GetRangeStep() const { return rangeStep; }
    // Deletes the owned columns (the controller's Release).
    void DeleteColumns();

    int kind = -1;                   // AControlBindingKind
    BOOL upperCase = 0;              // DCI_ICONCOMBO: the edit part turns input to capitals
    int columnPosition = -1;         // 1-based column of the main SELECT; -1 none
    int controlId = -1;              // dialog control id
    int spinControlId = -1;          // DCI_SPINEDIT: the spin control beside the edit
    int itemImage = 0;               // DCI_ICONCOMBO: image of every item; kept by Reset
    BOOL noAutoNone = 0;             // DCI_ICONCOMBO: 0 adds and selects "<none>" for an empty value
    BOOL alwaysNone = 0;             // DCI_ICONCOMBO: "<none>" always first
    BOOL variableIcons = 0;          // DCI_ICONCOMBO: lookup gives image text and item text
    CString* columnBuffer = nullptr; // receive buffer of the main SELECT while the form loads
    CString value;                   // current value
    CString lookupSQL;               // SELECT of the choices (":n" = selected text of dependent n)
    int dependentControls[MAXDEPENDENTCONTROLS] = {};
    int dependentCount = 0;
    CString initialValue; // create mode: a text or "$_INIT_WITH_SCHEMA_$" ...
    BOOL enabledOnCreate = 1;
    BOOL enabledOnAlter = 1;
    BOOL hasButtonObject = 0;        // pair buttons: buttonObject is set
    ADialog* editorDialog = nullptr; // row editor opened by the form's list commands 1156/1157
    int masterBinding = 0;           // 1-based binding whose value selects the rows that fill this one
    CString activationValue;         // the value masterBinding must have
    CStringArray choices;            // fixed choices of list and combo kinds
    AControlBindingColumn* columns[MAXCONTROLLERCOLUMNITEM] = {}; // owned once added
    CString checkedValue;
    CString uncheckedValue;
    BOOL compareChecked = 0; // 1: compare with checkedValue, 0: with uncheckedValue
    int columnCount = 0;
    int nextRow = 0;              // row AddListRow inserts next
    CWnd* buttonObject = nullptr; // pair buttons: the button whose icon the controller sets
    int rangeMin = 0;
    int rangeMax = 0;
    int rangeStep = 0;
};
