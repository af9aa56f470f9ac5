// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CResourceScriptParser — the DIALOG and DIALOGEX statements of resource scripts
// (layout in CResourceScript.h): the dialog's rectangle and optional statements, and its controls
// in the general CONTROL form and the short forms with their default styles.
#include "ui/resource/CResourceScriptParser_p.h"

#include "core/WinStyles.h"
#include "ui/WinControls.h"
#include "ui/WinDialog.h"

#include <cctype>
#include <cstring>

namespace
{
// Control kinds of the short forms.
struct ShortForm
{
    const char* pszKeyword;
    const char* pszClass;
    DWORD dwStyle;    // added to WS_CHILD | WS_VISIBLE
    bool bText;       // "text", comes first
    DWORD dwTypeMask; // the kind bits a written style replaces rather than joins
};

// Entries that leave out the last value get a dwTypeMask of 0, so a written style only adds bits
// to theirs. COMBOBOX needs the mask because its kinds are numbers, not flags: CBS_SIMPLE is 1 and
// CBS_DROPDOWN is 2, and joined they give 3, which is CBS_DROPDOWNLIST.
const ShortForm s_shortForms[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
    {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON, true},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON, true},
    {"GROUPBOX", "Button", BS_GROUPBOX, true},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false, CBS_DROPDOWNLIST},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
    {"SCROLLBAR", "ScrollBar", SBS_HORZ, false},
    {"ICON", "Static", SS_ICON, true},
};

// Unquoted class words of CONTROL and the window classes they name.
const char* ClassOfWord(const std::string& word)
{
    // The table has static storage, so the pointer returned stays valid after the word that was
    // looked up is gone.
    static const char* const s_classes[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
    for (const char* name : s_classes)
    {
        // The lengths are compared first because std::equal reads word.size() characters from name
        // and would run past the end of a shorter one.
        if (word.size() == std::strlen(name) &&
            std::equal(word.begin(), word.end(), name,
                       [](char a, char b) {
                           // toupper is undefined for negative values, which a plain char can
                           // hold; hence the casts.
                           return std::toupper(static_cast<unsigned char>(a)) ==
                                  std::toupper(static_cast<unsigned char>(b));
                       }))
            return name;
    }
    return nullptr;
}

// The style of a dialog without a STYLE statement. A written STYLE replaces it as a whole.
constexpr DWORD kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
} // namespace

// Takes the comma only when it stands on line nLine. On failure the token stays unread and error
// is set, so the caller can still report it and skip the rest of the line.
bool CResourceScriptParser::Comma(int nLine, std::string& error)
{
    if (OnLine(nLine) && Peek().kind == Kind::Punct && Peek().text == ",")
    {
        Next();
        return true;
    }
    error = OnLine(nLine) ? "',' expected instead of '" + Peek().text + "'" : "',' is missing";
    return false;
}

// nValue changes only on success, so a default set by the caller survives a missing or bad number.
bool CResourceScriptParser::CommaValue(int nLine, int& nValue, std::string& error)
{
    UINT n = 0;
    if (!Comma(nLine, error) || !Expression(nLine, n, error))
        return false;
    nValue = static_cast<int>(n);
    return true;
}

// Reads x, y, cx and cy in that order, with no comma before x. On failure the values already read
// stay in the caller's variables.
bool CResourceScriptParser::Rectangle(int nLine, int& x, int& y, int& cx, int& cy, std::string& error)
{
    UINT n = 0;
    if (!Expression(nLine, n, error))
        return false;
    x = static_cast<int>(n);
    return CommaValue(nLine, y, error) && CommaValue(nLine, cx, error) && CommaValue(nLine, cy, error);
}

