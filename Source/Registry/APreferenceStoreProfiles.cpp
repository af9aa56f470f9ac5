// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceStore, the saved connection profiles: the column-wise table in
// memory, loading it from the "Connections" part of preference.xml, adding with duplicate
// suppression, appending and removing profile elements. Each row remembers the element it was
// read from or written to, so removing a row removes exactly that element.
#include "Registry/APreferenceStore.h"

#include "Registry/APreferenceServices.h"
#include "Registry/XmlText.h"

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/util/XMLString.hpp>

#include <string>
#include <vector>

using namespace xercesc;

namespace
{
struct KindInfo
{
    const char* word; // in traces
    int databaseKind; // 1 Oracle ... 11 NORQ
    const char* profileElement;
    const char* listElement;
    const char* container; // searched first when loading
    int fieldCount;
    const char* fields[6]; // element order
    int columns[6];
    unsigned identity; // bit i: field i takes part in the duplicate test
    int removeKeyCount;
    int removeKeys[3]; // fields compared by the remove operation, in argument order
    bool limitAsError; // the load limit message as an error box
};

// clang-format off
const KindInfo kKinds[APreferenceStore::kKindCount] = {
    {"Oracle", 1, "Oracle", "OracleConnections", "Connections", 5,
     {"User", "Password", "ConnectString", "ConnectAs", "DLLPath"}, {0, 1, 2, 3, 4}, 0b01101, 3, {0, 2, 3}, false},
    {"MySQL", 2, "MySql", "MySqlConnections", "Connections", 6,
     {"Host", "Port", "User", "Password", "ConnectString", "DLLPath"}, {5, 6, 7, 8, 9, 10}, 0b010111, 3, {0, 2, 4}, false},
    {"InterBase", 4, "Interbase", "InterbaseConnections", "Connections", 6,
     {"Protocol", "Servername", "Role", "Database", "User", "Password"}, {11, 12, 13, 14, 15, 16}, 0b111010, 3, {1, 3, 4}, false},
    {"Velocis", 3, "Velocis", "VelocisConnections", "Connections", 3,
     {"User", "Password", "Server"}, {17, 18, 19}, 0b101, 2, {0, 2}, false},
    {"PostgreSQL", 5, "PostgreSQL", "PostgreSQLConnections", "Connections", 5,
     {"User", "Password", "Host", "Port", "Database"}, {20, 21, 22, 23, 24}, 0b11101, 3, {0, 2, 4}, false},
    {"SQL Server", 6, "MSSQL", "MSSQLConnections", "Connections", 4,
     {"User", "Password", "Server", "Authentification"}, {25, 26, 27, 28}, 0b1101, 2, {0, 2}, true},
    {"DB2", 7, "DB2", "DB2Connections", "DB2Connections", 4,
     {"Server", "Database", "User", "Password"}, {29, 30, 31, 32}, 0b0110, 2, {2, 1}, false},
    {"Ingres", 8, "Ingres", "IngresConnections", "IngresConnections", 3,
     {"Database", "User", "Password"}, {33, 34, 35}, 0b011, 2, {1, 0}, false},
    {"Analytic", 9, "Analytic", "AnalyticConnections", "AnalyticConnections", 5,
     {"User", "Password", "ConnectString", "Server", "Port"}, {36, 37, 40, 38, 39}, 0b11101, 3, {0, 2, 3}, false},
    {"Archiver", 10, "Archiver", "ArchiverConnections", "ArchiverConnections", 5,
     {"User", "Password", "ConnectString", "Server", "Port"}, {41, 42, 45, 43, 44}, 0b11101, 3, {0, 2, 3}, false},
    {"NORQ", 11, "NORQ", "NORQConnections", "NORQConnections", 4,
     {"User", "Password", "Server", "Port"}, {46, 47, 48, 49}, 0b1101, 3, {0, 2, 3}, false},
};
// clang-format on

bool validKind(int nKind)
{
    return nKind >= 0 && nKind < APreferenceStore::kKindCount;
}

int passwordField(const KindInfo& kind)
{
    for (int f = 0; f < kind.fieldCount; ++f)
        if (CString(kind.fields[f]) == "Password")
            return f;
    return -1;
}

CString upper(const CString& text)
{
    CString copy = text;
    copy.MakeUpper();
    return copy;
}
} // namespace

