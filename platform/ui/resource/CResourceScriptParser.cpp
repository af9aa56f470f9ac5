// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CResourceScriptParser — tokens, directives, values, and the MENU and ACCELERATORS
// statements of resource scripts.
#include "ui/resource/CResourceScriptParser_p.h"

#include "core/Utf8.h"
#include "ui/dialog/PlatformHeaderTexts_p.h"
#include "ui/WinMenu.h"

#include <cctype>
#include <cstring>

namespace
{
// A parser at this depth may not include further files, so a file that includes itself ends in an
// error rather than in endless recursion. Each nested parser gets its parent's depth plus one.
constexpr int kMaxIncludeDepth = 8;
// The outermost menu block is depth 0 and popup blocks may reach depth 31; a popup nested one
// deeper is reported and its block skipped. This bounds the recursion in MenuBlock.
constexpr int kMaxMenuDepth = 32;

// Digits and the underscore count, so 0x1F and IDM_OPEN each form a single word; ParseNumber later
// tells numbers from names. The cast is needed because std::isalnum is undefined for negative char
// values, which bytes of UTF-8 text can be.
bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The platform's headers (compiled in) and the Windows headers resource scripts include for the
// same names.
bool IsBuiltInHeader(const std::string& file)
{
    static const char* const s_windowsHeaders[] = {"afxres.h",  "windows.h",  "winres.h",
                                                   "winuser.h", "commctrl.h", "winresrc.h"};
    // The Windows headers match in any letter case, so Windows.H is found; the compiled-in headers
    // below are compared with the name exactly as written.
    std::string lower = file;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* header : s_windowsHeaders)
    {
        if (lower == header)
            return true;
    }
    for (const auto& [name, text] : tarvik::ui::PlatformHeaderTexts())
    {
        if (file == name)
            return true;
    }
    return false;
}

// Resource names given as text are stored in capitals, so MainMenu and MAINMENU end up as the same
// name.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

// The script and the reader are held by reference and must outlive the parser. The source name is
// copied and becomes the prefix of error messages.
CResourceScriptParser::CResourceScriptParser(CResourceScript& script, const std::string& sourceName,
                                             const CResourceScript::IncludeReader& reader, int nDepth)
    : m_script(script), m_sourceName(sourceName), m_reader(reader), m_nDepth(nDepth)
{
}

// Tokenize runs through the whole text, directives included, before the first statement is read. A
// #define at the bottom is therefore known to a menu at the top, and resources of included files
// are stored ahead of this file's own. Resource takes at least one token per call, so the loop
// ends. The count returned includes the resources of included files.
int CResourceScriptParser::Parse(const std::string& text)
{
    Tokenize(text);
    while (!AtEnd())
        Resource();
    return m_nRead;
}

// ---- Tokens ---------------------------------------------------------------------------------------------
bool CResourceScriptParser::ReadString(const std::string& text, size_t& i, std::string& value,
                                       std::string& error)
{
    // i is at the opening quote; on return it is past the closing one (or at the line end).
    value.clear();
    for (++i; i < text.size() && text[i] != '\n'; ++i)
    {
        char c = text[i];
        if (c == '"')
        {
            // A doubled quote stands for one quote character and does not close the string: "a""b"
            // reads as a"b.
            if (i + 1 < text.size() && text[i + 1] == '"')
            {
                value += '"';
                ++i;
                continue;
            }
            ++i;
            if (!AfxUtf8IsValid(value.c_str(), static_cast<int>(value.size())))
            {
                error = "text is not UTF-8";
                return false;
            }
            return true;
        }
        if (c != '\\')
        {
            value += c;
            continue;
        }
        char e = i + 1 < text.size() ? text[i + 1] : 0;
        const char* escapes = "\"\\tan";
        const char* replacement = "\"\\\t\t\n";
        // The two tables run in parallel: the position of e in escapes picks the character in
        // replacement, so \a gives a tab just as \t does. Zero is tested first because strchr
        // would otherwise match the terminator of escapes.
        const char* p = e != 0 ? std::strchr(escapes, e) : nullptr;
        if (p == nullptr)
        {
            error = std::string("unknown escape '\\") + (e >= ' ' ? std::string(1, e) : std::string()) + "'";
            return false;
        }
        value += replacement[p - escapes];
        ++i;
    }
    error = "unterminated string";
    return false;
}

