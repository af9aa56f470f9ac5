// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceStore, the exchange of the general preferences between the "Dialog"
// part of preference.xml and the settings record, and the tag lookups it is built on.
//
// One pass serves both directions. From the first "Dialog" element the pass steps through the
// document node by node; a section element (General, FontsAndColors, Editor, Templates, FTP) is
// handled by stepping through its groups in any order until the group marked as ending it; a
// group's keys are looked up forward, each from where the previous one stopped. The pass ends at
// "Connections" or at the end of the document.
#include "Registry/APreferenceStore.h"

#include "Registry/APreferenceServices.h"
#include "Registry/XmlText.h"

#include <xercesc/dom/DOMText.hpp>

using namespace xercesc;

namespace
{
using Member = CString APreferenceSettings::*;
using S = APreferenceSettings;

// How a value is written when empty, and whether "none" reads back as empty.
enum Placeholder
{
    kPlain,
    kNoneBothWays, // template folders
    kNoneOnWrite,  // FTP e-mail address and download path
    kThree,
    kTen,
    kThirty,
};

struct Key
{
    const char* tag;
    Member member;
    Placeholder placeholder = kPlain;
};

struct Group
{
    const char* name;
    std::vector<Key> keys;  // child elements looked up by name
    bool held = false;      // the group element holds keys[0]'s value itself
    std::vector<Group> sub; // groups of a sub-section
    bool ends = false;      // handling it ends the section (or sub-section)
};

struct Section
{
    const char* name;
    std::vector<Group> groups;
};

Group held(const char* name, Member member, bool ends = false, Placeholder placeholder = kPlain)
{
    return Group{name, {Key{name, member, placeholder}}, true, {}, ends};
}

std::vector<Group> templateGroups()
{
    static const char* const names[] = {"OracleTemplates",   "MySQLTemplates",      "InterbaseTemplates",
                                        "VelocisTemplates",  "PostgreSQLTemplates", "MSSQLTemplates",
                                        "DB2Templates",      "IngresTemplates",     "AnalyticTemplates",
                                        "ArchiverTemplates", "NORQTemplates"};
    std::vector<Group> groups;
    for (int i = 0; i < 11; ++i)
    {
        // Positions 79 + 2i (private) and 80 + 2i (team) of the record.
        Group group{names[i], {}, false, {}, false};
        group.keys.push_back(Key{"PrivateTemplates", nullptr, kNoneBothWays});
        group.keys.push_back(Key{"TeamTemplates", nullptr, kNoneBothWays});
        groups.push_back(group);
    }
    groups.push_back(held("TemplateAutoSwitch", &S::m_sTemplateAutoSwitch, true));
    return groups;
}

const std::vector<Section>& sections()
{
    static const std::vector<Section> table = {
        {"General",
         {{"NavigatorTree", {{"CheckChild", &S::m_sCheckChild}, {"ShowCount", &S::m_sShowCount}}},
          {"Browser",
           {{"GetAllFields", &S::m_sGetAllFields},
            {"ShowTimeInOutput", &S::m_sShowTimeInOutput},
            {"ExecuteDragDropSQL", &S::m_sExecuteDragDropSQL}}},
          {"Misc",
           {{"ConnectAtStartup", &S::m_sConnectAtStartup},
            {"StartupDatabase", &S::m_sStartupDatabase},
            {"OracleDateFormat", &S::m_sOracleDateFormat},
            {"WatchDog", &S::m_sWatchDog},
            {"SimulateToolbarBackground", &S::m_sSimulateToolbarBackground},
            {"DrawWindowsXPMenuStyle", &S::m_sDrawWindowsXPMenuStyle},
            {"FirstTime", &S::m_sFirstTime},
            {"ProfileInMilliseconds", &S::m_sProfileInMilliseconds},
            {"CheckInternet", &S::m_sCheckInternet},
            {"OnlyOneInstance", &S::m_sOnlyOneInstance},
            {"AlwaysMaximizedViews", &S::m_sAlwaysMaximizedViews},
            {"OCI8", &S::m_sOCI8},
            {"ActivateTrace", &S::m_sActivateTrace},
            {"ExpandOnDoubleClick", &S::m_sExpandOnDoubleClick},
            {"ClonesSchema", &S::m_sClonesSchema},
            {"ClonesConnection", &S::m_sClonesConnection},
            {"PrivateProjects", &S::m_sPrivateProjects}},
           false,
           {},
           true}}},
        {"FontsAndColors",
         {{"OutputWindow",
           {{"FontType", &S::m_sOutputWindowFontType}, {"FontHeight", &S::m_sOutputWindowFontHeight}}},
          {"SyntaxHighlighting",
           {{"Comments", &S::m_sComments},
            {"Keywords", &S::m_sKeywords},
            {"Strings", &S::m_sStrings},
            {"Numbers", &S::m_sNumbers},
            {"Operators", &S::m_sOperators},
            {"Preprocessors", &S::m_sPreprocessors}}},
          {"Editor", {{"FontType", &S::m_sEditorFontType}, {"FontHeight", &S::m_sEditorFontHeight}}},
          {"Browser", {{"RowColor", &S::m_sRowColor}, {"NoRowColor", &S::m_sNoRowColor}}},
          {"Merge",
           {{"MergeDifferenceColor", &S::m_sMergeDifferenceColor},
            {"MergeDifferenceSelectedColor", &S::m_sMergeDifferenceSelectedColor}},
           false,
           {},
           true}}},
        {"Editor",
         {{"SourceType",
           {{"ASP", &S::m_sASP},
            {"VisualBasic", &S::m_sVisualBasic},
            {"Batch", &S::m_sBatch},
            {"CPlusPlus", &S::m_sCPlusPlus},
            {"AutocadDCL", &S::m_sAutocadDCL},
            {"Fortran", &S::m_sFortran},
            {"HTML", &S::m_sHTML},
            {"InstallShield", &S::m_sInstallShield},
            {"Java", &S::m_sJava},
            {"JSP", &S::m_sJSP},
            {"AutocadLISP", &S::m_sAutocadLISP},
            {"Pascal", &S::m_sPascal},
            {"Perl", &S::m_sPerl},
            {"PHP", &S::m_sPHP},
            {"PLSQL", &S::m_sPLSQL},
            {"Python", &S::m_sPython},
            {"Resources", &S::m_sResources},
            {"REXX", &S::m_sREXX},
            {"SGML", &S::m_sSGML},
            {"ShellScript", &S::m_sShellScript},
            {"SIOD", &S::m_sSIOD},
            {"SQL", &S::m_sSQL},
            {"TCL", &S::m_sTCL},
            {"TEX", &S::m_sTEX}}},
          {"Indentation",
           {},
           false,
           {{"Tabs",
             {{"InsertTabs", &S::m_sInsertTabs},
              {"InsertSpaces", &S::m_sInsertSpaces},
              {"Size", &S::m_sTabsSize},
              {"ShowTabs", &S::m_sShowTabs}}},
            {"IndentBrackets",
             {{"No", &S::m_sIndentBracketsNo},
              {"AnsiStyle", &S::m_sAnsiStyle},
              {"GnuStyle", &S::m_sGnuStyle}}},
            held("AutoIndent", &S::m_sAutoIndent),
            held("WordCompletion", &S::m_sWordCompletion, true)}},
          {"Compatibility",
           {},
           false,
           {{"EndOfLine",
             {{"Auto", &S::m_sEndOfLineAuto},
              {"DOS", &S::m_sEndOfLineDOS},
              {"UNIX", &S::m_sEndOfLineUNIX},
              {"MAC", &S::m_sEndOfLineMAC}}},
            held("WordWrapping", &S::m_sWordWrapping),
            held("ShowSelectionMargin", &S::m_sShowSelectionMargin),
            held("BackspaceAtStartOfLine", &S::m_sBackspaceAtStartOfLine),
            held("SpaceBeforeLeftParanthese", &S::m_sSpaceBeforeLeftParanthese, true)}},
          {"AutoSave",
           {},
           false,
           {held("AutoSaveEditor", &S::m_sAutoSaveEditor),
            held("AutoSaveMinutes", &S::m_sAutoSaveMinutes, true)},
           true}}},
        {"Templates", templateGroups()},
        {"FTP",
         {held("FTP_EMail", &S::m_sFTP_EMail, false, kNoneOnWrite),
          held("FTP_ShowConnect", &S::m_sFTP_ShowConnect),
          held("FTP_SendKeepAlive", &S::m_sFTP_SendKeepAlive), held("FTP_SaveWindow", &S::m_sFTP_SaveWindow),
          held("FTP_DeleteConfirmation", &S::m_sFTP_DeleteConfirmation),
          held("FTP_OnlyTrace", &S::m_sFTP_OnlyTrace),
          held("FTP_RemoveFromQueue", &S::m_sFTP_RemoveFromQueue),
          held("FTP_DownloadPath", &S::m_sFTP_DownloadPath, false, kNoneOnWrite),
          held("FTP_Retries", &S::m_sFTP_Retries, false, kThree),
          held("FTP_RetryDelay", &S::m_sFTP_RetryDelay, false, kTen), held("FTP_UsePASV", &S::m_sFTP_UsePASV),
          held("FTP_ConnectionTimeout", &S::m_sFTP_ConnectionTimeout, false, kThirty),
          held("FTP_SimConnections", &S::m_sFTP_SimConnections, true, kTen)}},
    };
    return table;
}

// Process-wide: the missing-key message is shown at most once per direction per run.
bool g_readTagMessageShown = false;
bool g_writeTagMessageShown = false;

void applyPlaceholder(bool bRead, CString& value, Placeholder placeholder)
{
    static const char* const defaults[] = {nullptr, "none", "none", "3", "10", "30"};
    if (bRead)
    {
        if (placeholder == kNoneBothWays && value == "none")
            value.Empty();
        return;
    }
    if (placeholder != kPlain && value.IsEmpty())
        value = defaults[placeholder];
}
} // namespace