// Works from left to right on the value dwStyle already has, so a caller's default bits stay
// unless a NOT term removes them: starting from WS_CHILD | WS_VISIBLE, the text "NOT WS_VISIBLE |
// WS_BORDER" leaves WS_CHILD | WS_BORDER. On failure dwStyle keeps the terms applied so far.
bool CResourceScriptParser::StyleExpression(int nLine, DWORD& dwStyle, std::string& error, DWORD* pdwSet)
{
    for (;;)
    {
        bool bNot = OnLine(nLine) && IsWord(Peek(), "NOT");
        if (bNot)
            Next();
        UINT nValue = 0;
        if (!Term(nLine, nValue, error))
            return false;
        // NOT covers just the one term after it; the next pass looks for a new NOT.
        dwStyle = bNot ? (dwStyle & ~nValue) : (dwStyle | nValue);
        // Collects the bits that were written out, apart from the defaults in dwStyle, so that the
        // caller can tell a written kind from a default one.
        if (pdwSet && !bNot)
            *pdwSet |= nValue;
        // '+' joins terms as '|' does and adds nothing up. Any other token, such as a comma, ends
        // the expression and is left for the caller.
        if (!OnLine(nLine) || Peek().kind != Kind::Punct || (Peek().text != "|" && Peek().text != "+"))
            return true;
        Next();
    }
}

// ---- The dialog statement -----------------------------------------------------------------------------
bool CResourceScriptParser::DialogResource(CResourceScript::Dialog& dialog, int nLine)
{
    static const char* const s_memoryOptions[] = {"DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE",
                                                  "FIXED",       "PURE",    "IMPURE"};
    // Starts as true only to enter the loop. Each pass clears it and sets it again if the next
    // word is a memory option, so any number of them is skipped in any order.
    bool bOption = true;
    while (bOption && OnLine(nLine))
    {
        bOption = false;
        for (const char* option : s_memoryOptions)
            bOption = bOption || IsWord(Peek(), option);
        if (bOption)
            Next();
    }
    std::string error;
    if (!Rectangle(nLine, dialog.x, dialog.y, dialog.cx, dialog.cy, error))
    {
        Error(nLine, error);
        SkipLine(nLine);
        // Without a rectangle the dialog is dropped, but its header lines and its block still have
        // to be passed over; otherwise the caller would meet the controls as if they were resource
        // statements.
        while (!AtEnd() && !IsBegin(Peek()) && Peek().kind == Kind::Word && !IsEnd(Peek()))
            SkipLine(Peek().nLine);
        if (IsBegin(Peek()))
            SkipBlock();
        return false;
    }
    // The optional help id after the rectangle is checked for syntax and then dropped. An error in
    // it is reported but does not cost the dialog.
    int nHelp = 0;
    if (OnLine(nLine) && Peek().kind == Kind::Punct && Peek().text == "," && !CommaValue(nLine, nHelp, error))
        Error(nLine, error);
    SkipLine(nLine);

    // Set before the header statements are read, because STYLE overwrites it.
    dialog.dwStyle = kDefaultDialogStyle;
    bool bStyleGiven = false;
    while (!AtEnd() && !IsBegin(Peek()))
    {
        // A bad header statement is already reported and skipped when this returns false, so
        // reading goes on with the next one, except at the end of the input or at an END.
        if (!DialogStatement(dialog, bStyleGiven))
        {
            if (AtEnd() || IsEnd(Peek()))
                break;
        }
    }
    if (!IsBegin(Peek()))
    {
        Error(nLine, "BEGIN is missing after DIALOG");
        return false;
    }
    // These two adjustments wait until the whole header is read, since CAPTION, FONT and STYLE may
    // come in any order. The caption bit is added only to the default style; a written STYLE is
    // taken at its word.
    if (!dialog.strCaption.IsEmpty() && !bStyleGiven)
        dialog.dwStyle |= WS_CAPTION;
    // Unlike WS_CAPTION, this bit is added even to a written STYLE: it tells that the dialog has
    // font data.
    if (dialog.nPointSize != 0)
        dialog.dwStyle |= DS_SETFONT;
    // Next takes the BEGIN, and its line is handed on as the line where the block opened. Errors
    // in single controls do not change the result.
    DialogBlock(dialog, Next().nLine);
    return true;
}

