// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the import of other editors' syntax files: byte 0 picks the reader (modulo 4:
// CSV, EditPlus, TextPad, UltraEdit, the order of the import's file types), the rest is the file
// "in.stx". It is imported through the syntax dialog of the started program (FuzzProgram.h; the
// dialog is made once, every question answered Yes) into a syntax folder whose SYNTAX.XML starts
// empty for each input. When the import wrote its keyword file IN.XML, that file must load again
// with the keywords and comment markers the reader found, as the store reads values: in UTF-8
// (bytes that are no UTF-8 taken as Windows-1252), empty for a value that begins with a line feed
// or is "<none>".
#include "FuzzProgram.h"

#include "DockableWindow/AInstallSyntaxDlg.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/ARegistry.h"
#include "Registry/XmlText.h"

#include "core/StringTable.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace
{
const char kEmptyIndex[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE SyntaxHighlightingDefinition SYSTEM \"definition.dtd\">\n"
                           "<SyntaxHighlightingDefinition>\n<Version>1</Version>\n<SyntaxEntries>\n"
                           "</SyntaxEntries>\n</SyntaxHighlightingDefinition>\n";

struct SyntaxDialog
{
    std::string syntaxFolder;
    std::string importFolder;
    AInstallSyntaxDlg* pDialog = nullptr;

    SyntaxDialog()
    {
        fuzz::QuestionAnswer() = IDYES;
        CTarvikApp& app = fuzz::StartedProgram();
        xercesc::XMLPlatformUtils::Initialize(); // kept up between the stores of the inputs
        if (!app.GetSyntaxClass())
            fuzz::Fail("the program has no syntax store");
        syntaxFolder = fuzz::MakeFolder("syntax");
        importFolder = fuzz::MakeFolder("import");
        if (!fuzz::WriteBytes(syntaxFolder + "/definition.dtd",
                              fuzz::ReadBytes(TARVIK_SOURCE_DIR "/share/syntax/definition.dtd")) ||
            !fuzz::WriteBytes(syntaxFolder + "/SYNTAX.XML", kEmptyIndex))
            fuzz::Fail("cannot write the syntax folder");
        // Written once the program runs: the setting's name carries the program's version.
        ARegistry registry;
        if (!registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE) ||
            !registry.WriteString("Syntax", syntaxFolder.c_str()) ||
            ASyntaxClass::SyntaxFolder() != syntaxFolder.c_str())
            fuzz::Fail("cannot set the syntax folder");
        pDialog = new AInstallSyntaxDlg; // lives until the process ends
        if (!pDialog->Create(AInstallSyntaxDlg::IDD, nullptr))
            fuzz::Fail("the syntax dialog was not made");
    }
};

// A value as the store reads it back: in UTF-8 (bytes that are not are Windows-1252 text), empty
// when it begins with a line feed or is "<none>".
CString asStored(const CString& value)
{
    const CString text = XmlToText(XmlText(value).get());
    return (!text.IsEmpty() && text[0] == '\n') || text == AfxLoadText(309) ? CString() : text;
}

void checkKeywordFile(const AInstallSyntaxDlg::ImportedSyntax& imported, const std::string& path)
{
    ASyntaxClass syntax;
    if (!syntax.LoadKeywords("IN.XML"))
        fuzz::Fail("the imported keyword file does not load:\n%s", fuzz::ReadBytes(path).c_str());
    const CStringArray& keywords = syntax.GetKeywords();
    bool bSame = keywords.GetSize() == imported.keywords.GetSize();
    for (INT_PTR i = 0; bSame && i < keywords.GetSize(); ++i)
        bSame = keywords[i] == asStored(imported.keywords[i]);
    if (!bSame)
        fuzz::Fail("the keyword file holds other keywords than were imported:\n%s",
                   fuzz::ReadBytes(path).c_str());
    if (syntax.GetLineComment() != asStored(imported.strLineComment) ||
        syntax.GetBlockCommentOn() != asStored(imported.strBlockCommentOn) ||
        syntax.GetBlockCommentOff() != asStored(imported.strBlockCommentOff) ||
        syntax.GetCaseSensitive() != (imported.bCaseSensitive ? "1" : "0"))
        fuzz::Fail("the keyword file holds other settings than were imported:\n%s",
                   fuzz::ReadBytes(path).c_str());
}
} // namespace

TARVIK_FUZZ_FLAGS("-detect_leaks=0", "-entropic=0")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SyntaxDialog* dialog = new SyntaxDialog;
    if (size < 1)
        return 0;
    const std::string keywordFile = dialog->syntaxFolder + "/IN.XML";
    ::unlink(keywordFile.c_str());
    if (!fuzz::WriteBytes(dialog->syntaxFolder + "/SYNTAX.XML", kEmptyIndex))
        fuzz::Fail("cannot write SYNTAX.XML");
    fuzz::StartedProgram().GetSyntaxClass()->ReloadSyntaxDefinitions();
    const std::string input = dialog->importFolder + "/in.stx";
    if (!fuzz::WriteBytes(input, data + 1, size - 1))
        fuzz::Fail("cannot write the input");

    const int nType = AInstallSyntaxDlg::kCsvType + data[0] % 4;
    const BOOL bImported = dialog->pDialog->ImportForeignSyntaxFile(nType, input.c_str());
    if (bImported && nType != AInstallSyntaxDlg::kCsvType && ::access(keywordFile.c_str(), F_OK) == 0)
        checkKeywordFile(dialog->pDialog->GetImported(), keywordFile);
    AfxClearMessageBoxRecords();
    return 0;
}
