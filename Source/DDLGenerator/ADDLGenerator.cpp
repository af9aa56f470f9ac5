// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: ADDLGenerator, the root of the generators (see ADDLGenerator.h).
#include "DDLGenerator/ADDLGenerator.h"

#include "DBUtilities/AUtil.h"

#include "core/StringTable.h"

#include <mutex>

namespace
{
// What an extract run fixes for its duration; read by the worker that writes the scripts.
struct RunTexts
{
    // Guards the fields below. It is held only while they are read or written, never during a call
    // to another class of the program.
    std::mutex lock;
    // A flag of its own, so that an empty line end can be fixed as well and is not mistaken for
    // none.
    bool bLineEndFixed = false;
    CString lineEnd;
    // Stays until the next SetInitialPassword; ReleaseLineEnd does not clear it.
    CString password;
};

RunTexts& runTexts()
{
    // Built on first use, which the language makes safe when several threads arrive at once.
    static RunTexts texts;
    return texts;
}

// Replaces each of the pairs, in order, for as long as one of the searched texts is there.
void replaceWhileFound(CString& text, const char* const (&pairs)[3][2])
{
    // One pass is not enough: four "\n" become two, and only the next pass leaves one. The loop
    // ends because each replacement is shorter than the text it replaces.
    for (;;)
    {
        bool bFound = false;
        for (const auto& pair : pairs)
            bFound = bFound || text.Find(pair[0]) >= 0;
        if (!bFound)
            return;
        for (const auto& pair : pairs)
            text.Replace(pair[0], pair[1]);
    }
}
} // namespace

ADDLGenerator::ADDLGenerator() = default;

ADDLGenerator::~ADDLGenerator() = default;

// Like the other defaults here that return an empty text, this lets a generator override just what
// its object has; the rest adds nothing to the script.
CString ADDLGenerator::GetCreateScript()
{
    return CString();
}

// A null argument keeps the stored value, so a part can be changed alone. The strings are copied,
// the connection is kept as a pointer.
void ADDLGenerator::Init(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (pConnection)
        m_pConnection = pConnection;
    if (pOwner)
        m_strOwner = *pOwner;
    if (pName)
        m_strName = *pName;
    // Reset on every call, so a derived class has to set its kind after this has run.
    m_nObjectKind = -1;
}

CString ADDLGenerator::GetDropStatement(AConnection*, CString*, CString*)
{
    return CString();
}

CString ADDLGenerator::GetQualifiedName(AConnection*, CString*, CString*)
{
    return CString();
}

CString ADDLGenerator::GetCreateKeyword(AConnection*, CString*, CString*)
{
    return m_bUseCreateOrReplace ? "CREATE OR REPLACE " : "CREATE ";
}

CString ADDLGenerator::GetComment(CString* pText, AConnection*, CString*, CString*)
{
    if (!m_bIncludeComments || pText == nullptr)
        return CString();
    return *pText + GetLineEnd();
}

CString ADDLGenerator::GetCommentOf(UINT nTextId, const CString& text, AConnection* pConnection,
                                    CString* pOwner, CString* pName)
{
    // Tested before the text is loaded, though GetComment tests it again, so no text is looked up
    // for nothing.
    if (!m_bIncludeComments)
        return CString();
    CString comment;
    // A text without "%s", such as the heading of the grants, simply leaves the argument unused.
    comment.Format(AfxLoadText(nTextId), text);
    return GetComment(&comment, pConnection, pOwner, pName);
}

CString ADDLGenerator::GetGrants(AConnection*, CString*, CString*)
{
    return CString();
}

CString ADDLGenerator::GetConstraints(AConnection*, CString*, CString*)
{
    return CString();
}

CString ADDLGenerator::GetDisableKeyword(AConnection*, CString*, CString*)
{
    return CString();
}

CString ADDLGenerator::ExtractTriggers(AConnection*, CString*, CString*)
{
    return CString();
}

CString ADDLGenerator::ExtractIndexes(AConnection*, CString*, CString*)
{
    return CString();
}

CString ADDLGenerator::QualifiedText(const CString& owner, const CString& name,
                                     const char* pszSeparator) const
{
    // Owner "S", name "T" and separator "." give "S.T", or "T" when the prefix is off.
    return m_bPrefixSchema ? owner + pszSeparator + name : name;
}

CString ADDLGenerator::GetLineEnd()
{
    {
        // The inner block releases the lock before AUtil is asked, and a fixed line end is copied
        // while the lock is held.
        RunTexts& texts = runTexts();
        std::lock_guard<std::mutex> guard(texts.lock);
        if (texts.bLineEndFixed)
            return texts.lineEnd;
    }
    return AUtil().GetLineEnd();
}

void ADDLGenerator::FixLineEnd(const CString& lineEnd)
{
    RunTexts& texts = runTexts();
    std::lock_guard<std::mutex> guard(texts.lock);
    texts.bLineEndFixed = true;
    texts.lineEnd = lineEnd;
}

// From here on GetLineEnd asks AUtil again.
void ADDLGenerator::ReleaseLineEnd()
{
    RunTexts& texts = runTexts();
    std::lock_guard<std::mutex> guard(texts.lock);
    texts.bLineEndFixed = false;
    texts.lineEnd.Empty();
}

CString ADDLGenerator::GetInitialPassword()
{
    RunTexts& texts = runTexts();
    std::lock_guard<std::mutex> guard(texts.lock);
    // The copy is made before the guard unlocks, so a change from another thread cannot disturb
    // it.
    return texts.password;
}

void ADDLGenerator::SetInitialPassword(const CString& password)
{
    RunTexts& texts = runTexts();
    std::lock_guard<std::mutex> guard(texts.lock);
    texts.password = password;
}

CString ADDLGenerator::NormalizeScript(CString* pText)
{
    if (pText == nullptr)
        return CString();
    // Works on a copy, so the caller's text stays unchanged.
    CString text = *pText;
    // Empty lines, in every line-end style.
    static const char* const kEmptyLines[3][2] = {{"\r\n\r\n", "\r\n"}, {"\n\n", "\n"}, {"\r\r", "\r"}};
    replaceWhileFound(text, kEmptyLines);
    // A line holding one tab becomes the indentation of the line after it.
    static const char* const kTabLines[3][2] = {
        {"\r\n\t\r\n", "\r\n\t"}, {"\n\t\n", "\n\t"}, {"\r\t\r", "\r\t"}};
    // "a\n\t\nb" becomes "a\n\tb", so the tab now indents b. Both steps cover the whole script,
    // including comments and stored view text.
    replaceWhileFound(text, kTabLines);
    return text;
}