void APreferenceStore::ResetMissingTagMessagesForTest()
{
    g_readTagMessageShown = false;
    g_writeTagMessageShown = false;
}

void APreferenceStore::ShowMissingTag(bool bRead, const char* pszTag)
{
    bool& shown = bRead ? g_readTagMessageShown : g_writeTagMessageShown;
    if (shown)
        return;
    CString text;
    text.Format(APreferenceServices::LoadText(5016).GetString(), pszTag);
    APreferenceServices::ShowError(text);
    shown = true;
}

DOMNode* APreferenceStore::AdvanceTo(DOMNode* pNode, const char* pszName)
{
    const XmlText name(pszName);
    while (pNode && !XmlNameIs(pNode, name))
        pNode = m_pWalker->nextNode();
    return pNode;
}

const CString& APreferenceStore::FindTagValue(const char* pszTag)
{
    m_strLookup.Empty();
    DOMNode* node = m_pWalker->getCurrentNode();
    if (node && node->getNodeType() == DOMNode::TEXT_NODE)
        node = m_pWalker->nextNode();
    node = AdvanceTo(node, pszTag);
    if (!node)
    {
        ShowMissingTag(true, pszTag);
        return m_strLookup;
    }
    DOMNode* value = m_pWalker->nextNode();
    if (value && value->getNodeType() == DOMNode::TEXT_NODE)
    {
        m_strLookup = XmlToText(value->getNodeValue());
        // A line feed first: the element had no text and this is the indentation after it.
        if (m_strLookup.GetAt(0) == '\n')
            m_strLookup.Empty();
    }
    return m_strLookup;
}

