// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: the translation of Oracle query texts into SQLite's (see
// OciTranslator.h). The text is cut into tokens, each rule is one pass over them, and the tokens
// are joined again; literals, quoted names and comments pass untouched.
#include "OciTranslator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace
{
struct Token
{
    enum Kind
    {
        Blank,
        Comment,
        Word,
        Name, // a quoted name
        Literal,
        Number,
        Placeholder,
        Open,
        Close,
        Comma,
        Dot,
        Symbol
    } kind;
    std::string text;
};
using Tokens = std::vector<Token>;
constexpr size_t kNone = static_cast<size_t>(-1);

bool IsWordStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

Tokens Tokenize(const std::string& text)
{
    Tokens tokens;
    const size_t n = text.size();
    size_t i = 0;
    auto add = [&](Token::Kind kind, size_t end)
    {
        tokens.push_back(Token{kind, text.substr(i, end - i)});
        i = end;
    };
    while (i < n)
    {
        const char c = text[i];
        const char next = i + 1 < n ? text[i + 1] : '\0';
        size_t j = i + 1;
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            while (j < n && std::isspace(static_cast<unsigned char>(text[j])))
                ++j;
            add(Token::Blank, j);
        }
        else if (c == '-' && next == '-')
        {
            j = text.find('\n', i);
            add(Token::Comment, j == std::string::npos ? n : j);
        }
        else if (c == '/' && next == '*')
        {
            j = text.find("*/", i + 2);
            add(Token::Comment, j == std::string::npos ? n : j + 2);
        }
        else if (c == '\'' || c == '"')
        {
            // Copied whole; a doubled quote stays inside.
            while (j < n && !(text[j] == c && (j + 1 >= n || text[j + 1] != c)))
                j += text[j] == c ? 2 : 1;
            add(c == '\'' ? Token::Literal : Token::Name, std::min(j + 1, n));
        }
        else if (c == ':' && IsWordChar(next))
        {
            while (j < n && IsWordChar(text[j]))
                ++j;
            add(Token::Placeholder, j);
        }
        else if (IsDigit(c) || (c == '.' && IsDigit(next)))
        {
            while (j < n && (IsDigit(text[j]) || text[j] == '.'))
                ++j;
            if (j < n && (text[j] == 'e' || text[j] == 'E'))
            {
                size_t k = j + 1;
                if (k < n && (text[k] == '+' || text[k] == '-'))
                    ++k;
                if (k < n && IsDigit(text[k]))
                {
                    j = k;
                    while (j < n && IsDigit(text[j]))
                        ++j;
                }
            }
            add(Token::Number, j);
        }
        else if (IsWordStart(c))
        {
            while (j < n && IsWordChar(text[j]))
                ++j;
            add(Token::Word, j);
        }
        else if (c == '(')
            add(Token::Open, j);
        else if (c == ')')
            add(Token::Close, j);
        else if (c == ',')
            add(Token::Comma, j);
        else if (c == '.')
            add(Token::Dot, j);
        else
        {
            const std::string pair = text.substr(i, 2);
            if (pair == "<=" || pair == ">=" || pair == "<>" || pair == "!=" || pair == "||")
                ++j;
            add(Token::Symbol, j);
        }
    }
    return tokens;
}

bool IsSolid(const Token& token)
{
    return token.kind != Token::Blank && token.kind != Token::Comment;
}

size_t NextSolid(const Tokens& tokens, size_t i)
{
    for (++i; i < tokens.size(); ++i)
        if (IsSolid(tokens[i]))
            return i;
    return kNone;
}

size_t PrevSolid(const Tokens& tokens, size_t i)
{
    while (i-- > 0)
        if (IsSolid(tokens[i]))
            return i;
    return kNone;
}

bool IsWord(const Tokens& tokens, size_t i, const char* upper)
{
    return i != kNone && tokens[i].kind == Token::Word && Upper(tokens[i].text) == upper;
}

