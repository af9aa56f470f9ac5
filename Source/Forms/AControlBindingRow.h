// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AControlBindingRow, one control of a property form as the form declares
// it: a row of a constant table, written with designated initialisers, that holds the whole binding
// (its kind, control, SELECT column, picture, lookup, dependents, values, modes). The form names its
// table in its AFormView::FormRow; ADialogController::AddBindings makes one AControlBinding record
// of each row. What a table cannot hold (a lookup that depends on the connection or on the object,
// choices read from the server, a pointer to a member of the form) is a named hook of the row. No
// window.
//
// A row lists only what differs from the defaults below, in the order of the members (C++ wants
// designated initialisers in declaration order):
//   {.kind = DCI_ICONCOMBO, .control = IDC_SCHEMA, .column = 1, .upperCase = TRUE,
//    .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
#pragma once

#include "Forms/AControlBinding.h"

#include "core/CString.h"
#include "core/WinTypes.h"

#include <span>

class AConnection;
class AFormView;

// The create-mode values that the controller replaces by the node's texts.
inline constexpr const char* kInitWithSchema = "$_INIT_WITH_SCHEMA_$"; // the node's schema
inline constexpr const char* kInitWithObject = "$_INIT_WITH_OBJECT_$"; // the node's object name
inline constexpr const char* kInitWithUser = "$_INIT_WITH_USER_$";     // the connection's user

struct AControlBindingRow
{
    // The places of a row's fixed tables; more initialisers than places do not compile.
    static constexpr int kMaxDependents = 4;
    static constexpr int kMaxChoices = 12;

    // What a hook is given: the form the table is read for, its connection, and the schema and name
    // the form's InitializeController was called with (empty for none).
    struct Context
    {
        AFormView* pForm = nullptr;
        AConnection* pConnection = nullptr;
        CString schema;
        CString name;
    };
    // Builds the lookup SELECT when the table is read (the text then stays as it was built).
    using LookupHook = CString (*)(const Context& context);
    // Completes the record the row made (choices read from the server, a row editor of the form).
    using CompleteHook = void (*)(AControlBinding& record, const Context& context);

    // One column of a bound list control (DCI_CUSTOM), in header order.
    struct Column
    {
        const char* title = "";
        int width = 0;    // pixels; with fitMinimum the width is computed
        int cellKind = 0; // AControlBindingCellKind
        int image = -1;   // DCI_COLUMN_IMAGE: the image of the cells
        int style = 0;    // LVCFMT_LEFT 0, LVCFMT_RIGHT 1, LVCFMT_CENTER 2
        int percent = 0;  // DCI_COLUMN_PROGRESS: the bar's value
        const char* toolTip = nullptr;
        const char* values[kMaxChoices] = {}; // DCI_COLUMN_CHOICE: the choices, up to the first null
        int fitMinimum = 0; // > 0: the width is what the list control leaves of its window after the
                            // columns before it, at least this (AControlBindingColumn::FitToWidth)
    };

    int kind = -1;    // AControlBindingKind
    int control = -1; // dialog control id; -1 for a value-only binding (DCI_VALUE) without one
    int column = -1;  // 1-based column of the form's SELECT that fills it; -1 none
    int spin = -1;    // DCI_SPINEDIT: the spin control beside the edit
    int rangeMin = 0; // DCI_SPINEDIT: the spin's range and step
    int rangeMax = 0;
    int rangeStep = 0;
    int picture = 0;                     // DCI_ICONCOMBO: the image of every item
    BOOL upperCase = FALSE;              // DCI_ICONCOMBO: the edit part turns input to capitals
    BOOL noAutoNone = FALSE;             // DCI_ICONCOMBO: no "<none>" for an empty value
    BOOL alwaysNone = FALSE;             // DCI_ICONCOMBO: "<none>" always first
    BOOL variableIcons = FALSE;          // DCI_ICONCOMBO: the lookup gives image text and item text
    const char* lookup = nullptr;        // SELECT of the choices; ":n" is the selected text of dependent n
    LookupHook lookupHook = nullptr;     // the lookup where it depends on the connection or the object
    int dependents[kMaxDependents] = {}; // the controls ":1", ":2" ... stand for, up to the first 0
    const char* initial = nullptr;       // create mode: a text, kInitWithSchema, kInitWithObject ...
    // Check boxes: a row that names its checked value is checked exactly when the value is that
    // text; otherwise it is unchecked exactly when the value is its unchecked value.
    const char* checked = nullptr;
    const char* unchecked = nullptr;
    const char* choices[kMaxChoices] = {}; // fixed choices of list and combo kinds, up to the first null
    BOOL onCreate = TRUE;                  // may be edited in create mode
    BOOL onAlter = TRUE;                   // may change when an existing object is altered
    BOOL pairIcon = FALSE; // pair buttons: the controller gives the button (a CMacButton) its icon
    int masterColumn = 0;  // > 0: filled for the rows whose value of this SELECT column is activation
    const char* activation = nullptr;
    std::span<const Column> columns = {}; // DCI_CUSTOM: the list control's columns
    CompleteHook complete = nullptr;
};