const CString* APreferenceStore::GetProfileField(int nKind, int nField, int nRow) const
{
    if (!validKind(nKind) || nField < 0 || nField >= kKinds[nKind].fieldCount)
        return nullptr;
    if (nRow < 0 || nRow >= kMaxProfiles || nRow > m_aLastIndex[nKind])
        return nullptr;
    const std::vector<CString*>& column = m_aProfiles[static_cast<size_t>(kKinds[nKind].columns[nField])];
    return static_cast<size_t>(nRow) < column.size() ? column[static_cast<size_t>(nRow)] : nullptr;
}

void APreferenceStore::AddConnection(int nKind, const CString* values)
{
    const KindInfo& kind = kKinds[nKind];
    for (int row = 0; row <= m_aLastIndex[nKind]; ++row)
    {
        bool same = true;
        for (int f = 0; f < kind.fieldCount && same; ++f)
            if (kind.identity & (1u << f))
                same = upper(*Slot(kind.columns[f], row)) == upper(values[f]);
        if (same)
            return; // the saved profile keeps its place and its other fields
    }
    AppendConnection(nKind, values);
}

void APreferenceStore::AppendConnection(int nKind, const CString* values)
{
    const KindInfo& kind = kKinds[nKind];
    if (m_aLastIndex[nKind] >= kMaxProfiles - 1)
    {
        APreferenceServices::ShowInformationById(5006);
        return;
    }
    const int row = ++m_aLastIndex[nKind];
    for (int f = 0; f < kind.fieldCount; ++f)
        Slot(kind.columns[f], row) = new CString(values[f]);
    m_aRowElements[nKind].push_back(AppendProfileElement(kind.listElement, kind.databaseKind, row));
    Save();
}

DOMElement* APreferenceStore::AppendProfileElement(const char* pszListElement, int nDatabaseKind, int nRow)
{
    if (!m_pDocument || !m_pWalker)
        return nullptr;
    const KindInfo* kind = nullptr;
    for (const KindInfo& candidate : kKinds)
        if (candidate.databaseKind == nDatabaseKind)
            kind = &candidate;
    if (!kind)
        return nullptr;

    // A file without the list element (or without "Connections") gets it, at the end of its
    // parent, so the profile is not lost at the next start.
    m_pWalker->setCurrentNode(m_pRoot);
    DOMNode* connections = AdvanceTo(m_pRoot, "Connections");
    if (!connections)
    {
        connections = m_pDocument->createElement(XmlText("Connections").get());
        m_pDocument->getDocumentElement()->appendChild(connections);
        m_pWalker->setCurrentNode(connections);
    }
    DOMNode* list = AdvanceTo(connections, pszListElement);
    if (!list)
    {
        list = m_pDocument->createElement(XmlText(pszListElement).get());
        connections->appendChild(list);
    }

    DOMElement* profile = m_pDocument->createElement(XmlText(kind->profileElement).get());
    for (int f = 0; f < kind->fieldCount; ++f)
    {
        CString value = *Slot(kind->columns[f], nRow);
        if (CString(kind->fields[f]) == "Password")
            value = APreferenceServices::ScrambleText(value);
        DOMElement* field = m_pDocument->createElement(XmlText(kind->fields[f]).get());
        const XmlText xml(value);
        if (xml.WasConverted())
            APreferenceServices::Trace(CString("APreferenceStore -> the ") + kind->fields[f] + " of a " +
                                       kind->word +
                                       " profile is not UTF-8 and is written as Windows-1252 text");
        field->appendChild(m_pDocument->createTextNode(xml.get()));
        profile->appendChild(field);
    }
    list->appendChild(profile);
    return profile;
}

void APreferenceStore::RemoveConnection(int nKind, const CString* keys)
{
    const KindInfo& kind = kKinds[nKind];
    for (int row = 0; row <= m_aLastIndex[nKind]; ++row)
    {
        bool same = true;
        for (int k = 0; k < kind.removeKeyCount && same; ++k)
        {
            const int field = kind.removeKeys[k];
            CString key = keys[k];
            // The login dialog shows an empty InterBase server name as "(default)".
            if (nKind == kInterbase && field == 1 && key == APreferenceServices::LoadText(463))
                key.Empty();
            same = Slot(kind.columns[field], row)->CompareNoCase(key) == 0;
        }
        if (same)
        {
            RemoveConnectionAt(nKind, row);
            return;
        }
    }
}