bool IsKind(const Tokens& tokens, size_t i, Token::Kind kind)
{
    return i != kNone && tokens[i].kind == kind;
}

// A word that is part of a dotted name (owner.table, alias.column).
bool IsQualified(const Tokens& tokens, size_t i)
{
    return IsKind(tokens, PrevSolid(tokens, i), Token::Dot) ||
           IsKind(tokens, NextSolid(tokens, i), Token::Dot);
}

size_t MatchClose(const Tokens& tokens, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i)
    {
        if (tokens[i].kind == Token::Open)
            ++depth;
        else if (tokens[i].kind == Token::Close && --depth == 0)
            return i;
    }
    return kNone;
}

size_t MatchOpen(const Tokens& tokens, size_t close)
{
    int depth = 0;
    for (size_t i = close + 1; i-- > 0;)
    {
        if (tokens[i].kind == Token::Close)
            ++depth;
        else if (tokens[i].kind == Token::Open && --depth == 0)
            return i;
    }
    return kNone;
}

Token Blank()
{
    return Token{Token::Blank, " "};
}

// Placeholders, '#' names, "limit", USER and SYSDATE.
void TranslateWords(Tokens& tokens, int& placeholders)
{
    std::map<std::string, int> names;
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        Token& token = tokens[i];
        if (token.kind == Token::Placeholder)
        {
            const std::string name = Upper(token.text.substr(1));
            const int number = names.emplace(name, static_cast<int>(names.size()) + 1).first->second;
            token.text = "?" + std::to_string(number);
            continue;
        }
        if (token.kind != Token::Word)
            continue;
        const std::string upper = Upper(token.text);
        if (token.text.find('#') != std::string::npos || upper == "LIMIT" || upper == "DEFERRABLE")
        {
            token = Token{Token::Name, "\"" + token.text + "\""};
        }
        else if (upper == "USER" && !IsQualified(tokens, i) &&
                 !IsKind(tokens, NextSolid(tokens, i), Token::Open))
        {
            token.text = "ora_user";
            tokens.insert(tokens.begin() + static_cast<long>(i) + 1,
                          {Token{Token::Open, "("}, Token{Token::Close, ")"}});
            i += 2;
        }
        else if (upper == "SYSDATE" && !IsQualified(tokens, i))
        {
            token.text = "datetime";
            tokens.insert(
                tokens.begin() + static_cast<long>(i) + 1,
                {Token{Token::Open, "("}, Token{Token::Literal, "'now'"}, Token{Token::Close, ")"}});
            i += 3;
        }
    }
    placeholders = static_cast<int>(names.size());
}

// Every ORDER BY term gets the NULL order Oracle gives it: NULLS LAST unless it sorts DESC.
void OrderNullsAsOracle(Tokens& tokens)
{
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        if (!IsWord(tokens, i, "ORDER") || !IsWord(tokens, NextSolid(tokens, i), "BY"))
            continue;
        int depth = 0;
        size_t last = kNone; // the last solid token of the current term
        bool bNulls = false;
        for (size_t j = NextSolid(tokens, i) + 1; j <= tokens.size(); ++j)
        {
            const bool bEnd = j == tokens.size();
            const Token* token = bEnd ? nullptr : &tokens[j];
            bool bTermEnds = bEnd;
            bool bClauseEnds = bEnd;
            if (!bEnd && token->kind == Token::Open)
                ++depth;
            else if (!bEnd && token->kind == Token::Close)
            {
                if (depth == 0)
                    bTermEnds = bClauseEnds = true;
                else
                    --depth;
            }
            else if (!bEnd && depth == 0 && token->kind == Token::Comma)
                bTermEnds = true;
            else if (!bEnd && depth == 0 && token->kind == Token::Symbol && token->text == ";")
                bTermEnds = bClauseEnds = true;
            else if (!bEnd && depth == 0 &&
                     (IsWord(tokens, j, "FOR") || IsWord(tokens, j, "UNION") || IsWord(tokens, j, "MINUS") ||
                      IsWord(tokens, j, "INTERSECT")))
                bTermEnds = bClauseEnds = true;
            if (bTermEnds)
            {
                if (last != kNone && !bNulls)
                {
                    const char* order = IsWord(tokens, last, "DESC") ? "FIRST" : "LAST";
                    tokens.insert(tokens.begin() + static_cast<long>(last) + 1,
                                  {Blank(), Token{Token::Word, "NULLS"}, Blank(), Token{Token::Word, order}});
                    j += 4;
                }
                last = kNone;
                bNulls = false;
                if (bClauseEnds)
                {
                    i = j;
                    break;
                }
                continue;
            }
            if (depth == 0 && IsSolid(*token))
            {
                last = j;
                bNulls = bNulls || IsWord(tokens, j, "NULLS");
            }
            else if (depth > 0 || token->kind == Token::Open)
                last = j; // a term ending in a call or a group
        }
    }
}

