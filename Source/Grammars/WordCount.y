/* TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
 * Language support: the grammar of the code metrics (bison input; the build generates
 * WordCountParser.cpp/.h from it). It reads the words line by line; the word action runs as soon as
 * a word is read. The only syntax error is a last line without a line feed, which the error
 * production absorbs (its words are counted and taken by then); nothing is reported. Driven by
 * CountWords (WordScanners.h) through RunWordCountParser (WordCount.l). */

%require "3.6"
%define api.pure full
%define api.prefix {wordcount_}
%define api.token.prefix {WC_}
%define api.value.type {int}
%parse-param {yyscan_t scanner} {AWordScanRun& run}
%lex-param {yyscan_t scanner}

%code requires {
class AWordScanRun;
typedef void* yyscan_t;
}

%code provides {
/* The scanner (WordCount.l): the next token. */
int wordcount_scan(int* yylval, yyscan_t yyscanner);
/* One run of the scanner and parser over the run's text: 0, or 2 when the parser stacks were
   exhausted. A fatal scanner error is thrown as GrammarScannerFailure (GrammarRuntime.h). */
int RunWordCountParser(AWordScanRun& run);
}

%code {
#include "Grammars/AWordScanRun.h"

static int wordcount_lex(int* yylval, yyscan_t scanner)
{
    return wordcount_scan(yylval, scanner);
}

/* Syntax errors are not reported. */
static void wordcount_error(yyscan_t, AWordScanRun&, const char*) {}
}

%token WORD LINE_FEED

%%

word_text
    : word_lines
    ;

word_lines
    : %empty
    | word_lines line_words LINE_FEED
    | error                             { yyclearin; yyerrok; }
    ;

line_words
    : %empty
    | line_words WORD                   { run.TakeWord(); }
    ;

%%