void APreferenceStore::RemoveConnectionAt(int nKind, int nRow)
{
    const KindInfo& kind = kKinds[nKind];
    const int last = m_aLastIndex[nKind];
    if (nRow < 0 || nRow > last)
        return;
    for (int row = nRow; row < last; ++row)
        for (int f = 0; f < kind.fieldCount; ++f)
            *Slot(kind.columns[f], row) = *Slot(kind.columns[f], row + 1);
    std::vector<DOMElement*>& elements = m_aRowElements[nKind];
    DOMElement* element = nRow < static_cast<int>(elements.size()) ? elements[nRow] : nullptr;
    if (nRow < static_cast<int>(elements.size()))
        elements.erase(elements.begin() + nRow);
    DropProfileRow(nKind);
    if (element && element->getParentNode())
    {
        element->getParentNode()->removeChild(element);
        element->release();
    }
    Save();
}

namespace
{
// The names of a kind as the parser's strings, made once.
struct KindNames
{
    std::u16string profile;
    std::u16string container;
    std::u16string fields[6];
};

const KindNames& kindNames(int nKind)
{
    static const std::vector<KindNames> names = []
    {
        std::vector<KindNames> all(APreferenceStore::kKindCount);
        for (int k = 0; k < APreferenceStore::kKindCount; ++k)
        {
            all[k].profile = XmlText(kKinds[k].profileElement).get();
            all[k].container = XmlText(kKinds[k].container).get();
            for (int f = 0; f < kKinds[k].fieldCount; ++f)
                all[k].fields[f] = XmlText(kKinds[k].fields[f]).get();
        }
        return all;
    }();
    return names[static_cast<size_t>(nKind)];
}

bool isElementNamed(const DOMNode* node, const std::u16string& name)
{
    return node && node->getNodeType() == DOMNode::ELEMENT_NODE &&
           XMLString::equals(node->getNodeName(), name.c_str());
}

// The store's walker over the whole document (every node accepted), as a cursor that knows its
// place in document order.
struct DocumentCursor
{
    DOMNode* node;
    size_t ordinal;

    DOMNode* Step()
    {
        DOMNode* next = node->getFirstChild();
        for (DOMNode* up = node; !next && up && up->getNodeType() != DOMNode::DOCUMENT_NODE;
             up = up->getParentNode())
            next = up->getNextSibling();
        if (next)
        {
            node = next;
            ++ordinal;
        }
        return next;
    }
};
} // namespace

void APreferenceStore::LoadProfiles(int nKind)
{
    if (validKind(nKind))
        LoadProfileKinds(1u << nKind);
}

void APreferenceStore::LoadAllProfiles()
{
    LoadProfileKinds((1u << kKindCount) - 1);
}

// The value of the next element named tag from the cursor, as FindTagValue finds it with the
// walker; the cursor ends where the walker would.
CString APreferenceStore::ReadProfileField(void* pCursor, const std::u16string& tag, const char* pszTag)
{
    DocumentCursor& cursor = *static_cast<DocumentCursor*>(pCursor);
    DOMNode* node = cursor.node;
    if (node->getNodeType() == DOMNode::TEXT_NODE)
        node = cursor.Step();
    while (node && !XMLString::equals(node->getNodeName(), tag.c_str()))
        node = cursor.Step();
    if (!node)
    {
        ShowMissingTag(true, pszTag);
        return CString();
    }
    DOMNode* value = cursor.Step();
    CString text;
    if (value && value->getNodeType() == DOMNode::TEXT_NODE)
    {
        text = XmlToText(value->getNodeValue());
        // A line feed first: the element had no text and this is the indentation after it.
        if (text.GetAt(0) == '\n')
            text.Empty();
    }
    return text;
}