// A name in the ORDER BY of the outermost query names the select list's column first, as in
// Oracle: "ORDER BY owner" after "SELECT d.owner ... FROM d, a" sorts by d.owner, where SQLite
// would find the name in both tables. Select-list columns written "alias.column" without an
// alias of their own stand in for such a bare name.
void OrderBySelectNames(Tokens& tokens)
{
    const size_t select = NextSolid(tokens, kNone);
    if (!IsWord(tokens, select, "SELECT"))
        return;
    std::vector<std::pair<std::string, size_t>> qualified; // upper-case column, its qualifier's index
    size_t itemStart = NextSolid(tokens, select);
    size_t order = kNone;
    int depth = 0;
    bool bInList = true;
    for (size_t i = itemStart; i != kNone && i < tokens.size(); i = NextSolid(tokens, i))
    {
        const Token& token = tokens[i];
        if (token.kind == Token::Open)
            ++depth;
        else if (token.kind == Token::Close)
            --depth;
        if (depth != 0)
            continue;
        const bool bItemEnds = token.kind == Token::Comma || IsWord(tokens, i, "FROM");
        if (bInList && bItemEnds)
        {
            // An item of three solid tokens: qualifier, dot, column.
            const size_t dot = NextSolid(tokens, itemStart);
            const size_t column = dot == kNone ? kNone : NextSolid(tokens, dot);
            if (IsKind(tokens, itemStart, Token::Word) && IsKind(tokens, dot, Token::Dot) &&
                IsKind(tokens, column, Token::Word) && NextSolid(tokens, column) == i)
                qualified.emplace_back(Upper(tokens[column].text), itemStart);
            itemStart = NextSolid(tokens, i);
            if (IsWord(tokens, i, "FROM"))
                bInList = false;
        }
        else if (!bInList && IsWord(tokens, i, "ORDER") && IsWord(tokens, NextSolid(tokens, i), "BY"))
            order = NextSolid(tokens, i);
    }
    if (order == kNone || qualified.empty())
        return;
    depth = 0;
    for (size_t i = NextSolid(tokens, order); i != kNone && i < tokens.size(); i = NextSolid(tokens, i))
    {
        if (tokens[i].kind == Token::Open)
            ++depth;
        else if (tokens[i].kind == Token::Close)
            --depth;
        if (depth != 0 || tokens[i].kind != Token::Word || IsQualified(tokens, i))
            continue;
        const size_t before = PrevSolid(tokens, i);
        const size_t after = NextSolid(tokens, i);
        const bool bWholeTerm = (before == order || IsKind(tokens, before, Token::Comma)) &&
                                (after == kNone || IsKind(tokens, after, Token::Comma) ||
                                 IsWord(tokens, after, "ASC") || IsWord(tokens, after, "DESC"));
        if (!bWholeTerm)
            continue;
        for (const auto& [name, qualifier] : qualified)
            if (Upper(tokens[i].text) == name)
            {
                tokens.insert(tokens.begin() + static_cast<long>(i),
                              {tokens[qualifier], Token{Token::Dot, "."}});
                i += 2;
                break;
            }
    }
}

