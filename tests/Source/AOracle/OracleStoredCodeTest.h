// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle tree's stored-code tests: the schema node APP under a connected root
// (OracleSchemaNodeTest), a folder of a named class under it, a unit's source lines in the
// stand-in's dictionary, the EndOfLine preference, a unit's extract and drop, a wizard's title and
// steps, and the boxes shown while a call runs.
#pragma once

#include "OracleTreeTest.h"

#include "Windows/AClassRegistrar.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "Wizard/WizardDlg.h"

#include "ui/MessageBoxTestHooks.h"

#include <string>
#include <vector>

class OracleStoredCodeTest : public OracleSchemaNodeTest
{
protected:
    // A folder of class pszClass made with the owner APP under the schema.
    ATreeElement* AddFolder(const char* pszClass)
    {
        CRuntimeClass* pClass = nullptr;
        if (!AClassRegistrar::LookupNodeClass(pszClass, pClass))
            return nullptr;
        auto* pFolder = dynamic_cast<ATreeElement*>(pClass->CreateObject());
        pFolder->SetStoredStringParameter(CString("APP"), 0);
        pFolder->InitializeClass(nullptr);
        return Insert(pFolder, pSchema);
    }
    // The source lines of a unit in the stand-in's dictionary, inserted last line first.
    void AddSource(const char* pszName, const char* pszType, const std::vector<std::string>& lines)
    {
        for (size_t i = lines.size(); i-- > 0;)
        {
            CString text = lines[i].c_str();
            text.Replace("'", "''");
            Sql(CString("INSERT INTO sys.all_source(owner, name, type, line, text) VALUES ('APP', '") +
                pszName + "', '" + pszType + "', " + std::to_string(i + 1).c_str() + ", '" + text + "')");
        }
    }
    void LineEnds(bool bDos)
    {
        Settings().m_sEndOfLineAuto = "0";
        Settings().m_sEndOfLineDOS = bDos ? "1" : "0";
        Settings().m_sEndOfLineUNIX = bDos ? "0" : "1";
        Settings().m_sEndOfLineMAC = "0";
    }

    // A unit's Extract objects queues one generator of its kind; its drop sends the statement
    // alone, writes the message to the output bar and succeeds; then the unit goes.
    void ExpectExtractAndDrop(ATreeOracleElement* pUnit, int nKind, const char* pszStatement,
                              const char* pszMessage)
    {
        AExtractList* pList = m_pApp->GetExtractList();
        pList->RemoveAll();
        EXPECT_TRUE(pUnit->OnExtractObject());
        ASSERT_EQ(pList->GetCount(), 1);
        EXPECT_EQ(pList->GetAt(0)->GetObjectKind(), nKind);
        pList->RemoveAll();
        standIn.ClearRecord();
        EXPECT_TRUE(pUnit->OnDropObject()) << pszStatement;
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{pszStatement}));
        EXPECT_NE(Output().Find(pszMessage), -1) << Output();
        WorkBar()->RemoveElement(pUnit, TRUE, FALSE);
    }

    // A running wizard's title and its steps' captions.
    static void ReadWizard(WizardDlg* pWizard, std::string& title, std::vector<std::string>& captions)
    {
        CString text;
        pWizard->GetWindowText(text);
        title = text.GetString();
        for (int i = 0; i < pWizard->GetPageCount(); ++i)
            captions.emplace_back(pWizard->GetCaption(i).GetString());
    }

    // The boxes shown while fn runs ("title: text").
    template <class F> std::vector<std::string> Boxes(F fn)
    {
        std::vector<std::string> texts;
        const AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(
            [&](LPCTSTR lpszText, LPCTSTR lpszTitle, UINT)
            {
                texts.emplace_back(std::string(lpszTitle) + ": " + lpszText);
                return IDOK;
            });
        fn();
        AfxSetMessageBoxHook(previous);
        return texts;
    }
};
