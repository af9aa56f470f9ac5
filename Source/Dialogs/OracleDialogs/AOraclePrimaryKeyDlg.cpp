// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeyDlg, the primary key form (see AOraclePrimaryKeyDlg.h).
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include <vector>

namespace
{
using Dlg = AOraclePrimaryKeyDlg;

// Pairs of a control id and its help id up to the closing 0, 0; 1566, 9001 is the schema combo and
// 280, 9011 the exception table.
const DWORD kHelpIds[] = {1566, 9001, 1567, 9002, 1012, 9003, 1394, 9004, 1088, 9005, 1568, 9006,
                          1569, 9007, 1570, 9008, 1571, 9009, 1087, 9010, 280,  9011, 0,    0};

// Type 'P' keeps the list to primary keys; ':1' is the schema, the one dependent of the constraint
// row.
constexpr const char* kConstraintLookup =
    "select constraint_name from sys.all_constraints where constraint_type = 'P' and owner = ':1' order by "
    "constraint_name";

// This call runs during start-up although kPrimaryKey is defined further down. It works because
// that initializer holds only constants and addresses, which are in place before any run-time
// initialization. A Kind member computed at run time would not be filled yet when it is read here.
const auto kBindings = Dlg::KeyBindings(Dlg::kPrimaryKey);

// clang-format off
// "Primary Key : [%s.%s] / Oracle Database %s - %s" of a table's constraints folder (141);
// "Primary Key".
const AFormView::FormRow kForm = {
    .templateId = 8614, .titleFormat = 1257, .ownerElementType = 141, .typeText = 888, .helpId = 9000,
    .helpIds = kHelpIds, .syntax = 2, .select = AOraclePrimaryKeySql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_CONSTRAINT, .refillOnSchema = Dlg::IDC_TABLE,
    .reloadOnName = TRUE};
// clang-format on
} // namespace

// clang-format off
const AOraclePrimaryKeyDlg::Kind AOraclePrimaryKeyDlg::kPrimaryKey = {
    .pForm = &kForm,
    // "Please selected at least on column for the primary key."
    .controls = {.schema = IDC_SCHEMA, .table = IDC_TABLE, .constraint = IDC_CONSTRAINT, .disable = IDC_DISABLE,
                 .exceptions = IDC_EXCEPTIONS, .available = IDC_AVAILABLE, .columns = IDC_COLUMNS,
                 .nEmptyListMessage = 1290},
    .add = IDC_ADD, .addAll = IDC_ADD_ALL, .remove = IDC_REMOVE, .removeAll = IDC_REMOVE_ALL,
    .pszConstraintLookup = kConstraintLookup, .nConstraintImage = 27, .pszKeyword = "PRIMARY KEY"};
// clang-format on

