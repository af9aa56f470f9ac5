// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle tree's stored-code tests: the schema node APP under a connected root
// (OracleSchemaNodeTest), a folder of a named class under it, a unit's source lines in the
// stand-in's dictionary, the EndOfLine preference, and the boxes shown while a call runs.
#pragma once

#include "OracleTreeTest.h"

#include "AClassRegistrar.h"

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
