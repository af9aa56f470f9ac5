// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the control-binding records: what AddBinding leaves of the source, the records a table
// of binding rows makes (its hooks given the connection and the object, its master column, its
// list columns, the controller's limit), the column and dependent-control limits, and
// FitToWidth's minimum.
#include "Forms/AControlBinding.h"

#include "Forms/ADialogController.h"
#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class AControlBindingTest : public FormTest
{
};

// Puts all the context fields into one text, so a single comparison shows what reached the hook:
// with a connection, "HR" and "EMP" it returns "SELECT 'HR.EMP' FROM the connection", and with a
// null connection the text would end in "nowhere".
CString objectLookup(const AControlBindingRow::Context& context)
{
    return "SELECT '" + context.schema + "." + context.name + "' FROM " +
           (context.pConnection ? "the connection" : "nowhere");
}

// Appends to the record it is given. The place of the schema among the choices therefore shows
// when the hook ran.
void schemaChoice(AControlBinding& record, const AControlBindingRow::Context& context)
{
    record.AddChoice(context.schema);
}
} // namespace

TEST_F(AControlBindingTest, AddBindingCopiesAndResetsTheSource)
{
    ADialogController controller;
    AControlBinding binding;
    // Fields that AddBinding resets get values other than their defaults (enabledOnAlter 0 against
    // 1, the ids against -1), so a reset that was left out would show below.
    binding.kind = DCI_LISTBOX;
    binding.columnPosition = 3;
    binding.controlId = 1010;
    binding.itemImage = 7;
    binding.enabledOnAlter = 0;
    binding.lookupSQL = "SELECT 1";
    binding.value = "kept out";
    binding.AddChoice("A");
    binding.AddDependentControl(1001);
    AControlBindingColumn column;
    column.cellKind = DCI_COLUMN_TEXT;
    // AddColumn takes a pointer but does not keep the local object: the record later still has
    // DCI_COLUMN_TEXT while this column is back at DCI_COLUMN_UNKNOWN.
    binding.AddColumn(&column);
    controller.AddBinding(binding);

    EXPECT_EQ(binding.kind, -1);
    EXPECT_EQ(binding.columnPosition, -1);
    EXPECT_EQ(binding.controlId, -1);
    EXPECT_EQ(binding.enabledOnCreate, 1);
    EXPECT_EQ(binding.enabledOnAlter, 1);
    EXPECT_EQ(binding.dependentCount, 0);
    EXPECT_EQ(binding.columnCount, 0);
    // The source must let go of its column as well as set the count to 0, because the controller's
    // record now has it.
    EXPECT_EQ(binding.columns[0], nullptr);
    EXPECT_EQ(binding.choices.GetSize(), 0);
    EXPECT_TRUE(binding.lookupSQL.IsEmpty());
    EXPECT_EQ(binding.itemImage, 7) << "kept for the next record";

    AControlBinding* pCopy = controller.GetBinding(0);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->kind, DCI_LISTBOX);
    EXPECT_EQ(pCopy->columnPosition, 3);
    EXPECT_TRUE(pCopy->value.IsEmpty()) << "the value is not copied";
    EXPECT_EQ(pCopy->choices.GetSize(), 1);
    EXPECT_EQ(pCopy->dependentControls[0], 1001);
    // The count is asserted, not just expected, because the next line dereferences the first
    // column pointer.
    ASSERT_EQ(pCopy->columnCount, 1);
    EXPECT_EQ(pCopy->columns[0]->cellKind, DCI_COLUMN_TEXT);
    EXPECT_EQ(column.cellKind, DCI_COLUMN_UNKNOWN) << "AddColumn resets its source";
}

