// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: MergeRegExp, the file-name filter of the folder comparison. The filter
// text the user gives (default ".*") is compiled once, and a file stays in a folder listing when
// the expression occurs somewhere in its name. It runs on the program's regular-expression engine
// (Regexp) with the filter syntax: case-sensitive; "|", "*", "+", "?", "^", "$", ".", groups (at
// most nine) and sets as Regexp has them; "\" before any character means that character ("\<"
// and "\>" are "<" and ">", not word anchors); a set range from a character below 128 to one
// above, a reversed range and a program above the engine's size limit fail to compile. Platform
// core only; one thread at a time per object.
#pragma once

class Regexp;

class MergeRegExp
{
public:
    MergeRegExp();
    ~MergeRegExp();
    MergeRegExp(const MergeRegExp&) = delete;
    MergeRegExp& operator=(const MergeRegExp&) = delete;

    // Compiles the pattern; this object on success, null on a syntax error or a null pattern. A
    // failed compile leaves the previous program in force (none on a new object: it then matches
    // nothing).
    MergeRegExp* Compile(const char* pattern);
    // Offset in the subject of the leftmost match, or -1 (also for a null subject and without a
    // program). Keeps a copy of the matched text.
    int Find(const char* subject);
    // Length of the last match; 0 when there was none.
    int GetFoundLength() const;
    // The text of the last match, or null.
    const char* GetFoundText() const { return m_foundText; }

private:
    bool m_compiled = false;     // set as soon as Compile starts
    char* m_foundText = nullptr; // owned; replaced by each search
    int m_foundStart = -1;
    int m_foundLength = 0;
    Regexp* m_program = nullptr; // owned
};