// The element's own text node, made when it has none (an empty value makes none), so a value
// never lands in the indentation after an empty element.
DOMNode* APreferenceStore::SetOwnText(DOMNode* pElement, const CString& value)
{
    const XmlText xml(value);
    if (xml.WasConverted())
        APreferenceServices::Trace("APreferenceStore -> the value of " + XmlToText(pElement->getNodeName()) +
                                   " is not UTF-8 and is written as Windows-1252 text");
    DOMNode* first = pElement->getFirstChild();
    if (first && first->getNodeType() == DOMNode::TEXT_NODE)
    {
        first->setNodeValue(xml.get());
        return first;
    }
    if (value.IsEmpty())
        return pElement;
    DOMNode* text = m_pDocument->createTextNode(xml.get());
    pElement->insertBefore(text, first);
    return text;
}

void APreferenceStore::WriteTagValue(const char* pszTag, const CString& value)
{
    DOMNode* node = AdvanceTo(m_pWalker->nextNode(), pszTag);
    if (!node)
    {
        ShowMissingTag(false, pszTag);
        return;
    }
    m_pWalker->setCurrentNode(SetOwnText(node, value));
    m_pWalker->nextNode();
}

const CString& APreferenceStore::ReadNodeValue(DOMNode* pElement)
{
    m_strLookup.Empty();
    DOMNode* first = pElement ? pElement->getFirstChild() : nullptr;
    if (first && first->getNodeType() == DOMNode::TEXT_NODE)
    {
        m_strLookup = XmlToText(first->getNodeValue());
        if (m_strLookup.GetAt(0) == '\n')
            m_strLookup.Empty();
    }
    return m_strLookup;
}