// Tokenize has already passed blanks, comments and directives, so i is at the first character of a
// token. Each path moves i forward, which the loop in Tokenize relies on to end.
CResourceScriptParser::Token CResourceScriptParser::ReadToken(const std::string& text, size_t& i, int nLine)
{
    char c = text[i];
    Token token{Kind::Word, std::string(), nLine};
    if (c == '"')
    {
        std::string error;
        if (!ReadString(text, i, token.text, error))
        {
            // The rest of the line is dropped, since it is unclear where a broken string was meant
            // to end. The newline stays unread so that Tokenize still counts it. The reason
            // travels in the token's text until a statement meets the token and reports it.
            token = {Kind::Bad, error, nLine};
            while (i < text.size() && text[i] != '\n')
                ++i;
        }
        else
            token.kind = Kind::String;
    }
    else if (IsWordChar(c))
    {
        size_t nStart = i;
        while (i < text.size() && IsWordChar(text[i]))
            ++i;
        token.text = text.substr(nStart, i - nStart);
    }
    else if (std::strchr(",{}()+-|~", c) != nullptr)
    {
        token = {Kind::Punct, std::string(1, c), nLine};
        ++i;
    }
    else
    {
        token = {Kind::Bad, std::string("unexpected character '") + c + "'", nLine};
        ++i;
    }
    return token;
}