std::array<AControlBindingRow, AOraclePrimaryKeyDlg::kKeyBindingCount>
AOraclePrimaryKeyDlg::KeyBindings(const Kind& kind)
{
    using Sql = AOraclePrimaryKeySql;
    // In the rows below the order of the dependents follows the placeholders of the lookup:
    // {k.schema, k.table} gives ':1' the owner and ':2' the table name. The number of rows must
    // equal kKeyBindingCount: one more does not compile, one fewer leaves an empty row at the end
    // of the array.
    const Controls& k = kind.controls;
    // clang-format off
    return {{
        {.kind = DCI_ICONCOMBO, .control = k.schema, .column = 1, .upperCase = TRUE,
         .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
        {.kind = DCI_ICONCOMBO, .control = k.constraint, .column = 2, .picture = kind.nConstraintImage,
         .upperCase = TRUE, .noAutoNone = TRUE, .lookup = kind.pszConstraintLookup, .dependents = {k.schema},
         .onAlter = FALSE},
        {.kind = DCI_ICONCOMBO, .control = k.table, .column = 3, .picture = 9, .upperCase = TRUE,
         .noAutoNone = TRUE, .lookup = Sql::kTableLookup, .dependents = {k.schema}, .initial = kInitWithObject,
         .onAlter = FALSE},
        // Not filled: the row only disables the box in alter mode.
        {.kind = DCI_VALUE, .control = k.disable, .onAlter = FALSE},
        {.kind = DCI_PAIR_SOURCE, .control = k.available, .lookup = Sql::kTableColumnsLookup,
         .dependents = {k.schema, k.table}},
        {.kind = DCI_PAIR_BACK_SELECTED, .control = kind.remove},
        {.kind = DCI_PAIR_BACK_ALL, .control = kind.removeAll},
        {.kind = DCI_PAIR_SELECTED, .control = kind.add},
        {.kind = DCI_PAIR_ALL, .control = kind.addAll},
        {.kind = DCI_PAIR_TARGET, .control = k.columns, .lookup = Sql::kConstraintColumnsLookup,
         .dependents = {k.schema, k.constraint}},
    }};
    // clang-format on
}

IMPLEMENT_DYNCREATE(AOraclePrimaryKeyDlg, AOracleKeyConstraintDlg)

BEGIN_MESSAGE_MAP(AOraclePrimaryKeyDlg, AOracleKeyConstraintDlg)
END_MESSAGE_MAP()

AOraclePrimaryKeyDlg::AOraclePrimaryKeyDlg() : AOraclePrimaryKeyDlg(kPrimaryKey) {}

// The form keeps a reference to the Kind, not a copy, so the Kind must outlive the form, as the
// static kPrimaryKey does. Its pForm is dereferenced here and must not be null.
AOraclePrimaryKeyDlg::AOraclePrimaryKeyDlg(const Kind& kind)
    : AOracleKeyConstraintDlg(*kind.pForm, kind.controls), m_kind(kind)
{
}

AOraclePrimaryKeySql::Values AOraclePrimaryKeyDlg::ReadValues()
{
    AOraclePrimaryKeySql::Values values;
    // Before the window exists there are no controls to read, and the values stay empty with
    // disable FALSE.
    if (GetSafeHwnd())
        ReadKeyValues(values);
    return values;
}

// The base's LoadData calls this before it takes the loaded definition. That definition is the
// create text, which includes m_storage, so the storage has to be read first for a refused alter
// to add the key again with it.
void AOraclePrimaryKeyDlg::LoadDetails()
{
    // The object name is the constraint's name and serves here as the index name.
    CString statement = AOraclePrimaryKeySql::BuildStorageSelectSQL(*GetSchemaName(), *GetObjectName());
    AOracleStorageData& d = m_storage;
    // The order must match the columns of kStorageSelect, because buffers and fields are paired by
    // position: the fifth column, initial_extent/1024, goes to d.initial. The two extent sizes
    // therefore arrive in units of 1024 bytes.
    CString* fields[] = {&d.tablespace, &d.pctFree,     &d.iniTrans,   &d.maxTrans,  &d.initial,
                         &d.next,       &d.pctIncrease, &d.minExtents, &d.maxExtents};
    // The cursor is given the address of each buffer, so the vector gets its full size at once;
    // growing it later would move the strings. The blanks give each buffer its length before the
    // fetch.
    std::vector<CString> buffers(std::size(fields), CString(' ', kColumnBufferSize));
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    AOracleCursor cursor(pConnection, &statement, FALSE);
    for (CString& buffer : buffers)
        cursor.describeSelect(pConnection, &buffer);
    // A failed execute shows the server's error; a fetch that returns no row is passed over
    // without a message.
    if (cursor.execute(0) != 0)
        cursor.display_error();
    else if (cursor.fetch() == 0)
    {
        // Copying only after a successful fetch keeps the blank buffers out of the storage record.
        for (size_t i = 0; i < buffers.size(); ++i)
        {
            *fields[i] = buffers[i];
            // Takes off the blanks the buffer was filled with.
            fields[i]->Trim();
        }
    }
    cursor.close();
    // Runs on every path, after the fields are assigned, so the flags are cleared whether or not a
    // row was found.
    m_storage.ClearFlags();
}

CString AOraclePrimaryKeyDlg::GetCreateSQL(BOOL bFormatted)
{
    // Besides a new key's save, this text serves the base as the second statement of an alter and,
    // unformatted, as the loaded definition. The keyword from the Kind is what lets another key
    // form use it unchanged.
    return AOraclePrimaryKeySql::BuildAddSQL(GetConnection(), ReadValues(), m_kind.pszKeyword, &m_storage,
                                             bFormatted, GetClauseSeparator(bFormatted),
                                             GetIndent(bFormatted));
}

// The pointer is untyped, so the receiver must treat it as AOracleStorageData. The form keeps
// ownership, and edits made through it appear in the next GetCreateSQL.
void* AOraclePrimaryKeyDlg::GetStorageData()
{
    return &m_storage;
}
