/* TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
 * Language support: the grammar of the PL/SQL outline examiner (bison input; the build generates
 * OracleOutlineParser.cpp/.h from it). It is no PL/SQL grammar: outline_lines lists a fixed
 * sequence of short constructs that no real line holds in full, and its error production drops
 * every token that does not continue the sequence and starts it again. The outline items come
 * from the constructs that complete meanwhile; the examiner never rejects a text.
 *
 * LALR(1) with default reductions in every state (so a construct is reduced, and its item placed,
 * before the scanner reads past its last token) and the usual conflict resolution (shift over
 * reduce, the earlier rule over the later one); the conflicts are pinned below. The rule order is
 * part of that resolution: keep it. Semantic values are name numbers of the run
 * (AOracleOutlineRun::StoreName). Driven by ExamineOracleOutline (OracleOutline.h) through
 * RunOracleOutlineParser (OracleOutline.l). */

%require "3.6"
%define api.pure full
%define api.prefix {oracleoutline_}
%define api.token.prefix {OO_}
%define api.value.type {int}
%define lr.type lalr
%define lr.default-reduction most
%define parse.lac none
%parse-param {yyscan_t scanner} {AOracleOutlineRun& run}
%lex-param {yyscan_t scanner}

%code requires {
class AOracleOutlineRun;
typedef void* yyscan_t;
}

%code provides {
/* The scanner (OracleOutline.l): the next token; an identifier's name number goes to *yylval. */
int oracleoutline_scan(int* yylval, yyscan_t yyscanner);
/* One run of the scanner and parser over the run's text: 0, or 2 when the parser stacks were
   exhausted. A fatal scanner error is thrown as GrammarScannerFailure (GrammarRuntime.h). */
int RunOracleOutlineParser(AOracleOutlineRun& run);
}