// One walk through the document reads the profiles of every kind asked for. For each kind it
// reads what a walk of its own would: its profile elements after the first element named like
// its container, each with its fields looked up forward from the profile element; a profile
// element that the field lookups of the previous one passed over is not read again.
void APreferenceStore::LoadProfileKinds(unsigned mask)
{
    if (!m_pDocument || !m_pRoot)
        return;
    bool containerSeen[kKindCount] = {};
    size_t resumeAt[kKindCount] = {};
    unsigned open = mask; // kinds that may still read a profile
    DocumentCursor walk{m_pRoot, 0};
    for (DOMNode* node = m_pRoot; node && open; node = walk.Step())
    {
        if (node->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        for (int k = 0; k < kKindCount; ++k)
        {
            if (!(open & (1u << k)))
                continue;
            const KindNames& names = kindNames(k);
            if (containerSeen[k] && walk.ordinal >= resumeAt[k] && isElementNamed(node, names.profile))
            {
                resumeAt[k] = ReadProfile(k, node, walk.ordinal);
                if (resumeAt[k] == 0)
                    open &= ~(1u << k); // the kind is full
            }
            else if (!containerSeen[k] && isElementNamed(node, names.container))
                containerSeen[k] = true;
        }
    }
}

// Reads one profile element into the next row of its kind; returns the place in document order
// from which the kind's next profile element may stand, or 0 when the kind is full.
size_t APreferenceStore::ReadProfile(int nKind, DOMNode* pProfile, size_t nOrdinal)
{
    const KindInfo& kind = kKinds[nKind];
    if (m_aLastIndex[nKind] >= kMaxProfiles - 1)
    {
        if (kind.limitAsError)
            APreferenceServices::ShowErrorById(5006);
        else
            APreferenceServices::ShowInformationById(5006);
        return 0;
    }
    const KindNames& names = kindNames(nKind);
    const int row = ++m_aLastIndex[nKind];
    m_aRowElements[nKind].push_back(static_cast<DOMElement*>(pProfile));
    DocumentCursor cursor{pProfile, nOrdinal};
    for (int f = 0; f < kind.fieldCount; ++f)
        Slot(kind.columns[f], row) = new CString(ReadProfileField(&cursor, names.fields[f], kind.fields[f]));
    CString& stored = *Slot(kind.columns[passwordField(kind)], row);
    const CString clear = APreferenceServices::UnscrambleText(stored);
    if (!stored.IsEmpty() && clear.IsEmpty())
    {
        CString text;
        text.Format("APreferenceStore::LoadProfiles -> the password of %s profile %d could not be read back "
                    "and is empty",
                    kind.word, row);
        APreferenceServices::Trace(text);
    }
    stored = clear;
    // An empty last field leaves the walker on whatever follows it, which may already be the
    // next profile; stepping on would skip that profile.
    if (cursor.node != pProfile && isElementNamed(cursor.node, names.profile))
        return cursor.ordinal;
    return cursor.ordinal + 1;
}

void APreferenceStore::ClearProfiles(int nKind)
{
    while (m_aLastIndex[nKind] >= 0)
        DropProfileRow(nKind);
    m_aRowElements[nKind].clear();
}

void APreferenceStore::DropProfileRow(int nKind)
{
    const KindInfo& kind = kKinds[nKind];
    const int row = m_aLastIndex[nKind];
    if (row < 0)
        return;
    for (int f = 0; f < kind.fieldCount; ++f)
    {
        delete Slot(kind.columns[f], row);
        Slot(kind.columns[f], row) = nullptr;
    }
    --m_aLastIndex[nKind];
    if (static_cast<int>(m_aRowElements[nKind].size()) > m_aLastIndex[nKind] + 1)
        m_aRowElements[nKind].resize(static_cast<size_t>(m_aLastIndex[nKind] + 1));
}

void APreferenceStore::RemoveProfileElement(const char* pszListElement, const char* pszProfileElement,
                                            int nIndex)
{
    if (!m_pWalker || nIndex < 0)
        return;
    m_pWalker->setCurrentNode(m_pRoot);
    DOMNode* list = AdvanceTo(m_pRoot, pszListElement);
    if (!list)
        return;
    const XmlText profileName(pszProfileElement);
    int count = 0;
    for (DOMNode* node = m_pWalker->nextNode(); node; node = m_pWalker->nextNode())
    {
        if (!XmlNameIs(node, profileName) || count++ != nIndex)
            continue;
        if (node->getParentNode() == list)
        {
            list->removeChild(node);
            node->release();
        }
        return;
    }
}