TEST_F(AControlBindingTest, RowsBecomeTheRecordsTheirFieldsName)
{
    static const AControlBindingRow::Column kColumns[] = {
        {.title = "Name", .width = 80, .cellKind = DCI_COLUMN_TEXT},
        {.title = "Used",
         .cellKind = DCI_COLUMN_PROGRESS,
         .percent = 40,
         .toolTip = "in use",
         .values = {"A"}},
    };
    // The order of the rows matters for one check: the row of column 3 comes first, so the list
    // row's masterColumn 3 resolves to binding 1. Fields a row leaves out keep the defaults of the
    // row type.
    static const AControlBindingRow kRows[] = {
        {.kind = DCI_VALUE, .column = 3},
        {.kind = DCI_ICONCOMBO,
         .control = 1001,
         .column = 1,
         .picture = 7,
         .upperCase = TRUE,
         .noAutoNone = TRUE,
         .lookupHook = objectLookup,
         .dependents = {1002, 1003},
         .initial = kInitWithSchema,
         .onAlter = FALSE},
        {.kind = DCI_CHECKBOX, .control = 1004, .checked = "Y", .unchecked = "N"},
        {.kind = DCI_CHECKBOX, .control = 1005, .unchecked = "DISABLED"},
        {.kind = DCI_SPINEDIT,
         .control = 1006,
         .spin = 1007,
         .rangeMin = 2,
         .rangeMax = 255,
         .rangeStep = 1,
         .onCreate = FALSE},
        {.kind = DCI_COMBOBOX,
         .control = 1008,
         .lookup = "SELECT 1",
         .choices = {"KEEP", "DEFAULT"},
         .complete = schemaChoice},
        {.kind = DCI_CUSTOM, .control = 1009, .masterColumn = 3, .activation = "P", .columns = kColumns},
        {.kind = DCI_PAIR_ALL, .control = 1010, .pairIcon = TRUE},
    };
    ADialogController controller;
    // The connection has to be set before the rows are added, since it is part of the context from
    // which the lookup hook makes its text.
    controller.SetConnection(&connection());
    controller.AddBindings(kRows, "HR", "EMP");
    ASSERT_EQ(controller.GetBindingCount(), 8);

    const AControlBinding* pCombo = controller.FindBinding(1001);
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->kind, DCI_ICONCOMBO);
    EXPECT_EQ(pCombo->columnPosition, 1);
    EXPECT_EQ(pCombo->itemImage, 7);
    EXPECT_TRUE(pCombo->upperCase && pCombo->noAutoNone && !pCombo->alwaysNone);
    EXPECT_EQ(pCombo->lookupSQL, "SELECT 'HR.EMP' FROM the connection") << "the hook is given the object";
    ASSERT_EQ(pCombo->dependentCount, 2);
    EXPECT_EQ(pCombo->dependentControls[1], 1003);
    EXPECT_EQ(pCombo->initialValue, "$_INIT_WITH_SCHEMA_$");
    EXPECT_TRUE(pCombo->enabledOnCreate && !pCombo->enabledOnAlter);
    // The same record is found by its column position as by its control id; the pointers are
    // compared, not the contents.
    EXPECT_EQ(controller.FindColumnBinding(1), pCombo);

    // A named checked value compares with it; an unchecked one alone compares with that.
    EXPECT_EQ(controller.FindBinding(1004)->compareChecked, 1);
    EXPECT_EQ(controller.FindBinding(1004)->uncheckedValue, "N");
    EXPECT_EQ(controller.FindBinding(1005)->compareChecked, 0);
    EXPECT_EQ(controller.FindBinding(1005)->uncheckedValue, "DISABLED");

    const AControlBinding* pSpin = controller.FindBinding(1006);
    EXPECT_EQ(pSpin->spinControlId, 1007);
    EXPECT_EQ(pSpin->GetRangeMin(), 2);
    EXPECT_EQ(pSpin->GetRangeMax(), 255);
    EXPECT_FALSE(pSpin->enabledOnCreate);

    const AControlBinding* pChoices = controller.FindBinding(1008);
    // "KEEP" and "DEFAULT" of the row take places 0 and 1, which leaves place 2 for what
    // schemaChoice adds.
    ASSERT_EQ(pChoices->choices.GetSize(), 3);
    EXPECT_EQ(pChoices->choices[2], "HR") << "the complete hook comes last";

    // masterColumn names a column position, masterBinding the place of a record: column 3 belongs
    // to the record at index 0, which is stored as 1.
    const AControlBinding* pList = controller.FindBinding(1009);
    EXPECT_EQ(pList->masterBinding, 1) << "the binding of column 3, 1-based";
    EXPECT_EQ(pList->activationValue, "P");
    ASSERT_EQ(pList->columnCount, 2);
    EXPECT_EQ(pList->columns[0]->title, "Name");
    EXPECT_EQ(pList->columns[0]->width, 80);
    // The percentage travels as a number inside the pointer-sized cellData. It is no address and
    // must not be dereferenced.
    EXPECT_EQ(pList->columns[1]->cellData, reinterpret_cast<void*>(static_cast<INT_PTR>(40)));
    EXPECT_EQ(pList->columns[1]->toolTip, "in use");
    EXPECT_EQ(pList->columns[1]->valueList.GetSize(), 1);
    // The row names no picture, so the image stays at -1.
    EXPECT_EQ(pList->columns[1]->image, -1);

    const AControlBinding* pButton = controller.FindBinding(1010);
    EXPECT_TRUE(pButton->hasButtonObject);
    EXPECT_EQ(pButton->buttonObject, nullptr) << "found by its id when the controls are prepared";
    // An id that no row uses gives null, so a caller that is not sure of its id has to check the
    // result.
    EXPECT_EQ(controller.FindBinding(4711), nullptr);
    EXPECT_TRUE(m_messages.empty());

    // The table stops at the controller's limit with the message.
    const std::vector<AControlBindingRow> many(MAXCONTROLLERITEMS, AControlBindingRow{.kind = DCI_VALUE});
    // Eight records are there already, so only MAXCONTROLLERITEMS - 8 of these rows fit. One
    // message for the eight left over shows that the table ends at the first refusal and does not
    // report each row.
    controller.AddBindings(many, CString(), CString());
    EXPECT_EQ(controller.GetBindingCount(), MAXCONTROLLERITEMS);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "IDS_MAXCONTROLLERITEMS reached.");
}