%code {
#include "Grammars/AOracleOutlineRun.h"

/* The stacks start with 200 entries and may grow to 10000; the deepest the grammar builds has
   fewer than 40. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000

static int oracleoutline_lex(int* yylval, yyscan_t scanner)
{
    return oracleoutline_scan(yylval, scanner);
}

static void oracleoutline_error(yyscan_t, AOracleOutlineRun& run, const char* message)
{
    run.ReportError(message);
}
}

%token NEWLINE 10
%token INTEGER_LITERAL 258
%token TOKEN_259 259
%token K_BEGIN 260 "BEGIN"
%token K_END 261 "END"
%token K_DECLARE 262 "DECLARE"
%token IDENTIFIER 263
%token DATATYPE 264
%token SEMICOLON 265 ";"
%token K_FUNCTION 266 "FUNCTION"
%token K_PROCEDURE 267 "PROCEDURE"
%token TOKEN_268 268
%token REAL_LITERAL 269
%token OPEN_PAREN 270 "("
%token CLOSE_PAREN 271 ")"
%token K_IN 272 "IN"
%token K_OUT 273 "OUT"
%token K_IS 274 "IS"
%token ASSIGN 275 ":="
%token STRING_LITERAL 276
%token TOKEN_277 277
%token K_CONSTANT 278 "CONSTANT"
%token K_EXCEPTION 279 "EXCEPTION"
%token K_WHEN 280 "WHEN"
%token K_THEN 281 "THEN"
%token TYPE_KEYWORD 282
%token K_CURSOR 283 "CURSOR"
%token LABEL_OPEN 284 "<<"
%token LABEL_CLOSE 285 ">>"
%token K_MEMBER 286 "MEMBER"

%expect 1

%start outline_input

%%

outline_input
    : outline_lines
    ;

outline_lines
    : error                             { yyerrok; yyclearin; }
    | %empty
    | outline_lines integer_run real_run string_run declare_opt begin_opt end_run outline_construct
      datatype_run constant_run handler_head when_run then_run member_run function_head
      procedure_head in_run out_run is_run type_head cursor_head label_open label_close
      semicolon_run token268_run open_paren_run close_paren_run assign_run NEWLINE
    ;

integer_run
    : %empty
    | integer_run INTEGER_LITERAL
    ;

real_run
    : %empty
    | real_run REAL_LITERAL
    ;

string_run
    : %empty
    | string_run STRING_LITERAL
    ;

declare_opt
    : %empty
    | "DECLARE"                         { run.SetDeclaring(TRUE); run.AddAnonymousBlockItem(); }
    ;

begin_opt
    : %empty
    | "BEGIN"                           {
                                            if (run.IsDeclaring())
                                                run.SetDeclaring(FALSE);
                                            else
                                                run.AddAnonymousBlockItem();
                                        }
    ;

outline_construct
    : IDENTIFIER DATATYPE ":="                                      { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER "CONSTANT" DATATYPE ":="                           { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER DATATYPE ";"                                       { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER "CONSTANT" DATATYPE ";"                            { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER DATATYPE "(" INTEGER_LITERAL ")" ";"               { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER "CONSTANT" DATATYPE "(" INTEGER_LITERAL ")" ";"    { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER DATATYPE "(" INTEGER_LITERAL ")" ":="              { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER "CONSTANT" DATATYPE "(" INTEGER_LITERAL ")" ":="   { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER IDENTIFIER ":="                                    { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER "CONSTANT" IDENTIFIER ":="                         { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER IDENTIFIER ";"                                     { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER "CONSTANT" IDENTIFIER ";"                          { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER IDENTIFIER "(" INTEGER_LITERAL ")" ";"             { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER "CONSTANT" IDENTIFIER "(" INTEGER_LITERAL ")" ";"  { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER IDENTIFIER "(" INTEGER_LITERAL ")" ":="            { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | IDENTIFIER "CONSTANT" IDENTIFIER "(" INTEGER_LITERAL ")" ":=" { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | procedure_head                    { run.AddProcedureItem($1); }
    | function_head                     { run.AddFunctionItem($1); }
    | handler_head                      { run.AddExceptionItem($1); }
    | "END" ";"                         { run.AddEndMarker(); }
    | type_head                         { run.AddTypeItem($1); }
    | cursor_head                       { if (run.IsDeclaring()) run.AddVariableItem($1); }
    | "<<" IDENTIFIER ">>"              { run.AddLabelItem($2); }
    ;

function_head
    : "FUNCTION" IDENTIFIER             { run.SetDeclaring(TRUE); $$ = $2; }
    | "MEMBER" "FUNCTION" IDENTIFIER    { run.SetDeclaring(TRUE); $$ = $3; }
    ;

procedure_head
    : "PROCEDURE" IDENTIFIER            { run.SetDeclaring(TRUE); $$ = $2; }
    | "MEMBER" "PROCEDURE" IDENTIFIER   { run.SetDeclaring(TRUE); $$ = $3; }
    ;

handler_head
    : "WHEN" IDENTIFIER "THEN"          { $$ = $2; }
    ;

member_run
    : %empty
    | member_run "MEMBER"
    ;

end_run
    : %empty
    | end_run "END"
    ;

type_head
    : TYPE_KEYWORD IDENTIFIER           { $$ = $2; }
    ;

cursor_head
    : "CURSOR" IDENTIFIER "IS"          { $$ = $2; }
    ;

label_open
    : "<<"
    ;

label_close
    : ">>"
    ;

datatype_run        : %empty | datatype_run DATATYPE ;
constant_run        : %empty | constant_run "CONSTANT" ;
when_run            : %empty | when_run "WHEN" ;
then_run            : %empty | then_run "THEN" ;
semicolon_run       : %empty | semicolon_run ";" ;
token268_run        : %empty | token268_run TOKEN_268 ;
open_paren_run      : %empty | open_paren_run "(" ;
close_paren_run     : %empty | close_paren_run ")" ;
in_run              : %empty | in_run "IN" ;
out_run             : %empty | out_run "OUT" ;
is_run              : %empty | is_run "IS" ;
assign_run          : %empty | assign_run ":=" ;

%%