// ROWNUM conditions: each holds, and the SELECT it stands in gives at most the rows Oracle lets
// through (ROWNUM < 1 none, ROWNUM = n one row for n = 1, none for any other n).
void LimitRownum(Tokens& tokens)
{
    struct Frame
    {
        bool bSelect;
        long limit;
    };
    std::vector<Frame> frames{{true, -1}};
    auto limitInnermost = [&](long limit)
    {
        for (size_t f = frames.size(); f-- > 0;)
            if (frames[f].bSelect)
            {
                frames[f].limit = frames[f].limit < 0 ? limit : std::min(frames[f].limit, limit);
                return;
            }
    };
    auto limitTokens = [](long limit)
    {
        return Tokens{Blank(), Token{Token::Word, "LIMIT"}, Blank(),
                      Token{Token::Number, std::to_string(limit)}};
    };
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        const Token& token = tokens[i];
        if (token.kind == Token::Open)
        {
            const size_t next = NextSolid(tokens, i);
            frames.push_back(Frame{IsWord(tokens, next, "SELECT") || IsWord(tokens, next, "WITH"), -1});
        }
        else if (token.kind == Token::Close && frames.size() > 1)
        {
            const Frame frame = frames.back();
            frames.pop_back();
            if (frame.bSelect && frame.limit >= 0)
            {
                const Tokens limit = limitTokens(frame.limit);
                tokens.insert(tokens.begin() + static_cast<long>(i), limit.begin(), limit.end());
                i += limit.size();
            }
        }
        else if (IsWord(tokens, i, "ROWNUM") && !IsQualified(tokens, i))
        {
            const size_t op = NextSolid(tokens, i);
            const size_t number = op == kNone ? kNone : NextSolid(tokens, op);
            if (!IsKind(tokens, op, Token::Symbol) || !IsKind(tokens, number, Token::Number) ||
                tokens[number].text.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const std::string& relation = tokens[op].text;
            const long value = std::atol(tokens[number].text.c_str());
            long limit;
            if (relation == "<")
                limit = std::max(0L, value - 1);
            else if (relation == "<=")
                limit = value;
            else if (relation == "=")
                limit = value == 1 ? 1 : 0;
            else
                continue;
            limitInnermost(limit);
            tokens.erase(tokens.begin() + static_cast<long>(i) + 1,
                         tokens.begin() + static_cast<long>(number) + 1);
            tokens[i] = Token{Token::Symbol, "1=1"};
        }
    }
    if (frames.front().limit >= 0)
    {
        // Behind the last solid token that is no ';', so that a closing comment stays closing.
        size_t last = tokens.size();
        while (last-- > 0)
            if (IsSolid(tokens[last]) && tokens[last].text != ";")
                break;
        const Tokens limit = limitTokens(frames.front().limit);
        tokens.insert(tokens.begin() + static_cast<long>(last) + 1, limit.begin(), limit.end());
    }
}

// Oracle's outer-join marker "(+)": the table whose column carries it joins the others as a LEFT
// JOIN on the conditions that mark it. "FROM a x, b y WHERE x.k = y.k (+) AND x.n = 1" becomes
// "FROM a x LEFT JOIN b y ON x.k = y.k WHERE x.n = 1". Only markers in the top-level AND list of
// a WHERE, behind a qualified column, are understood; others are left for SQLite to refuse.
size_t MarkerAt(const Tokens& tokens, size_t i)
{
    // The last token of a "(+)" that starts at token i, kNone when none starts there.
    if (!IsKind(tokens, i, Token::Open))
        return kNone;
    const size_t plus = NextSolid(tokens, i);
    if (!IsKind(tokens, plus, Token::Symbol) || tokens[plus].text != "+")
        return kNone;
    const size_t close = NextSolid(tokens, plus);
    return IsKind(tokens, close, Token::Close) ? close : kNone;
}

