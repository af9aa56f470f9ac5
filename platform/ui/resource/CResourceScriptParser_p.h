// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: CResourceScriptParser, which reads the text of one resource script (the
// layout is described in CResourceScript.h) into a CResourceScript. The DIALOG and DIALOGEX
// statements are read in CResourceScriptDialog.cpp. No Qt.
#pragma once

#include "ui/CResourceScript.h"

#include <string>
#include <vector>

class CResourceScriptParser
{
public:
    CResourceScriptParser(CResourceScript& script, const std::string& sourceName,
                          const CResourceScript::IncludeReader& reader, int nDepth);

    // Reads the text; returns the number of resources read.
    int Parse(const std::string& text);
    // Reads only the directives of a C header (its #defines), none of its code.
    void ReadDefinitions(const std::string& text) { Tokenize(text); }

private:
    enum class Kind
    {
        Word,   // a name, keyword or number
        String, // a quoted string, unescaped
        Punct,  // one of , { } ( ) + - | ~
        Bad,    // a lexical error; text holds the reason
        End
    };
    struct Token
    {
        Kind kind = Kind::End;
        std::string text;
        int nLine = 0;
    };

    // ---- Lexing ----
    void Tokenize(const std::string& text);
    static Token ReadToken(const std::string& text, size_t& i, int nLine);
    void Directive(const std::string& line, int nLine);
    static bool ReadString(const std::string& text, size_t& i, std::string& value, std::string& error);

    // ---- Statements ----
    const Token& Peek() const { return m_tokens[m_nPos]; }
    Token Next() { return m_tokens[m_nPos < m_tokens.size() - 1 ? m_nPos++ : m_nPos]; }
    bool AtEnd() const { return Peek().kind == Kind::End; }
    bool IsWord(const Token& token, const char* word) const;
    bool IsBegin(const Token& token) const;
    bool IsEnd(const Token& token) const;
    bool OnLine(int nLine) const { return !AtEnd() && Peek().nLine == nLine; }
    void SkipLine(int nLine);
    void SkipBlock();
    void Error(int nLine, const std::string& reason);
    // Steps to the next statement of a block that holds no blocks (pszBlock names it in errors):
    // false at the block's END (read) or when the script ends first (reported); a block found
    // inside is reported and skipped.
    bool NextStatementInBlock(const char* pszBlock, int nOpenLine);

    // Evaluates a value on line nLine: numbers, names, parentheses, unary -, ~ and binary +, -, |.
    bool Expression(int nLine, UINT& nValue, std::string& error);
    bool Term(int nLine, UINT& nValue, std::string& error);
    static bool ParseNumber(const std::string& word, UINT& nValue);

    void Resource();
    bool MemoryOptions(int nLine);
    void MenuBlock(std::vector<CResourceScript::MenuItem>& items, int nOpenLine, int nDepth);
    bool MenuItemStatement(CResourceScript::MenuItem& item);
    bool PopupStatement(CResourceScript::MenuItem& item);
    bool MenuOptions(int nLine, UINT& nFlags);
    void AcceleratorBlock(std::vector<ACCEL>& entries, int nOpenLine);
    bool ToolBarSize(int nLine, CResourceScript::ToolBar& toolBar);
    void ToolBarBlock(std::vector<UINT>& items, int nOpenLine);
    bool AcceleratorEntry(ACCEL& entry);
    bool AcceleratorKey(const Token& first, bool& bString, std::string& text, UINT& nKey);

    // ---- Dialogs (CResourceScriptDialog.cpp) ----
    // After "name DIALOG[EX]": reads the rectangle, the optional statements and the control block.
    bool DialogResource(CResourceScript::Dialog& dialog, int nLine);
    bool DialogStatement(CResourceScript::Dialog& dialog, bool& bStyleGiven);
    void DialogBlock(CResourceScript::Dialog& dialog, int nOpenLine);
    bool ControlStatement(CResourceScript::DialogControl& control);
    // A style value: names and numbers joined by | or +, "NOT x" clearing bits; starts from dwStyle.
    // pdwSet, when given, gathers the bits the expression itself sets.
    bool StyleExpression(int nLine, DWORD& dwStyle, std::string& error, DWORD* pdwSet = nullptr);
    // "," then a value / a style, on line nLine.
    bool Comma(int nLine, std::string& error);
    bool CommaValue(int nLine, int& nValue, std::string& error);
    // x, y, cx, cy (the leading comma is read by the caller).
    bool Rectangle(int nLine, int& x, int& y, int& cx, int& cy, std::string& error);

    CResourceScript& m_script;
    std::string m_sourceName;
    const CResourceScript::IncludeReader& m_reader;
    int m_nDepth;
    std::vector<Token> m_tokens;
    size_t m_nPos = 0;
    int m_nRead = 0;
    bool m_bDirectives = true; // false while reading the value of a #define
};
