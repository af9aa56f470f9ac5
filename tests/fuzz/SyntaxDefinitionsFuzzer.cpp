// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the syntax definitions store: byte 0 picks the file (bit 0 clear: SYNTAX.XML,
// set: a keyword file named by a fixed SYNTAX.XML); the rest is the file, in the syntax folder of
// a private settings folder beside the installation's document type. A file that loads is updated
// and written as the store rewrites it, and the written file must load again with the same
// entries and settings.
#include "FuzzSupport.h"

#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/ARegistry.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "core/WinStyles.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace
{
const char kKeywordFile[] = "KEYS.XML";
const char kIndexForKeywords[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE SyntaxHighlightingDefinition SYSTEM \"definition.dtd\">\n"
                                 "<SyntaxHighlightingDefinition><Version>1</Version><SyntaxEntries>"
                                 "<SyntaxEntry><Filter>*.sql</Filter><SyntaxFile>KEYS.XML</SyntaxFile>"
                                 "<SyntaxDescription>SQL</SyntaxDescription><Enable>1</Enable></SyntaxEntry>"
                                 "</SyntaxEntries></SyntaxHighlightingDefinition>\n";

const std::string& syntaxFolder()
{
    static const std::string folder = []
    {
        fuzz::UsePrivateSettings();
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Keeps the XML library up between inputs (each store initialises and terminates it).
        xercesc::XMLPlatformUtils::Initialize();
        AfxAddResourceFolder(TARVIK_SOURCE_DIR "/Source/Resources");
        // Every box is answered at once; the records are dropped after each input.
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        const std::string path = fuzz::MakeFolder("syntax");
        if (!fuzz::WriteBytes(path + "/definition.dtd",
                              fuzz::ReadBytes(TARVIK_SOURCE_DIR "/share/syntax/definition.dtd")))
            fuzz::Fail("cannot write the document type");
        ARegistry registry;
        if (!registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE) ||
            !registry.WriteString("Syntax", path.c_str()) || ASyntaxClass::SyntaxFolder() != path.c_str())
            fuzz::Fail("cannot set the syntax folder");
        return path;
    }();
    return folder;
}

std::string joined(const CStringArray& list)
{
    std::string all;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        all += std::string(list[i].GetString()) + '\x1F';
    return all;
}

// The entry lists of SYNTAX.XML as one text.
std::string syntaxEntries(ASyntaxClass& syntax)
{
    return joined(syntax.GetFilters()) + '\x1E' + joined(syntax.GetSyntaxFiles()) + '\x1E' +
           joined(syntax.GetDescriptions()) + '\x1E' + joined(syntax.GetEnables());
}

// The keyword lists and settings of the loaded keyword file as one text.
std::string keywordDefinition(ASyntaxClass& syntax)
{
    return joined(syntax.GetKeywordEnables()) + '\x1E' + joined(syntax.GetKeywords()) + '\x1E' +
           joined(syntax.GetAdaptors()) + '\x1E' + joined(syntax.GetAdaptorDisables()) + '\x1E' +
           syntax.GetCaseSensitive().GetString() + '\x1E' + syntax.GetLineComment().GetString() + '\x1E' +
           syntax.GetBlockCommentOn().GetString() + '\x1E' + syntax.GetBlockCommentOff().GetString() +
           '\x1E' + syntax.GetExtendedSyntax().GetString();
}

void fuzzSyntaxFile(const std::string& folder)
{
    ASyntaxClass syntax;
    if (!syntax.IsLoaded())
        return;
    syntax.FindSyntaxForFile("/data/emp.sql");
    const std::string before = syntaxEntries(syntax);
    if (!syntax.SaveSyntaxDefinitions())
        return;
    ASyntaxClass again;
    if (!again.IsLoaded())
        fuzz::Fail("the written SYNTAX.XML does not load:\n%s",
                   fuzz::ReadBytes(folder + "/SYNTAX.XML").c_str());
    if (syntaxEntries(again) != before)
        fuzz::Fail("the entries changed in the written SYNTAX.XML:\n%s",
                   fuzz::ReadBytes(folder + "/SYNTAX.XML").c_str());
}

void fuzzKeywordFile(const std::string& folder)
{
    ASyntaxClass syntax;
    if (!syntax.LoadKeywords(kKeywordFile))
        return;
    const std::string before = keywordDefinition(syntax);
    const CString path = ASyntaxClass::PathInFolder(kKeywordFile);
    if (!syntax.UpdateKeywordDocument(path) || !syntax.WriteKeywordFile(path))
        return;
    ASyntaxClass again;
    if (!again.LoadKeywords(kKeywordFile))
        fuzz::Fail("the written keyword file does not load:\n%s",
                   fuzz::ReadBytes(folder + "/KEYS.XML").c_str());
    if (keywordDefinition(again) != before)
        fuzz::Fail("the keywords changed in the written file:\n%s",
                   fuzz::ReadBytes(folder + "/KEYS.XML").c_str());
}
} // namespace

TARVIK_FUZZ_FLAGS("-detect_leaks=0")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string& folder = syntaxFolder();
    const bool bKeywords = (data[0] & 1) != 0;
    const bool written = bKeywords ? fuzz::WriteBytes(folder + "/SYNTAX.XML", kIndexForKeywords) &&
                                         fuzz::WriteBytes(folder + "/" + kKeywordFile, data + 1, size - 1)
                                   : fuzz::WriteBytes(folder + "/SYNTAX.XML", data + 1, size - 1);
    if (!written)
        fuzz::Fail("cannot write the input");
    if (bKeywords)
        fuzzKeywordFile(folder);
    else
        fuzzSyntaxFile(folder);
    AfxClearMessageBoxRecords();
    return 0;
}