TEST_F(AControlBindingTest, ColumnAndDependentLimits)
{
    AControlBinding binding;
    AControlBindingColumn column;
    for (int i = 0; i < MAXCONTROLLERCOLUMNITEM; ++i)
        binding.AddColumn(&column);
    EXPECT_TRUE(m_messages.empty());
    // The loop filled the last place without a message; this one column more is refused and leaves
    // the count as it was.
    binding.AddColumn(&column);
    EXPECT_EQ(binding.columnCount, MAXCONTROLLERCOLUMNITEM);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "MAXCONTROLLERCOLUMNITEM reached.");
    // This binding is never handed to a controller, so the test deletes its columns itself.
    binding.DeleteColumns();

    // Entries past the 99 places were written beyond the record's table.
    for (int i = 0; i < MAXDEPENDENTCONTROLS; ++i)
        EXPECT_TRUE(binding.AddDependentControl(i + 1));
    EXPECT_FALSE(binding.AddDependentControl(500));
    EXPECT_EQ(binding.dependentCount, MAXDEPENDENTCONTROLS);
    // The ids count from 1, so with 99 places the last one, index 98, holds 99. The refused 500
    // has overwritten nothing.
    EXPECT_EQ(binding.dependentControls[MAXDEPENDENTCONTROLS - 1], MAXDEPENDENTCONTROLS);
}

TEST_F(AControlBindingTest, FitToWidthTakesWhatIsLeftOrTheMinimum)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    CRect rect;
    pForm->GetDlgItem(ATestForm::IDC_PARTITIONS)->GetWindowRect(&rect);
    AControlBinding binding;
    binding.controlId = ATestForm::IDC_PARTITIONS;
    AControlBindingColumn column;
    column.width = 100;
    binding.AddColumn(&column);
    // AddColumn has reset the column, so its width must be set again before each further use.
    column.width = 50;
    binding.AddColumn(&column);
    column.FitToWidth(pForm->GetDialogController(), &binding, 60);
    // The width left over is the control's width less the columns already added (100 + 50) and
    // less 3. A control 400 wide gives 247. The column being fitted is not in the binding yet and
    // does not count.
    EXPECT_EQ(column.width, rect.Width() - 150 - 2 - 1);
    // A column wider than the control makes the remainder negative: at 400 it is 400 - (100 + 50 +
    // 401) - 3 = -154, so the minimum of 60 is used.
    column.width = rect.Width() + 1;
    binding.AddColumn(&column);
    column.FitToWidth(pForm->GetDialogController(), &binding, 60);
    EXPECT_EQ(column.width, 60);
    binding.DeleteColumns();
}