// The solid tokens of [begin, end) split at the given word or at commas, at paren depth 0.
std::vector<Tokens> SplitAtDepthZero(const Tokens& tokens, size_t begin, size_t end, const char* word)
{
    std::vector<Tokens> parts(1);
    int depth = 0;
    for (size_t i = begin; i < end; ++i)
    {
        const Token& token = tokens[i];
        depth += token.kind == Token::Open ? 1 : token.kind == Token::Close ? -1 : 0;
        const bool bSplit = depth == 0 && (word ? IsWord(tokens, i, word) : token.kind == Token::Comma);
        if (bSplit)
            parts.emplace_back();
        else
            parts.back().push_back(token);
    }
    for (Tokens& part : parts)
    {
        while (!part.empty() && !IsSolid(part.back()))
            part.pop_back();
        while (!part.empty() && !IsSolid(part.front()))
            part.erase(part.begin());
    }
    return parts;
}

// One pass over the first SELECT that holds a marker; false when there is none it understands.
bool JoinOneOuterSelect(Tokens& tokens)
{
    size_t marker = kNone;
    for (size_t i = 0; i < tokens.size() && marker == kNone; ++i)
        if (MarkerAt(tokens, i) != kNone)
            marker = i;
    if (marker == kNone)
        return false;
    // The WHERE and the FROM of the marker's SELECT: back at the same depth.
    size_t where = kNone, from = kNone;
    int depth = 0;
    for (size_t i = marker; i-- > 0 && depth >= 0;)
    {
        depth += tokens[i].kind == Token::Close ? 1 : tokens[i].kind == Token::Open ? -1 : 0;
        if (depth == 0 && where == kNone && IsWord(tokens, i, "WHERE"))
            where = i;
        else if (depth == 0 && where != kNone && IsWord(tokens, i, "FROM"))
        {
            from = i;
            break;
        }
    }
    if (where == kNone || from == kNone)
        return false;
    // The end of the WHERE clause: its SELECT's closing parenthesis, a clause that follows, or the end.
    size_t end = tokens.size();
    depth = 0;
    for (size_t i = where + 1; i < tokens.size(); ++i)
    {
        if (tokens[i].kind == Token::Open)
            ++depth;
        else if (tokens[i].kind == Token::Close && depth-- == 0)
        {
            end = i;
            break;
        }
        static const char* const clauses[] = {"GROUP",     "ORDER",  "UNION",  "MINUS",
                                              "INTERSECT", "HAVING", "CONNECT"};
        if (depth == 0 && std::any_of(std::begin(clauses), std::end(clauses),
                                      [&](const char* clause) { return IsWord(tokens, i, clause); }))
        {
            end = i;
            break;
        }
    }
    const std::vector<Tokens> items = SplitAtDepthZero(tokens, from + 1, where, nullptr);
    const std::vector<Tokens> conditions = SplitAtDepthZero(tokens, where + 1, end, "AND");
    auto aliasOf = [](const Tokens& item) { return item.empty() ? std::string() : Upper(item.back().text); };
    std::map<std::string, Tokens> joins; // by the alias of the joined table: its ON conditions
    std::vector<Tokens> kept;
    for (const Tokens& condition : conditions)
    {
        Tokens plain;
        std::string alias;
        for (size_t i = 0; i < condition.size(); ++i)
        {
            const size_t close = MarkerAt(condition, i);
            if (close == kNone)
            {
                plain.push_back(condition[i]);
                continue;
            }
            const size_t column = PrevSolid(condition, i);
            const size_t dot = column == kNone ? kNone : PrevSolid(condition, column);
            const size_t qualifier = dot == kNone ? kNone : PrevSolid(condition, dot);
            if (!IsKind(condition, dot, Token::Dot) || qualifier == kNone)
                return false;
            alias = Upper(condition[qualifier].text);
            i = close;
        }
        if (alias.empty())
        {
            kept.push_back(condition);
            continue;
        }
        Tokens& on = joins[alias];
        if (!on.empty())
            on.insert(on.end(), {Blank(), Token{Token::Word, "AND"}, Blank()});
        on.insert(on.end(), plain.begin(), plain.end());
    }
    Tokens clause{Blank()};
    Tokens joined;
    bool bFirst = true;
    for (const Tokens& item : items)
    {
        auto join = joins.find(aliasOf(item));
        if (join == joins.end())
        {
            if (!bFirst)
                clause.insert(clause.end(), {Token{Token::Comma, ","}, Blank()});
            clause.insert(clause.end(), item.begin(), item.end());
            bFirst = false;
            continue;
        }
        joined.insert(joined.end(),
                      {Blank(), Token{Token::Word, "LEFT"}, Blank(), Token{Token::Word, "JOIN"}, Blank()});
        joined.insert(joined.end(), item.begin(), item.end());
        joined.insert(joined.end(), {Blank(), Token{Token::Word, "ON"}, Blank()});
        joined.insert(joined.end(), join->second.begin(), join->second.end());
        joins.erase(join);
    }
    if (bFirst || !joins.empty())
        return false; // every table outer-joined, or a marker naming no table of the FROM
    clause.insert(clause.end(), joined.begin(), joined.end());
    clause.insert(clause.end(), {Blank(), Token{Token::Word, "WHERE"}, Blank()});
    if (kept.empty())
        clause.push_back(Token{Token::Symbol, "1=1"});
    for (size_t i = 0; i < kept.size(); ++i)
    {
        if (i > 0)
            clause.insert(clause.end(), {Blank(), Token{Token::Word, "AND"}, Blank()});
        clause.insert(clause.end(), kept[i].begin(), kept[i].end());
    }
    clause.push_back(Blank());
    tokens.erase(tokens.begin() + static_cast<long>(from) + 1, tokens.begin() + static_cast<long>(end));
    tokens.insert(tokens.begin() + static_cast<long>(from) + 1, clause.begin(), clause.end());
    return true;
}

