// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the control-binding records: what AddBinding leaves of the source, the column and
// dependent-control limits, and FitToWidth's minimum.
#include "Dialogs/AControlBinding.h"

#include "Dialogs/ADialogController.h"
#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class AControlBindingTest : public FormTest
{
};
} // namespace

TEST_F(AControlBindingTest, AddBindingCopiesAndResetsTheSource)
{
    ADialogController controller;
    AControlBinding binding;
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
    binding.AddColumn(&column);
    controller.AddBinding(binding);

    EXPECT_EQ(binding.kind, -1);
    EXPECT_EQ(binding.columnPosition, -1);
    EXPECT_EQ(binding.controlId, -1);
    EXPECT_EQ(binding.enabledOnCreate, 1);
    EXPECT_EQ(binding.enabledOnAlter, 1);
    EXPECT_EQ(binding.dependentCount, 0);
    EXPECT_EQ(binding.columnCount, 0);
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
    ASSERT_EQ(pCopy->columnCount, 1);
    EXPECT_EQ(pCopy->columns[0]->cellKind, DCI_COLUMN_TEXT);
    EXPECT_EQ(column.cellKind, DCI_COLUMN_UNKNOWN) << "AddColumn resets its source";
}

TEST_F(AControlBindingTest, ColumnAndDependentLimits)
{
    AControlBinding binding;
    AControlBindingColumn column;
    for (int i = 0; i < MAXCONTROLLERCOLUMNITEM; ++i)
        binding.AddColumn(&column);
    EXPECT_TRUE(m_messages.empty());
    binding.AddColumn(&column);
    EXPECT_EQ(binding.columnCount, MAXCONTROLLERCOLUMNITEM);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "MAXCONTROLLERCOLUMNITEM reached.");
    binding.DeleteColumns();

    // Entries past the 99 places were written beyond the record's table.
    for (int i = 0; i < MAXDEPENDENTCONTROLS; ++i)
        EXPECT_TRUE(binding.AddDependentControl(i + 1));
    EXPECT_FALSE(binding.AddDependentControl(500));
    EXPECT_EQ(binding.dependentCount, MAXDEPENDENTCONTROLS);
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
    column.width = 50;
    binding.AddColumn(&column);
    column.FitToWidth(pForm->GetDialogController(), &binding, 60);
    EXPECT_EQ(column.width, rect.Width() - 150 - 2 - 1);
    column.width = rect.Width() + 1;
    binding.AddColumn(&column);
    column.FitToWidth(pForm->GetDialogController(), &binding, 60);
    EXPECT_EQ(column.width, 60);
    binding.DeleteColumns();
}