// Reads one header statement, which must fit on the line of its keyword. At most one error is
// reported for it, and the rest of the line is then skipped.
bool CResourceScriptParser::DialogStatement(CResourceScript::Dialog& dialog, bool& bStyleGiven)
{
    Token keyword = Next();
    const int nLine = keyword.nLine;
    std::string error;
    if (IsWord(keyword, "STYLE"))
    {
        // Collected from 0 in a local, so that the written style replaces the default and a faulty
        // STYLE leaves dialog.dwStyle as it was. EXSTYLE below joins its bits straight into the
        // dialog.
        DWORD dwStyle = 0;
        if (StyleExpression(nLine, dwStyle, error))
        {
            dialog.dwStyle = dwStyle;
            bStyleGiven = true;
        }
    }
    else if (IsWord(keyword, "EXSTYLE"))
        StyleExpression(nLine, dialog.dwExStyle, error);
    else if (IsWord(keyword, "CAPTION") || IsWord(keyword, "CLASS"))
    {
        if (OnLine(nLine) && Peek().kind == Kind::String)
            (IsWord(keyword, "CAPTION") ? dialog.strCaption : dialog.strClass) = Next().text.c_str();
        else
            error = keyword.text + " needs a string";
    }
    else if (IsWord(keyword, "MENU"))
    {
        if (OnLine(nLine) && (Peek().kind == Kind::Word || Peek().kind == Kind::String))
        {
            Token menu = Next();
            // A quoted menu is a name even if it consists of digits. An unquoted word is tried as
            // a number, then as a symbol, and is kept as a name only when both fail.
            if (menu.kind == Kind::String || (!ParseNumber(menu.text, dialog.nMenuID) &&
                                              !m_script.LookupSymbol(menu.text, dialog.nMenuID)))
                dialog.strMenu = menu.text.c_str();
        }
        else
            error = "MENU needs a menu name";
    }
    else if (IsWord(keyword, "FONT"))
    {
        UINT nSize = 0;
        if (Expression(nLine, nSize, error) && Comma(nLine, error))
        {
            if (!OnLine(nLine) || Peek().kind != Kind::String)
                error = "FONT needs a face name";
            else
            {
                dialog.nPointSize = static_cast<int>(nSize);
                dialog.strFaceName = Next().text.c_str();
                int nItalic = 0, nCharSet = 1;
                // Weight, italic and character set are optional from the right: the chain stops
                // quietly at the end of the line. nCharSet is stored only if it was written; after
                // FONT 8, "Arial", 400 just the weight has been taken.
                if (OnLine(nLine) && CommaValue(nLine, dialog.nWeight, error) && OnLine(nLine) &&
                    CommaValue(nLine, nItalic, error) && OnLine(nLine) && CommaValue(nLine, nCharSet, error))
                    dialog.nCharSet = static_cast<BYTE>(nCharSet);
                dialog.bItalic = nItalic != 0;
            }
        }
    }
    else if (IsWord(keyword, "LANGUAGE") || IsWord(keyword, "CHARACTERISTICS") || IsWord(keyword, "VERSION"))
        SkipLine(nLine);
    else
        error = keyword.kind == Kind::Bad ? keyword.text : "unknown dialog statement '" + keyword.text + "'";
    // Catches tokens left after a complete statement, for all the branches above at once.
    if (error.empty() && OnLine(nLine))
        error = "unexpected '" + Peek().text + "'";
    if (!error.empty())
    {
        Error(nLine, error);
        SkipLine(nLine);
        return false;
    }
    return true;
}

// ---- Controls ----------------------------------------------------------------------------------------
void CResourceScriptParser::DialogBlock(CResourceScript::Dialog& dialog, int nOpenLine)
{
    // A control with an error is left out of the dialog while the ones after it are still read, so
    // one run can report several mistakes.
    while (NextStatementInBlock("DIALOG", nOpenLine))
    {
        CResourceScript::DialogControl control;
        control.nLine = Peek().nLine;
        if (ControlStatement(control))
            dialog.controls.push_back(std::move(control));
    }
}