void APreferenceStore::WriteNodeValue(DOMNode* pElement, const CString& value)
{
    if (pElement)
        SetOwnText(pElement, value);
}

void APreferenceStore::ExchangeByTag(bool bRead, CString& value, const char* pszTag)
{
    if (bRead)
        value = FindTagValue(pszTag);
    else
        WriteTagValue(pszTag, value);
}

void APreferenceStore::ExchangeNodeValue(bool bRead, DOMNode* pElement, CString& value)
{
    if (bRead)
        value = ReadNodeValue(pElement);
    else
        WriteNodeValue(pElement, value);
}

// Handles the groups of a section or sub-section until the ending group; false when the
// document ended first.
bool APreferenceStore::ExchangeGroups(bool bRead, const void* pGroups, size_t nGroups)
{
    const Group* groups = static_cast<const Group*>(pGroups);
    for (DOMNode* node = m_pWalker->nextNode(); node; node = m_pWalker->nextNode())
    {
        for (size_t i = 0; i < nGroups; ++i)
        {
            const Group& group = groups[i];
            if (!XmlNameIs(node, XmlText(group.name)))
                continue;
            if (group.held)
            {
                const Key& key = group.keys[0];
                applyPlaceholder(bRead, m_settings.*key.member, key.placeholder);
                ExchangeNodeValue(bRead, node, m_settings.*key.member);
                applyPlaceholder(bRead, m_settings.*key.member, key.placeholder);
            }
            else if (!group.sub.empty())
                ExchangeGroups(bRead, group.sub.data(), group.sub.size());
            else
            {
                m_pWalker->nextNode();
                for (size_t k = 0; k < group.keys.size(); ++k)
                {
                    const Key& key = group.keys[k];
                    // Template folders have no member pointer: their positions follow the table.
                    CString& value =
                        key.member
                            ? m_settings.*key.member
                            : m_settings.At(79 + 2 * static_cast<int>(&group - groups) + static_cast<int>(k));
                    if (!bRead)
                        applyPlaceholder(false, value, key.placeholder);
                    ExchangeByTag(bRead, value, key.tag);
                    if (bRead)
                        applyPlaceholder(true, value, key.placeholder);
                }
            }
            if (group.ends)
                return true;
            break;
        }
    }
    return false;
}

void APreferenceStore::ExchangeSettings(bool bRead)
{
    if (!m_pWalker)
        return;
    m_pWalker->setCurrentNode(m_pRoot);
    if (!AdvanceTo(m_pRoot, "Dialog"))
        return;
    const XmlText connections("Connections");
    for (DOMNode* node = m_pWalker->nextNode(); node; node = m_pWalker->nextNode())
    {
        if (XmlNameIs(node, connections))
            return;
        for (const Section& section : sections())
        {
            if (XmlNameIs(node, XmlText(section.name)))
            {
                ExchangeGroups(bRead, section.groups.data(), section.groups.size());
                break;
            }
        }
    }
}