void JoinOuterAsOracle(Tokens& tokens)
{
    while (JoinOneOuterSelect(tokens))
    {
    }
}

// Words that end or join expressions; before a '(' they open a group, not a call.
bool IsKeyword(const Token& token)
{
    static const char* const keywords[] = {
        "ALL",   "AND",    "ANY",    "AS",     "BETWEEN", "BY",     "CASE",     "DISTINCT", "ELSE",
        "END",   "EXISTS", "FROM",   "HAVING", "IN",      "INTO",   "IS",       "JOIN",     "LIKE",
        "NOT",   "NULL",   "ON",     "OR",     "PRIOR",   "SELECT", "SET",      "SOME",     "THEN",
        "UNION", "USING",  "VALUES", "WHEN",   "WHERE",   "MINUS",  "INTERSECT"};
    if (token.kind != Token::Word)
        return false;
    const std::string upper = Upper(token.text);
    return std::find_if(std::begin(keywords), std::end(keywords),
                        [&](const char* keyword) { return upper == keyword; }) != std::end(keywords);
}

bool IsNamePart(const Tokens& tokens, size_t i)
{
    return i != kNone &&
           (tokens[i].kind == Token::Name || (tokens[i].kind == Token::Word && !IsKeyword(tokens[i])));
}

bool IsValue(const Token& token)
{
    return token.kind == Token::Number || token.kind == Token::Literal || token.kind == Token::Placeholder;
}

// The far end of the dotted name (owner.table.column) that token i is part of, walking with
// `step` (PrevSolid towards its start, NextSolid towards its end).
size_t DottedEnd(const Tokens& tokens, size_t i, size_t (*step)(const Tokens&, size_t))
{
    for (size_t dot = step(tokens, i); IsKind(tokens, dot, Token::Dot); dot = step(tokens, i))
    {
        const size_t part = step(tokens, dot);
        if (!IsNamePart(tokens, part))
            break;
        i = part;
    }
    return i;
}