// Each step runs only while error is empty, so the first failure is the one reported. The orders
// differ: CONTROL has text, id, class, style, rectangle; the short forms have text if any, id,
// rectangle, style.
bool CResourceScriptParser::ControlStatement(CResourceScript::DialogControl& control)
{
    Token keyword = Next();
    const int nLine = keyword.nLine;
    std::string error;
    const ShortForm* pForm = nullptr;
    for (const ShortForm& form : s_shortForms)
        pForm = IsWord(keyword, form.pszKeyword) ? &form : pForm;
    const bool bControl = IsWord(keyword, "CONTROL");
    // The defaults go in before a style is parsed, which lets a written NOT WS_VISIBLE or NOT
    // WS_TABSTOP take them away.
    control.dwStyle = WS_CHILD | WS_VISIBLE | (pForm ? pForm->dwStyle : 0);
    if (!pForm && !bControl)
        error = keyword.kind == Kind::Bad ? keyword.text : "unknown control '" + keyword.text + "'";
    else if (bControl || pForm->bText)
    {
        // The text: a string, or for icons a number or name.
        if (OnLine(nLine) && Peek().kind == Kind::String)
            control.strText = Next().text.c_str();
        else if (OnLine(nLine) && Peek().kind == Kind::Word)
            control.strText = Next().text.c_str();
        else
            error = "the control text is missing";
        if (error.empty())
            Comma(nLine, error);
    }
    UINT nID = 0;
    if (error.empty() && Expression(nLine, nID, error))
        control.nID = nID & 0xFFFF;
    if (error.empty() && bControl && Comma(nLine, error))
    {
        // A quoted class is taken as it stands, which allows classes outside the table; an
        // unquoted word must be one ClassOfWord knows.
        if (OnLine(nLine) && Peek().kind == Kind::String)
            control.strClass = Next().text.c_str();
        else if (OnLine(nLine) && Peek().kind == Kind::Word && ClassOfWord(Peek().text))
            control.strClass = ClassOfWord(Next().text);
        else
            error = "the control class is missing";
        if (error.empty() && Comma(nLine, error))
            StyleExpression(nLine, control.dwStyle, error);
    }
    if (pForm)
        control.strClass = pForm->pszClass;
    const bool bIcon = pForm && std::strcmp(pForm->pszKeyword, "ICON") == 0;
    if (error.empty() && Comma(nLine, error))
    {
        UINT n = 0;
        if (bIcon && Expression(nLine, n, error))
        {
            // ICON: x, y [, cx, cy [, style [, exstyle]]]; the size comes from the icon.
            control.x = static_cast<int>(n);
            // Only the side effects of the second line count: a failure shows in error, not in the
            // unused result. A line that ends after y leaves the size untouched.
            if (CommaValue(nLine, control.y, error) && OnLine(nLine))
                CommaValue(nLine, control.cx, error) && CommaValue(nLine, control.cy, error);
        }
        else if (!bIcon)
            Rectangle(nLine, control.x, control.y, control.cx, control.cy, error);
    }
    // The optional tail: [, style] for the short forms, then [, exstyle [, help id]].
    if (error.empty() && !bControl && OnLine(nLine) && Comma(nLine, error))
    {
        // A written combo kind (simple, drop-down, drop list) takes the place of the default one.
        DWORD dwSet = 0;
        // pForm is set here, since error is empty and this is no CONTROL. For COMBOBOX with
        // CBS_DROPDOWN written, the style holds kind bits 1 | 2 = 3 and dwSet holds 2; the mask 3
        // clears the kind and puts back 2. If no kind was written, the default stays.
        if (StyleExpression(nLine, control.dwStyle, error, &dwSet) && (dwSet & pForm->dwTypeMask) != 0)
            control.dwStyle = (control.dwStyle & ~pForm->dwTypeMask) | (dwSet & pForm->dwTypeMask);
    }
    if (error.empty() && OnLine(nLine) && Comma(nLine, error))
        StyleExpression(nLine, control.dwExStyle, error);
    // The help id is read so that it is not taken for a stray token, and its value is dropped.
    int nHelp = 0;
    if (error.empty() && OnLine(nLine))
        CommaValue(nLine, nHelp, error);
    if (error.empty() && OnLine(nLine))
        error = "unexpected '" + Peek().text + "'";
    if (!error.empty())
    {
        Error(nLine, error);
        SkipLine(nLine);
        return false;
    }
    return true;
}