void CResourceScriptParser::Tokenize(const std::string& text)
{
    m_tokens.clear();
    m_nPos = 0;
    // Steps over a UTF-8 byte order mark, whose bytes would otherwise reach ReadToken as stray
    // characters.
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int nLine = 1;
    bool bLineStart = true;
    while (i < text.size())
    {
        char c = text[i];
        if (c == '\n')
        {
            ++nLine;
            bLineStart = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
        {
            ++i;
            continue;
        }
        // Only blanks may stand before the # of a directive. Anywhere else on a line, or while a
        // #define value is being read, # goes on to ReadToken and becomes a Bad token.
        if (c == '#' && bLineStart && m_bDirectives)
        {
            size_t nEnd = text.find('\n', i);
            nEnd = nEnd == std::string::npos ? text.size() : nEnd;
            Directive(text.substr(i + 1, nEnd - i - 1), nLine);
            // Stops at the newline, not after it, so that the branch above counts the line and
            // sets bLineStart again.
            i = nEnd;
            continue;
        }
        bLineStart = false;
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/')
        {
            while (i < text.size() && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*')
        {
            int nStart = nLine;
            size_t nClose = text.find("*/", i + 2);
            size_t nStop = nClose == std::string::npos ? text.size() : nClose + 2;
            for (; i < nStop; ++i)
                nLine += text[i] == '\n' ? 1 : 0;
            // The error names the line where the comment opens; nLine has by now reached the end
            // of the text.
            if (nClose == std::string::npos)
                m_tokens.push_back({Kind::Bad, "unterminated comment", nStart});
            continue;
        }
        m_tokens.push_back(ReadToken(text, i, nLine));
    }
    // The End token must be last: Next never moves past it, and Peek indexes m_tokens without a
    // check. Nothing may call Peek, Next or AtEnd before Tokenize has run.
    m_tokens.push_back({Kind::End, std::string(), nLine});
}

// Runs in the middle of Tokenize, on the text between # and the newline. It works on raw
// characters because this parser's own tokens are still being gathered.
void CResourceScriptParser::Directive(const std::string& line, int nLine)
{
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    size_t nStart = i;
    while (i < line.size() && IsWordChar(line[i]))
        ++i;
    std::string name = line.substr(nStart, i - nStart);
    std::string rest = line.substr(i);

    if (name == "include")
    {
        size_t nOpen = rest.find_first_of("\"<");
        if (nOpen != std::string::npos && rest[nOpen] == '<')
            return; // the system's own headers: their ids are built in
        size_t nClose = nOpen == std::string::npos ? nOpen : rest.find('"', nOpen + 1);
        if (nClose == std::string::npos)
        {
            Error(nLine, "#include needs a file name in quotes");
            return;
        }
        std::string file = rest.substr(nOpen + 1, nClose - nOpen - 1);
        std::string included;
        // Tested before the depth limit and the reader, so a built-in header is accepted at any
        // depth and is never asked of the reader.
        if (IsBuiltInHeader(file))
            return; // its names are known to every script
        // The nested parser has its own tokens and position but writes to the same script, so the
        // names it defines can be used by the directives that follow the #include.
        if (m_nDepth >= kMaxIncludeDepth)
            Error(nLine, "#include nested too deeply: '" + file + "'");
        else if (!m_reader || !m_reader(file, included))
            Error(nLine, "cannot read '" + file + "'");
        else
            m_nRead += CResourceScriptParser(m_script, file, m_reader, m_nDepth + 1).Parse(included);
        return;
    }
    if (name != "define")
        return; // conditionals, #undef and #pragma of C headers mean nothing here

    // "#define NAME value": a function-like macro, a bare name (include guards) or a value that is
    // not a number (strings, casts) is C's business, not ours, and is passed over.
    size_t p = 0;
    while (p < rest.size() && (rest[p] == ' ' || rest[p] == '\t'))
        ++p;
    size_t nNameStart = p;
    while (p < rest.size() && IsWordChar(rest[p]))
        ++p;
    std::string symbol = rest.substr(nNameStart, p - nNameStart);
    // Only a parenthesis directly after the name marks a macro with parameters. In "#define SIZE
    // (5)" a blank comes between, so SIZE becomes 5.
    if (symbol.empty() || (p < rest.size() && rest[p] == '('))
        return;

    // A second parser evaluates the value, as this one is still filling m_tokens. It shares the
    // script, so names defined earlier count: after "#define BASE 100", "#define NEXT BASE+1"
    // gives 101. With directives off, a # at the start of the value is not taken for another
    // directive.
    CResourceScriptParser value(m_script, m_sourceName, m_reader, m_nDepth);
    value.m_bDirectives = false;
    value.Tokenize(rest.substr(p));
    for (Token& token : value.m_tokens)
        token.nLine = nLine;
    value.m_tokens.back().nLine = -1; // the End token is on no line
    UINT nValue = 0;
    std::string error;
    // The value must be present, evaluate, and be used up: "100 // note" defines the name because
    // the comment yields no token, while "10 20" does not. Failures are dropped without an error,
    // as C headers hold many such values.
    if (!value.AtEnd() && value.Expression(nLine, nValue, error) && value.AtEnd())
        m_script.DefineSymbol(symbol, nValue);
}

// ---- Statement helpers -----------------------------------------------------------------------------------
bool CResourceScriptParser::IsWord(const Token& token, const char* word) const
{
    return token.kind == Kind::Word && token.text == word;
}

bool CResourceScriptParser::IsBegin(const Token& token) const
{
    return IsWord(token, "BEGIN") || (token.kind == Kind::Punct && token.text == "{");
}

bool CResourceScriptParser::IsEnd(const Token& token) const
{
    return IsWord(token, "END") || (token.kind == Kind::Punct && token.text == "}");
}

// Drops what is left of a failed statement. It does nothing when the next token is already on
// another line, so it can be called after a statement has read its line to the end.
void CResourceScriptParser::SkipLine(int nLine)
{
    while (OnLine(nLine))
        Next();
}

void CResourceScriptParser::SkipBlock()
{
    // At BEGIN: skips to the END that closes it (or to the end of the text).
    int nOpen = 0;
    // The test comes after the first token so that the opening BEGIN is counted: BEGIN BEGIN END
    // END takes nOpen through 1, 2, 1, 0. Started anywhere but at a BEGIN, the loop would stop
    // after one token.
    do
    {
        Token token = Next();
        nOpen += IsBegin(token) ? 1 : IsEnd(token) ? -1 : 0;
    } while (nOpen > 0 && !AtEnd());
}

// Gives entries such as "main.rc:12: unterminated string". Errors are collected and parsing goes
// on, so one pass can report several.
void CResourceScriptParser::Error(int nLine, const std::string& reason)
{
    m_script.m_errors.push_back(m_sourceName + ":" + std::to_string(nLine) + ": " + reason);
}

// Reads decimal and 0x numbers with optional L and U suffixes: "100UL" gives 100, and "0x1F" gives
// 1 * 16 + 15 = 31. On failure nValue is left untouched, so the caller can go on to try the word
// as a symbol.
bool CResourceScriptParser::ParseNumber(const std::string& word, UINT& nValue)
{
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0])))
        return false;
    std::string digits = word;
    while (!digits.empty() &&
           (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' || digits.back() == 'u'))
        digits.pop_back();
    bool bHex = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    unsigned long long n = 0;
    for (size_t i = bHex ? 2 : 0; i < digits.size(); ++i)
    {
        int nDigit = std::isdigit(static_cast<unsigned char>(digits[i])) ? digits[i] - '0'
                     : bHex && std::isxdigit(static_cast<unsigned char>(digits[i]))
                         ? std::toupper(static_cast<unsigned char>(digits[i])) - 'A' + 10
                         : -1;
        if (nDigit < 0)
            return false;
        n = n * (bHex ? 16 : 10) + nDigit;
        // Checked after each digit, so n is at most 0xFFFFFFFF before the next multiplication and
        // cannot overflow its 64 bits however long the number is. 0x100000000 is refused.
        if (n > 0xFFFFFFFFull)
            return false;
    }
    nValue = static_cast<UINT>(n);
    return digits.size() > (bHex ? 2u : 0u);
}

// Reads one operand. Once it has taken a token it does not put it back on failure; callers report
// the error and skip the rest of the line.
bool CResourceScriptParser::Term(int nLine, UINT& nValue, std::string& error)
{
    if (!OnLine(nLine))
    {
        error = "a value is missing";
        return false;
    }
    Token token = Next();
    if (token.kind == Kind::Punct && (token.text == "-" || token.text == "~"))
    {
        if (!Term(nLine, nValue, error))
            return false;
        // Arithmetic is unsigned and wraps, so -1 becomes 0xFFFFFFFF. The sign applies to one
        // operand only: -1+3 is (-1)+3 = 2.
        nValue = token.text == "-" ? 0u - nValue : ~nValue;
        return true;
    }
    if (token.kind == Kind::Punct && token.text == "(")
    {
        if (!Expression(nLine, nValue, error))
            return false;
        if (OnLine(nLine) && Peek().kind == Kind::Punct && Peek().text == ")")
        {
            Next();
            return true;
        }
        error = "')' is missing";
        return false;
    }
    if (token.kind == Kind::Word)
    {
        // A word is tried as a number first and looked up as a symbol only if that fails.
        if (ParseNumber(token.text, nValue) || m_script.LookupSymbol(token.text, nValue))
            return true;
        error = std::isdigit(static_cast<unsigned char>(token.text[0])) ? "bad number '" + token.text + "'"
                                                                        : "unknown name '" + token.text + "'";
        return false;
    }
    error = token.kind == Kind::Bad ? token.text : "expected a value instead of '" + token.text + "'";
    return false;
}

// The operators have equal rank and are applied from left to right: 1|1+1 is (1|1)+1 = 2. Reading
// stops without an error at the first token that is no operator, such as the comma before the next
// argument, and the caller must deal with that token.
bool CResourceScriptParser::Expression(int nLine, UINT& nValue, std::string& error)
{
    if (!Term(nLine, nValue, error))
        return false;
    while (OnLine(nLine) && Peek().kind == Kind::Punct &&
           (Peek().text == "+" || Peek().text == "-" || Peek().text == "|"))
    {
        char op = Next().text[0];
        UINT nRight = 0;
        if (!Term(nLine, nRight, error))
            return false;
        nValue = op == '+' ? nValue + nRight : op == '-' ? nValue - nRight : nValue | nRight;
    }
    return true;
}

// ---- Resources -------------------------------------------------------------------------------------------
void CResourceScriptParser::Resource()
{
    // Reads one top-level statement: a name or id, then the type on the same line, then the block.
    // Whatever goes wrong, at least this token is used up, and the error paths try to skip the
    // broken statement so that the next call starts at a new one.
    Token first = Next();
    int nLine = first.nLine;
    if (first.kind == Kind::Bad)
    {
        Error(nLine, first.text);
        SkipLine(nLine);
        return;
    }
    if (IsWord(first, "LANGUAGE"))
    {
        SkipLine(nLine);
        return;
    }
    if (IsBegin(first) || IsEnd(first) || (first.kind != Kind::Word && first.kind != Kind::String))
    {
        Error(nLine, IsEnd(first) ? "END without a block"
                                  : "expected a resource name instead of '" + first.text + "'");
        if (IsBegin(first))
        {
            // SkipBlock must start at the BEGIN, which Next has already taken. Stepping back is
            // possible because BEGIN is not the End token, so Next did advance.
            --m_nPos;
            SkipBlock();
        }
        else
            SkipLine(nLine);
        return;
    }
    std::string type = OnLine(nLine) ? Peek().text : std::string();
    if (type == "DIALOG" || type == "DIALOGEX")
    {
        Next();
        CResourceScript::Dialog dialog;
        // A number or a defined symbol gives an id and leaves the name empty; a quoted string or
        // an unknown word gives a name in capitals. With "#define IDD_FIND 100", IDD_FIND yields
        // id 100, and without it the name IDD_FIND.
        if (first.kind == Kind::String ||
            (!ParseNumber(first.text, dialog.nID) && !m_script.LookupSymbol(first.text, dialog.nID)))
            dialog.strName = Upper(first.text);
        dialog.bExtended = type == "DIALOGEX";
        // A dialog is stored and counted only if DialogResource returns true.
        if (DialogResource(dialog, nLine))
        {
            m_script.m_dialogs.push_back(std::move(dialog));
            ++m_nRead;
        }
        return;
    }
    if (type != "MENU" && type != "ACCELERATORS" && type != "TOOLBAR")
    {
        Error(nLine, type.empty() ? "'" + first.text + "' is not followed by a resource type"
                                  : "unknown resource type '" + type + "'");
        // The block of an unknown type usually starts on the next line. It is skipped as a whole,
        // or its statements would each be reported as bad resources.
        SkipLine(nLine);
        if (IsBegin(Peek()))
            SkipBlock();
        return;
    }
    Next();
    CResourceScript::ToolBar toolBar;
    // The button size comes before the remaining options, so it is read first. ToolBarSize reports
    // its own errors and skips the block.
    if (type == "TOOLBAR" && !ToolBarSize(nLine, toolBar))
        return;
    if (!MemoryOptions(nLine))
        return;
    if (!IsBegin(Peek()))
    {
        Error(nLine, "BEGIN is missing after " + type);
        return;
    }
    int nOpenLine = Next().nLine;

    UINT nID = 0;
    std::string name;
    if (first.kind == Kind::String ||
        (!ParseNumber(first.text, nID) && !m_script.LookupSymbol(first.text, nID)))
        name = Upper(first.text);
    if (type == "MENU")
    {
        CResourceScript::Menu menu;
        menu.nID = nID;
        menu.strName = name;
        // The block functions return nothing: a bad statement is reported and left out, while the
        // resource is still stored and counted with the entries that were good.
        MenuBlock(menu.items, nOpenLine, 0);
        m_script.m_menus.push_back(std::move(menu));
    }
    else if (type == "TOOLBAR")
    {
        toolBar.nID = nID;
        toolBar.strName = name;
        ToolBarBlock(toolBar.items, nOpenLine);
        m_script.m_toolBars.push_back(std::move(toolBar));
    }
    else
    {
        CResourceScript::Accelerators table;
        table.nID = nID;
        table.strName = name;
        AcceleratorBlock(table.entries, nOpenLine);
        m_script.m_accelerators.push_back(std::move(table));
    }
    ++m_nRead;
}

bool CResourceScriptParser::MemoryOptions(int nLine)
{
    // Memory options of 16-bit Windows mean nothing now.
    static const char* const s_memoryOptions[] = {"DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE",
                                                  "FIXED",       "PURE",    "IMPURE"};
    // Stops at a BEGIN on the same line, so "MENU DISCARDABLE {" works. On success the line is
    // used up or the next token is the BEGIN the caller checks for.
    while (OnLine(nLine) && !IsBegin(Peek()))
    {
        Token option = Next();
        bool bKnown = false;
        for (const char* known : s_memoryOptions)
            bKnown = bKnown || IsWord(option, known);
        if (!bKnown)
        {
            Error(nLine, "unknown option '" + option.text + "'");
            SkipLine(nLine);
            if (IsBegin(Peek()))
                SkipBlock();
            return false;
        }
    }
    return true;
}

// A true result leaves the statement's first token unread. The caller must take at least one token
// before calling again, or its loop would not end.
bool CResourceScriptParser::NextStatementInBlock(const char* pszBlock, int nOpenLine)
{
    for (;;)
    {
        if (AtEnd())
        {
            Error(nOpenLine, "END is missing for the block opened here");
            return false;
        }
        if (IsEnd(Peek()))
        {
            Next();
            return false;
        }
        if (!IsBegin(Peek()))
            return true;
        Error(Peek().nLine, std::string("unexpected block in ") + pszBlock);
        SkipBlock();
    }
}

// ---- Menus -----------------------------------------------------------------------------------------------
void CResourceScriptParser::MenuBlock(std::vector<CResourceScript::MenuItem>& items, int nOpenLine,
                                      int nDepth)
{
    // Popups hold blocks of their own, so this loop cannot use NextStatementInBlock, which rejects
    // them. Each pass either returns or takes at least one token.
    for (;;)
    {
        if (AtEnd())
        {
            Error(nOpenLine, "END is missing for the block opened here");
            return;
        }
        const Token& token = Peek();
        int nLine = token.nLine;
        if (IsEnd(token))
        {
            Next();
            return;
        }
        CResourceScript::MenuItem item;
        item.nLine = nLine;
        if (IsWord(token, "MENUITEM"))
        {
            if (MenuItemStatement(item))
                items.push_back(std::move(item));
        }
        else if (IsWord(token, "POPUP"))
        {
            if (!PopupStatement(item))
            {
                // PopupStatement has already reported the error. If it stopped in front of the
                // popup's block, the block is skipped too, so that its items do not land in the
                // parent menu.
                if (IsBegin(Peek()))
                    SkipBlock();
                continue;
            }
            int nPopupLine = Next().nLine;
            if (nDepth + 1 >= kMaxMenuDepth)
            {
                Error(nLine, "popups nested too deeply");
                // Goes back to the BEGIN just taken, where SkipBlock has to start. The popup is
                // left out together with its items.
                --m_nPos;
                SkipBlock();
                continue;
            }
            // The children are read into item before it is moved into the list, so a popup is
            // added only once its block has been read.
            MenuBlock(item.children, nPopupLine, nDepth + 1);
            items.push_back(std::move(item));
        }
        else if (IsBegin(token))
        {
            Error(nLine, "a block must follow POPUP");
            SkipBlock();
        }
        else
        {
            Error(nLine, token.kind == Kind::Bad ? token.text : "unexpected '" + token.text + "'");
            SkipLine(nLine);
        }
    }
}

// Reads either SEPARATOR alone on its line, or a text, a comma, an id and options, as in MENUITEM
// "Open", 100, GRAYED. The first branches only set error and share the report at the end.
bool CResourceScriptParser::MenuItemStatement(CResourceScript::MenuItem& item)
{
    int nLine = Next().nLine;
    std::string error;
    if (OnLine(nLine) && IsWord(Peek(), "SEPARATOR"))
    {
        Next();
        item.nFlags = MF_SEPARATOR;
        if (!OnLine(nLine))
            return true;
        error = "unexpected '" + Peek().text + "' after SEPARATOR";
    }
    else if (!OnLine(nLine) || Peek().kind != Kind::String)
        error = OnLine(nLine) && Peek().kind == Kind::Bad ? Peek().text : "the item text is missing";
    else
    {
        item.strText = Next().text;
        if (!OnLine(nLine) || Peek().kind != Kind::Punct || Peek().text != ",")
            error = "',' is missing after the item text";
        else
        {
            Next();
            if (Expression(nLine, item.nID, error))
            {
                item.nFlags = MF_STRING;
                // MenuOptions reports and skips for itself, so its result is returned directly;
                // falling through would report the line a second time.
                return MenuOptions(nLine, item.nFlags);
            }
        }
    }
    Error(nLine, error);
    SkipLine(nLine);
    return false;
}

// On success the next token is the BEGIN of the popup's block, left for MenuBlock to take. The
// BEGIN may be on the same line or a later one.
bool CResourceScriptParser::PopupStatement(CResourceScript::MenuItem& item)
{
    int nLine = Next().nLine;
    if (!OnLine(nLine) || Peek().kind != Kind::String)
    {
        Error(nLine, OnLine(nLine) && Peek().kind == Kind::Bad ? Peek().text : "the popup text is missing");
        SkipLine(nLine);
        return false;
    }
    item.strText = Next().text;
    item.nFlags = MF_POPUP;
    if (!MenuOptions(nLine, item.nFlags))
        return false;
    if (!IsBegin(Peek()))
    {
        Error(nLine, "BEGIN is missing after POPUP");
        return false;
    }
    return true;
}

bool CResourceScriptParser::MenuOptions(int nLine, UINT& nFlags)
{
    static const struct
    {
        const char* pszName;
        UINT nFlag;
    } s_options[] = {{"CHECKED", MF_CHECKED},           {"GRAYED", MF_GRAYED},
                     {"INACTIVE", MF_DISABLED},         {"MENUBREAK", MF_MENUBREAK},
                     {"MENUBARBREAK", MF_MENUBARBREAK}, {"HELP", MF_HELP},
                     {"DEFAULT", MF_DEFAULT},           {"RADIO", MFT_RADIOCHECK}};
    // Commas are passed over wherever they stand, so "CHECKED, GRAYED" and "CHECKED GRAYED" both
    // set the two flags. Flags are added to those the caller has set, and a BEGIN on the same line
    // ends the list.
    while (OnLine(nLine) && !IsBegin(Peek()))
    {
        Token token = Next();
        if (token.kind == Kind::Punct && token.text == ",")
            continue;
        bool bKnown = false;
        for (const auto& option : s_options)
        {
            if (IsWord(token, option.pszName))
            {
                nFlags |= option.nFlag;
                bKnown = true;
            }
        }
        if (!bKnown)
        {
            Error(nLine, token.kind == Kind::Bad ? token.text : "unknown option '" + token.text + "'");
            SkipLine(nLine);
            return false;
        }
    }
    return true;
}

// ---- Accelerators ----------------------------------------------------------------------------------------
void CResourceScriptParser::AcceleratorBlock(std::vector<ACCEL>& entries, int nOpenLine)
{
    // A bad entry has been reported and its line skipped by AcceleratorEntry, so the loop goes on
    // with the next one.
    while (NextStatementInBlock("ACCELERATORS", nOpenLine))
    {
        ACCEL entry{};
        if (AcceleratorEntry(entry))
            entries.push_back(entry);
    }
}

// ---- Toolbars ---------------------------------------------------------------------------------------------
bool CResourceScriptParser::ToolBarSize(int nLine, CResourceScript::ToolBar& toolBar)
{
    // Memory options may stand before the two sizes.
    static const char* const s_memoryOptions[] = {"DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE",
                                                  "FIXED",       "PURE",    "IMPURE"};
    for (;;)
    {
        bool bOption = false;
        for (const char* known : s_memoryOptions)
            bOption = bOption || (OnLine(nLine) && IsWord(Peek(), known));
        if (!bOption)
            break;
        Next();
    }
    std::string error;
    UINT cx = 0;
    UINT cy = 0;
    // A BEGIN here means the sizes were left out. It is tested first so that the block is not read
    // as a value and can be skipped whole below.
    bool bOk = OnLine(nLine) && !IsBegin(Peek()) && Expression(nLine, cx, error);
    if (bOk)
    {
        bOk = OnLine(nLine) && Peek().kind == Kind::Punct && Peek().text == ",";
        if (bOk)
        {
            Next();
            bOk = OnLine(nLine) && Expression(nLine, cy, error);
        }
    }
    // Both sizes must lie between 1 and 256. A negative size fails too, as -1 is 0xFFFFFFFF in
    // UINT. If the expressions raised no error of their own, the general message is used.
    if (!bOk || cx == 0 || cy == 0 || cx > 256 || cy > 256)
    {
        Error(nLine, error.empty() ? "TOOLBAR needs a button width and height" : error);
        SkipLine(nLine);
        if (IsBegin(Peek()))
            SkipBlock();
        return false;
    }
    toolBar.cx = static_cast<int>(cx);
    toolBar.cy = static_cast<int>(cy);
    return true;
}

void CResourceScriptParser::ToolBarBlock(std::vector<UINT>& items, int nOpenLine)
{
    // Anything left on the line after an id is read as the next statement, so a stray word there
    // gives the "expected BUTTON or SEPARATOR" error.
    while (NextStatementInBlock("TOOLBAR", nOpenLine))
    {
        Token item = Next();
        if (IsWord(item, "SEPARATOR"))
        {
            items.push_back(0); // ID_SEPARATOR
            continue;
        }
        std::string error;
        UINT nID = 0;
        if (!IsWord(item, "BUTTON"))
            error = "expected BUTTON or SEPARATOR instead of '" + item.text + "'";
        else if (!OnLine(item.nLine))
            error = "BUTTON needs a command id";
        else if (Expression(item.nLine, nID, error))
        {
            items.push_back(nID);
            continue;
        }
        Error(item.nLine, error);
        SkipLine(item.nLine);
    }
}

// The key token has only been peeked at. A string is taken here and handed back as text, because
// its meaning depends on options that come later on the line; a number or name is evaluated at
// once.
bool CResourceScriptParser::AcceleratorKey(const Token& first, bool& bString, std::string& text, UINT& nKey)
{
    bString = first.kind == Kind::String;
    if (bString)
    {
        text = first.text;
        Next();
        return true;
    }
    std::string error;
    if (Expression(first.nLine, nKey, error))
        return true;
    Error(first.nLine, error);
    SkipLine(first.nLine);
    return false;
}

bool CResourceScriptParser::AcceleratorEntry(ACCEL& entry)
{
    Token first = Peek();
    int nLine = first.nLine;
    bool bString = false;
    std::string keyText;
    UINT nKey = 0;
    if (!AcceleratorKey(first, bString, keyText, nKey))
        return false;

    std::string error;
    UINT nCmd = 0;
    BYTE fVirt = 0;
    bool bAscii = false;
    if (!OnLine(nLine) || Peek().kind != Kind::Punct || Peek().text != ",")
        error = "',' is missing after the key";
    else
    {
        Next();
        Expression(nLine, nCmd, error);
    }
    // An error from the command id keeps this loop from running, and the first bad option ends it,
    // so one entry gives one error.
    while (error.empty() && OnLine(nLine))
    {
        Token token = Next();
        if (token.kind == Kind::Punct && token.text == ",")
            continue;
        BYTE fBit = IsWord(token, "VIRTKEY")    ? FVIRTKEY
                    : IsWord(token, "SHIFT")    ? FSHIFT
                    : IsWord(token, "CONTROL")  ? FCONTROL
                    : IsWord(token, "ALT")      ? FALT
                    : IsWord(token, "NOINVERT") ? FNOINVERT
                                                : 0;
        // ASCII sets no bit in fVirt, as it is the default without VIRTKEY. It is remembered only
        // to refuse it together with VIRTKEY.
        bAscii = bAscii || IsWord(token, "ASCII");
        if (fBit == 0 && !IsWord(token, "ASCII"))
            error = token.kind == Kind::Bad ? token.text : "unknown option '" + token.text + "'";
        fVirt |= fBit;
    }

    bool bVirt = (fVirt & FVIRTKEY) != 0;
    if (error.empty() && bVirt && bAscii)
        error = "VIRTKEY and ASCII together";
    else if (error.empty() && !bVirt && (fVirt & (FSHIFT | FCONTROL)))
        error = "SHIFT and CONTROL need VIRTKEY";
    else if (error.empty() && bString)
    {
        int nBytes = 0;
        // nBytes is the length of the first character, so comparing it with the length of the text
        // tells whether the string is exactly one character.
        DWORD nChar = AfxUtf8Decode(keyText.c_str(), static_cast<int>(keyText.size()), 0, &nBytes);
        if (keyText.size() == 2 && keyText[0] == '^' && std::isalpha(static_cast<unsigned char>(keyText[1])))
        {
            if (bVirt)
                error = "\"^" + keyText.substr(1) + "\" is for character entries only";
            // Turns a letter into its control character: "^C" and "^c" both give 0x43 & 0x1F = 3.
            nKey = std::toupper(static_cast<unsigned char>(keyText[1])) & 0x1F;
        }
        else if (!keyText.empty() && nBytes == static_cast<int>(keyText.size()) && nChar <= 0xFFFF)
        {
            if (bVirt && nChar > 0x7F)
                error = "a VIRTKEY string must be an ASCII character";
            // Virtual key codes of letters equal their capitals, so "a" gives 65 with VIRTKEY, but
            // stays 97 as a character entry.
            nKey = bVirt ? static_cast<UINT>(std::toupper(static_cast<int>(nChar))) : nChar;
        }
        else
            error = "the key must be one character or ^ and a letter";
    }
    // Numeric keys, which skipped the string branch, are checked here as well. Key and command
    // must fit the 16-bit fields of ACCEL, or the casts below would cut them short; 0 is not a
    // valid key.
    if (error.empty() && (nKey == 0 || nKey > 0xFFFF))
        error = "key " + std::to_string(nKey) + " is out of range";
    if (error.empty() && nCmd > 0xFFFF)
        error = "command id " + std::to_string(nCmd) + " is out of range";
    if (!error.empty())
    {
        Error(nLine, error);
        SkipLine(nLine);
        return false;
    }
    // The entry is written only after all checks, so a failed call leaves it as the caller set it
    // up.
    entry.fVirt = fVirt;
    entry.key = static_cast<WORD>(nKey);
    entry.cmd = static_cast<WORD>(nCmd);
    return true;
}