// The first token of the operand that ends at token i (a value, a dotted name, a call or a
// group), kNone when it is none of these.
size_t OperandStart(const Tokens& tokens, size_t i)
{
    if (IsValue(tokens[i]))
        return i;
    if (tokens[i].kind != Token::Close)
        return IsNamePart(tokens, i) ? DottedEnd(tokens, i, PrevSolid) : kNone;
    const size_t open = MatchOpen(tokens, i);
    if (open == kNone)
        return kNone;
    const size_t name = PrevSolid(tokens, open);
    if (!IsNamePart(tokens, name) || tokens[name].kind != Token::Word)
        return open;                           // a group
    return DottedEnd(tokens, name, PrevSolid); // a call
}

// The last token of the operand that starts at token i (signs, then a value, a dotted name, a
// call or a group), kNone when it is none of these.
size_t OperandEnd(const Tokens& tokens, size_t i)
{
    while (i != kNone && tokens[i].kind == Token::Symbol && (tokens[i].text == "-" || tokens[i].text == "+"))
        i = NextSolid(tokens, i);
    if (i == kNone)
        return kNone;
    if (tokens[i].kind == Token::Open)
        return MatchClose(tokens, i);
    if (IsValue(tokens[i]))
        return i;
    if (!IsNamePart(tokens, i))
        return kNone;
    const size_t end = DottedEnd(tokens, i, NextSolid);
    const size_t open = NextSolid(tokens, end);
    if (tokens[end].kind == Token::Word && IsKind(tokens, open, Token::Open))
        return MatchClose(tokens, open); // a call
    return end;
}

// "a / b" becomes "ora_div(a, b)". Only the operands next to the '/' move into the call, which
// gives the same value as Oracle's precedence: a * b / c = a * (b / c) for numbers.
void DivideAsOracle(Tokens& tokens)
{
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        if (tokens[i].kind != Token::Symbol || tokens[i].text != "/")
            continue;
        const size_t leftEnd = PrevSolid(tokens, i);
        const size_t rightStart = NextSolid(tokens, i);
        if (leftEnd == kNone || rightStart == kNone)
            continue;
        const size_t leftStart = OperandStart(tokens, leftEnd);
        const size_t rightEnd = OperandEnd(tokens, rightStart);
        if (leftStart == kNone || rightEnd == kNone)
            continue;
        Tokens call{Token{Token::Word, "ora_div"}, Token{Token::Open, "("}};
        call.insert(call.end(), tokens.begin() + static_cast<long>(leftStart),
                    tokens.begin() + static_cast<long>(leftEnd) + 1);
        const size_t comma = call.size();
        call.push_back(Token{Token::Comma, ","});
        call.push_back(Blank());
        call.insert(call.end(), tokens.begin() + static_cast<long>(rightStart),
                    tokens.begin() + static_cast<long>(rightEnd) + 1);
        call.push_back(Token{Token::Close, ")"});
        tokens.erase(tokens.begin() + static_cast<long>(leftStart),
                     tokens.begin() + static_cast<long>(rightEnd) + 1);
        tokens.insert(tokens.begin() + static_cast<long>(leftStart), call.begin(), call.end());
        // Divisions inside the right operand come next.
        i = leftStart + comma;
    }
}
} // namespace

std::string OciTranslator::Translate(const std::string& statement, int& placeholders)
{
    Tokens tokens = Tokenize(statement);
    JoinOuterAsOracle(tokens);
    TranslateWords(tokens, placeholders);
    OrderBySelectNames(tokens);
    OrderNullsAsOracle(tokens);
    LimitRownum(tokens);
    DivideAsOracle(tokens);
    std::string out;
    out.reserve(statement.size() + 32);
    for (const Token& token : tokens)
        out += token.text;
    return out;
}
