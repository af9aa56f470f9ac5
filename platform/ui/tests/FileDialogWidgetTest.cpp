// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Qt file dialog a user answers (CFileDialog_p.h): the dialog is set up from the
// record as the hook path sees it (filters, the first filter, folder, name, modes), and its Open
// button runs the same checks as a test's answer, keeping the dialog open on a refused choice.
// Includes the private header on purpose: the dialog itself is only reachable through it.
#include "ui/dialog/CFileDialog_p.h"

#include "core/WinStyles.h"
#include "ui/MessageBoxTestHooks.h"

#include "WindowTestSupport.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tarvik::ui;

namespace
{
class FileDialogWidgetTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxClearMessageBoxRecords();
        m_folder = tarvik::test::MakeTempFolder("widget");
        tarvik::test::WriteFile(m_folder + "/there.sql", "");
    }
    FileDialogSetup Setup(bool bOpen, DWORD dwFlags)
    {
        char szFile[MAX_PATH] = "start.sql";
        const char kFilter[] = "SQL (*.sql)\0*.sql\0All Files (*.*)\0*.*\0";
        OPENFILENAME ofn{};
        ofn.lpstrFile = szFile;
        ofn.nMaxFile = sizeof(szFile);
        ofn.lpstrFilter = kFilter;
        ofn.nFilterIndex = 2;
        ofn.lpstrInitialDir = m_folder.c_str();
        ofn.lpstrDefExt = "sql";
        ofn.Flags = dwFlags;
        return MakeFileDialogSetup(ofn, bOpen);
    }
    std::string m_folder;
};
} // namespace

TEST_F(FileDialogWidgetTest, DialogIsSetUpFromTheRecord)
{
    FileDialogWidget open(nullptr, Setup(true, OFN_FILEMUSTEXIST));
    EXPECT_TRUE(open.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::AnyFile); // existence is checked on Open, with our box
    EXPECT_EQ(open.nameFilters(), (QStringList{"SQL (*.sql)", "All Files (*)"}));
    EXPECT_EQ(open.selectedNameFilter(), "All Files (*)");
    EXPECT_EQ(QDir(open.directory()).absolutePath(), QString::fromStdString(m_folder));
    EXPECT_EQ(open.windowTitle(), "Open");

    FileDialogWidget many(nullptr, Setup(true, OFN_ALLOWMULTISELECT));
    EXPECT_EQ(many.fileMode(), QFileDialog::ExistingFiles);
    FileDialogWidget save(nullptr, Setup(false, OFN_OVERWRITEPROMPT));
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite)); // our box asks instead
}

TEST_F(FileDialogWidgetTest, ControlTextsRenameButtonsAndLabels)
{
    FileDialogSetup setup = Setup(true, OFN_ALLOWMULTISELECT);
    setup.controlTexts = {{IDOK, "&Open"},       {IDCANCEL, "&Cancel"},   {0x0442, "Filename:"},
                          {0x0441, "Filetype:"}, {0x0443, "&Search in:"}, {4711, "ignored"}};
    FileDialogWidget dialog(nullptr, setup);
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "&Open");
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), "&Cancel");
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), "Filename:");
    EXPECT_EQ(dialog.labelText(QFileDialog::FileType), "Filetype:");
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), "&Search in:");
}

TEST_F(FileDialogWidgetTest, OpenButtonChecksTheChoiceAsAnAnswerIs)
{
    FileDialogWidget dialog(nullptr, Setup(true, OFN_FILEMUSTEXIST));
    dialog.selectFile("missing");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.ChosenFiles().empty());
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_NE(AfxGetMessageBoxRecords()[0].strText.Find("missing.sql\nFile not found."), -1);

    dialog.selectFile("there"); // the default extension makes it there.sql
    dialog.selectNameFilter("SQL (*.sql)");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.ChosenFiles().size(), 1u);
    EXPECT_EQ(dialog.ChosenFiles()[0], CString(m_folder + "/there.sql"));
    EXPECT_EQ(dialog.ChosenFilterIndex(), 1);
}
