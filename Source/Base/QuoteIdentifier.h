// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the identifier character classes of the syntax-colouring line parsers and
// the quoting of object names for SQL text. Catalogue queries, DDL texts and the drop, compile
// and similar statements pass every schema and object name through QuoteIdentifier or
// QuoteIdentifierText. Free functions without state; any thread.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

// The classes work on the bytes of UTF-8 text: every byte from 128 up belongs to a word, so a
// multi-byte letter is part of the identifier around it. "$" and "#" are in no class.

// TRUE for the underscore and for every code from 128 up (compared unsigned, so a byte passed as
// a sign-extended char counts as well).
BOOL IsExtendedIdentifierChar(unsigned int ch);
// TRUE for an ASCII letter and for IsExtendedIdentifierChar; FALSE for a digit.
BOOL IsIdentifierStartChar(int ch);
// TRUE for an ASCII letter or digit and for IsExtendedIdentifierChar.
BOOL IsIdentifierChar(int ch);

// The name as it is written into SQL on the connection. On Oracle (server kind 1) every name that
// is not an ordinary identifier (a letter A to Z, then letters A to Z, digits, "_", "$" and "#")
// is enclosed in double quotes, a double quote inside it doubled; an ordinary name, a job number
// (decimal digits only) and the empty name come back unchanged. Every name on the other server
// kinds (their node families quote in their own dialects) or without a connection comes back
// unchanged.
CString QuoteIdentifier(AConnection* connection, const CString& name);
// QuoteIdentifier of a copy of the C string (null reads as empty).
CString QuoteIdentifierText(AConnection* connection, const char* name);
// The name as a delimited identifier of the dialects with double-quoted names, whatever it holds
// (an ordinary name and a reserved word too): between double quotes, each double quote inside
// doubled.
CString DoubleQuotedName(const CString& name);
// The name as the servers that fold ordinary names to upper case write it (DB2, SAND Analytic
// Server): an ordinary upper-case identifier (a letter A to Z, then letters A to Z, digits and
// "_") stays as it is; any other name, the empty one included, goes in double quotes with each
// double quote inside doubled (QuoteUnlessOrdinary from A to Z).
CString QuoteUpperCaseName(const CString& name);

// The name as a dialect with double-quoted identifiers writes it: unchanged when it is an
// ordinary identifier of the dialect's letter case (a letter from chFirstLetter to chLastLetter,
// with bBothCases also in the other case, then such letters, digits and "_"), else between
// double quotes with each inner one doubled (the empty name too). DB2 and SAND Analytic Server
// (A to Z, through QuoteUpperCaseName), Ingres (a to z) and Birdstep RDM (both cases) use it.
CString QuoteUnlessOrdinary(const CString& name, char chFirstLetter, char chLastLetter,
                            bool bBothCases = false);

// The dialects whose names the DDL generators quote in their own way, each with its table of
// reserved words.
enum AQuoteDialect : int
{
    QUOTE_MYSQL = 0,    // back quotes
    QUOTE_MSSQL = 1,    // square brackets
    QUOTE_ANALYTIC = 2, // double quotes (SAND Analytic Server)
};
// TRUE when the name can stand in the dialect's SQL without quotes: ASCII letters, digits, "_"
// and "$" only, not beginning with a digit, and no reserved word of the dialect (compared
// without regard to case). FALSE for an empty name.
BOOL IsPlainDialectName(int nDialect, const CString& name);
// The name as the dialect writes it: unchanged when it is plain (or empty), else enclosed in the
// dialect's quotes with each closing quote inside doubled (`a``b`, [a]]b], "a""b").
CString QuoteDialectName(int nDialect, const CString& name);
