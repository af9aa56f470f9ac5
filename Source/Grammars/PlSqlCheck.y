/* TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
 * Language support: the grammar of the offline PL/SQL checker (bison input; the build generates
 * PlSqlCheckParser.cpp/.h from it). An LALR(1) parser with default reductions and the usual
 * conflict resolution (shift over reduce, the earlier rule over the later one); the conflicts that
 * remain are pinned below. The start symbol accepts one unit: a package, a procedure or function,
 * a block followed by ";", a query or an SQL statement; reducing it writes the verdict. The
 * actions carry the name checks: declarations enter the run's symbol list, and inside the
 * statements of a body every name used must be declared. Each error is one output entry; the
 * first syntax error ends the run (there are no error productions). Driven by CheckPlSqlText
 * (PlSqlChecker.h) through RunPlSqlCheckParser (PlSqlCheck.l). */

%require "3.6"
%define api.pure full
%define api.prefix {plsqlcheck_}
%define api.token.prefix {PC_}
%define api.value.type {int}
%parse-param {yyscan_t scanner} {APlSqlCheckRun& run}
%lex-param {yyscan_t scanner} {APlSqlCheckRun& run}

%code requires {
class APlSqlCheckRun;
typedef void* yyscan_t;
}

%code provides {
/* The scanner (PlSqlCheck.l): the next token; a name's text number goes to *yylval. */
int plsqlcheck_scan(int* yylval, yyscan_t yyscanner);
/* One run of the scanner and parser over the run's text: 0 the text is one unit, 1 a syntax error
   (or a scanner failure) ended the run, 2 the parser stacks were exhausted. */
int RunPlSqlCheckParser(APlSqlCheckRun& run);
}

%code {
#include "Grammars/APlSqlCheckRun.h"
#include "Grammars/APlSqlSymbol.h"
#include "Grammars/GrammarRuntime.h"

static int plsqlcheck_lex(int* yylval, yyscan_t scanner, APlSqlCheckRun& run);
static void plsqlcheck_error(yyscan_t scanner, APlSqlCheckRun& run, const char* message);

namespace
{
/* A name use checked with the checking flag on, whatever it was: a type name, the cursor of
   "CURRENT OF". The statement slot keeps the flag meanwhile. */
void checkAlways(APlSqlCheckRun& run, int nName)
{
    run.SaveCheckingForStatement();
    run.SetChecking(TRUE);
    run.CheckNameUse(run.GetName(nName));
    run.RestoreCheckingOfStatement();
}

/* The start of a DELETE, INSERT, SELECT INTO or UPDATE: their names are not checked. */
void stopChecking(APlSqlCheckRun& run)
{
    run.SaveCheckingForStatement();
    run.SetChecking(FALSE);
}
} // namespace
}

/* Keywords */
%token AND "AND" ANY "ANY" ALL "ALL" AS "AS" BEGIN "BEGIN" BETWEEN "BETWEEN"
%token BINARY_INTEGER "BINARY_INTEGER" BOOLEAN "BOOLEAN" BY "BY" CHAR "CHAR" CLOSE "CLOSE"
%token CONSTANT "CONSTANT" COMMENT "COMMENT" COMMIT "COMMIT" CURSOR "CURSOR" CURRENT "CURRENT"
%token DATE "DATE" DECLARE "DECLARE" DEFAULT "DEFAULT" DELETE "DELETE" DISTINCT "DISTINCT"
%token END "END" ELSE "ELSE" ELSIF "ELSIF" EXCEPTION "EXCEPTION" EXISTS "EXISTS" EXIT "EXIT"
%token FALSE "FALSE" FETCH "FETCH" FOR "FOR" FROM "FROM" FUNCTION "FUNCTION" GOTO "GOTO"
%token GROUP "GROUP" HAVING "HAVING" IF "IF" IN "IN" INDEXED "INDEXED" INSERT "INSERT"
%token INTERSECT "INTERSECT" INTO "INTO" IS "IS" LIKE "LIKE" LOCK "LOCK" LONG "LONG" LOOP "LOOP"
%token MINUS "MINUS" MODE "MODE" NATURAL "NATURAL" NOWAIT "NOWAIT" NOT "NOT" NULL "NULL"
%token NUMBER "NUMBER" OF "OF" ONLY "ONLY" OPEN "OPEN" OR "OR" ORDER "ORDER" OTHERS "OTHERS"
%token OUT "OUT" PACKAGE "PACKAGE" POSITIVE "POSITIVE" PROCEDURE "PROCEDURE" RAISE "RAISE"
%token RAW "RAW" READ "READ" RECORD "RECORD" RETURN "RETURN" REVERSE "REVERSE"
%token ROLLBACK "ROLLBACK" SAVEPOINT "SAVEPOINT" SELECT "SELECT" SET "SET" SOME "SOME"
%token SUBTYPE "SUBTYPE" TABLE "TABLE" THEN "THEN" TO "TO" TRANSACTION "TRANSACTION"
%token TRUE "TRUE" TYPE "TYPE" UPDATE "UPDATE" VALUES "VALUES" VARCHAR "VARCHAR"
%token VARCHAR2 "VARCHAR2" UNION "UNION" WHEN "WHEN" WHERE "WHERE" WHILE "WHILE" WORK "WORK"

/* Operators of more than one character */
%token OUTER_JOIN "(+)" POWER "**" RANGE ".." ASSIGN ":=" CONCAT "||" LABEL_START "<<"
%token LABEL_END ">>"

/* Tokens with a text of their own */
%token IDENTIFIER QUALIFIED_NAME DBLINK_NAME BIND_VARIABLE TYPE_ATTRIBUTE ROWTYPE_ATTRIBUTE
%token CURSOR_ATTRIBUTE INTEGER_LITERAL REAL_LITERAL STRING_LITERAL AGGREGATE RELOP COMMENT_END

/* The search conditions of WHERE and HAVING, then the arithmetic, from low to high. */
%left OR
%left AND
%precedence NOT
%precedence OUTER_JOIN
%left '+' '-'
%left '*' '/'
%precedence POWER

/* Shift over reduce, twice: a SELECT that starts the text is a query, so SELECT INTO is a
   statement inside a body only; and "(" expression ")" in a condition is an expression. */
%expect 2

%start checked_unit

%%

/* ---- Units and verdicts ---- */

checked_unit
    : package                   { run.ReportCheckMessage("\n\n  Package Body ist gültig!"); }
    | procedure_body            { run.ReportCheckMessage("\n\n     Procedure ist gültig!"); }
    | function_body             { run.ReportCheckMessage("\n\n      Function ist gültig!"); }
    | block ';'                 { run.ReportCheckMessage("\n\n  PL/SQL Block ist gültig!"); }
    | query_expression          { run.ReportCheckMessage("\n\n        SELECT ist gültig!"); }
    | sql_statement             { run.ReportCheckMessage("\n\n SQL-Statement ist gültig!"); }
    ;

/* ---- Packages, subprograms and blocks ---- */

package
    : PACKAGE IDENTIFIER IS declaration_list package_initialisation_opt END end_name_opt ';'
    | PACKAGE QUALIFIED_NAME IS declaration_list package_initialisation_opt END qualified_end_name_opt ';'
    ;

package_initialisation_opt
    : BEGIN statement_list
    | %empty
    ;

procedure_heading
    : PROCEDURE IDENTIFIER { run.DeclareName(run.GetName($2), APlSqlSymbol::kProcedure); run.OpenScope(); }
      parameter_list_opt
    ;

procedure_heading_qualified
    : PROCEDURE QUALIFIED_NAME { run.DeclareName(run.GetName($2), APlSqlSymbol::kProcedure); run.OpenScope(); }
      parameter_list_opt
    ;

function_heading
    : FUNCTION IDENTIFIER { run.DeclareName(run.GetName($2), APlSqlSymbol::kFunction); run.OpenScope(); }
      parameter_list_opt RETURN datatype
    ;

function_heading_qualified
    : FUNCTION QUALIFIED_NAME { run.DeclareName(run.GetName($2), APlSqlSymbol::kFunction); run.OpenScope(); }
      parameter_list_opt RETURN datatype
    ;

procedure_body
    : procedure_heading IS declaration_list_opt block_body end_name_opt ';'           { run.LeaveScope(); }
    | procedure_heading_qualified IS declaration_list_opt block_body qualified_end_name_opt ';' { run.LeaveScope(); }
    ;

function_body
    : function_heading IS declaration_list_opt block_body end_name_opt ';'            { run.LeaveScope(); }
    | function_heading_qualified IS declaration_list_opt block_body qualified_end_name_opt ';' { run.LeaveScope(); }
    ;

procedure_specification
    : procedure_heading ';'             { run.LeaveScope(); }
    | procedure_heading_qualified ';'   { run.LeaveScope(); }
    ;

function_specification
    : function_heading ';'              { run.LeaveScope(); }
    | function_heading_qualified ';'    { run.LeaveScope(); }
    ;

parameter_list_opt
    : '(' parameter_list ')'
    | %empty
    ;

parameter_list
    : parameter
    | parameter_list ',' parameter
    ;

parameter
    : IDENTIFIER { run.DeclareName(run.GetName($1), APlSqlSymbol::kPlainName); }
      parameter_mode_opt type_reference parameter_default_opt
    ;

parameter_mode_opt
    : IN
    | OUT
    | IN OUT
    | %empty
    ;

parameter_default_opt
    : ASSIGN DEFAULT REAL_LITERAL
    | ASSIGN DEFAULT STRING_LITERAL
    | %empty
    ;

block
    : label_opt declare_section block_body IDENTIFIER   { run.LeaveScope(); }
    | label_opt declare_section block_body              { run.LeaveScope(); }
    ;

declare_section
    : DECLARE { run.OpenScope(); } declaration_list
    | %empty  { run.OpenScope(); }
    ;

block_body
    : BEGIN { run.SaveCheckingForBody(); run.SetChecking(TRUE); }
      statement_list exception_part_opt { run.RestoreCheckingOfBody(); } END
    ;

label_opt
    : LABEL_START IDENTIFIER LABEL_END
    | %empty
    ;

end_name_opt
    : IDENTIFIER
    | %empty
    ;

qualified_end_name_opt
    : QUALIFIED_NAME
    | %empty
    ;

exception_part_opt
    : EXCEPTION exception_handler_list
    | %empty
    ;

exception_handler_list
    : exception_handler
    | exception_handler_list exception_handler
    ;

exception_handler
    : WHEN exception_name_list THEN statement_list
    | WHEN OTHERS THEN statement_list
    ;

exception_name_list
    : exception_name
    | exception_name_list OR exception_name
    ;

exception_name
    : IDENTIFIER    { run.DeclareName(run.GetName($1), APlSqlSymbol::kPlainName); }
    ;

/* ---- Declarations ---- */

declaration_list
    : declaration
    | declaration_list declaration
    ;

declaration_list_opt
    : declaration_list
    | %empty
    ;

declaration
    : variable_declaration
    | subtype_declaration
    | cursor_declaration
    | exception_declaration
    | record_type_declaration
    | procedure_body
    | function_body
    | table_type_declaration
    | procedure_specification
    | function_specification
    ;

/* A variable declares the first word of its line, whatever name it has. */
variable_declaration
    : IDENTIFIER { run.DeclareName(run.GetFirstWordOfLine(), APlSqlSymbol::kPlainName); }
      constant_opt type_reference not_null_opt default_opt ';'
    ;

constant_opt
    : CONSTANT
    | %empty
    ;

not_null_opt
    : NOT NULL
    | %empty
    ;

default_opt
    : ASSIGN expression
    | DEFAULT expression
    | %empty
    ;

subtype_declaration
    : SUBTYPE IDENTIFIER { run.DeclareName(run.GetName($2), APlSqlSymbol::kPlainName); } IS type_reference ';'
    ;

cursor_declaration
    : CURSOR IDENTIFIER { run.DeclareName(run.GetName($2), APlSqlSymbol::kCursor); } IS query_expression ';'
    | CURSOR IDENTIFIER { run.DeclareName(run.GetName($2), APlSqlSymbol::kCursor); } { run.OpenScope(); }
      field_list IS query_expression ';' { run.LeaveScope(); }
    ;

exception_declaration
    : IDENTIFIER { run.DeclareName(run.GetName($1), APlSqlSymbol::kPlainName); } EXCEPTION ';'
    ;

/* The fields of a record are not declared; the record type is, once complete. */
record_type_declaration
    : TYPE IDENTIFIER IS RECORD { run.SetRecordName(run.GetName($2)); run.SetDeclaring(FALSE); }
      field_list ';' { run.SetDeclaring(TRUE); run.DeclareName(run.GetRecordName(), APlSqlSymbol::kPlainName); }
    ;

table_type_declaration
    : TYPE IDENTIFIER IS TABLE OF datatype INDEXED BY BINARY_INTEGER ';'
      { run.DeclareName(run.GetName($2), APlSqlSymbol::kPlainName); }
    ;

field_list
    : '(' field_items ')'
    ;

field_items
    : field
    | field_items ',' field
    ;

field
    : IDENTIFIER { run.DeclareName(run.GetName($1), APlSqlSymbol::kPlainName); } datatype
    ;

type_reference
    : datatype
    | TYPE_ATTRIBUTE
    | CURSOR_ATTRIBUTE
    | ROWTYPE_ATTRIBUTE
    | IDENTIFIER    { checkAlways(run, $1); }
    ;

datatype
    : BINARY_INTEGER
    | NATURAL
    | POSITIVE
    | NUMBER precision_opt
    | CHAR
    | CHAR '(' INTEGER_LITERAL ')'
    | VARCHAR
    | VARCHAR '(' INTEGER_LITERAL ')'
    | VARCHAR2
    | VARCHAR2 '(' INTEGER_LITERAL ')'
    | LONG
    | RAW
    | LONG RAW
    | BOOLEAN
    | DATE
    ;

precision_opt
    : '(' INTEGER_LITERAL ')'
    | '(' INTEGER_LITERAL ',' INTEGER_LITERAL ')'
    | %empty
    ;

/* ---- Statements, each followed by ";" ---- */

statement_list
    : statement ';'
    | statement_list statement ';'
    ;

statement
    : NULL
    | IDENTIFIER        { run.CheckNameUse(run.GetName($1)); }
    | QUALIFIED_NAME    { run.CheckNameUse(run.GetName($1)); }
    | call
    | block
    | exit_statement
    | sql_statement
    | comment_statement
    | assignment_statement
    | goto_statement
    | if_statement
    | loop_statement
    | raise_statement
    | return_statement
    ;

assignment_statement
    : IDENTIFIER { run.CheckNameUse(run.GetName($1)); } ASSIGN expression
    ;

call
    : IDENTIFIER { run.CheckNameUse(run.GetName($1)); } '(' expression_list ')'
    | QUALIFIED_NAME { run.CheckNameUse(run.GetName($1)); } '(' expression_list ')'
    ;

comment_statement
    : COMMENT_END
    ;

exit_statement
    : EXIT IDENTIFIER   { run.CheckNameUse(run.GetName($2)); }
    | EXIT IDENTIFIER   { run.CheckNameUse(run.GetName($2)); } WHEN condition
    ;

goto_statement
    : GOTO IDENTIFIER
    ;

if_statement
    : IF condition THEN statement_list elsif_parts_opt else_part_opt END IF
    ;

elsif_parts_opt
    : %empty
    | elsif_parts_opt ELSIF condition THEN statement_list
    ;

else_part_opt
    : ELSE statement_list
    | %empty
    ;

loop_statement
    : label_opt iteration_scheme_opt { run.OpenScope(); } LOOP statement_list END { run.LeaveScope(); }
      LOOP end_name_opt
    ;

/* Only numeric ranges: a cursor or a query after IN is not accepted. */
iteration_scheme_opt
    : WHILE condition
    | FOR IDENTIFIER { run.CheckNameUse(run.GetName($2)); } IN for_range
    | %empty
    ;

for_range
    : expression RANGE expression
    | REVERSE expression RANGE expression
    ;

raise_statement
    : RAISE cursor_name_opt
    ;

cursor_name_opt
    : IDENTIFIER
    | QUALIFIED_NAME
    | %empty
    ;

return_statement
    : RETURN
    | RETURN expression
    ;

/* ---- SQL statements ---- */

sql_statement
    : close_statement
    | commit_statement
    | { stopChecking(run); } delete_statement { run.RestoreCheckingOfStatement(); }
    | fetch_statement
    | { stopChecking(run); } insert_statement { run.RestoreCheckingOfStatement(); }
    | open_statement
    | rollback_statement
    | savepoint_statement
    | { stopChecking(run); } select_into_statement { run.RestoreCheckingOfStatement(); }
    | set_transaction_statement
    | { stopChecking(run); } update_any_statement { run.RestoreCheckingOfStatement(); }
    ;

close_statement
    : CLOSE IDENTIFIER  { run.CheckNameUse(run.GetName($2)); }
    ;

commit_statement
    : COMMIT work_opt comment_clause_opt
    ;

work_opt
    : WORK
    | %empty
    ;

comment_clause_opt
    : COMMENT STRING_LITERAL
    | %empty
    ;

/* The cursor of CURRENT OF is checked even inside the statement, which leaves the statement slot
   off: the rest of the body goes unchecked. */
delete_statement
    : DELETE FROM table_reference where_clause_opt
    | DELETE table_reference where_clause_opt
    | DELETE FROM table_reference CURRENT OF IDENTIFIER     { checkAlways(run, $6); }
    | DELETE table_reference CURRENT OF IDENTIFIER          { checkAlways(run, $5); }
    ;

fetch_statement
    : FETCH IDENTIFIER { run.CheckNameUse(run.GetName($2)); } INTO column_list
    | FETCH QUALIFIED_NAME { run.CheckNameUse(run.GetName($2)); } INTO column_list
    ;

insert_statement
    : INSERT INTO table_reference insert_column_list_opt insert_source
    ;

insert_column_list_opt
    : '(' column_list ')'
    | %empty
    ;

insert_source
    : VALUES '(' operand_list ')'
    | query
    ;

open_statement
    : OPEN cursor_name_opt
    | OPEN call
    ;

rollback_statement
    : ROLLBACK work_opt TO IDENTIFIER { run.CheckNameUse(run.GetName($4)); } comment_clause_opt
    | ROLLBACK work_opt TO SAVEPOINT IDENTIFIER { run.CheckNameUse(run.GetName($5)); } comment_clause_opt
    ;

savepoint_statement
    : SAVEPOINT IDENTIFIER  { run.DeclareName(run.GetName($2), APlSqlSymbol::kPlainName); }
    ;

select_into_statement
    : SELECT select_quantifier_opt select_list INTO column_list query_tail
    ;

set_transaction_statement
    : SET TRANSACTION READ ONLY
    ;

update_any_statement
    : UPDATE table_reference SET set_list where_clause_opt
    | UPDATE table_reference SET set_list CURRENT OF IDENTIFIER
    | UPDATE table_reference SET '(' column_list ')' '=' subquery where_clause_opt
    | UPDATE table_reference SET '(' column_list ')' '=' subquery CURRENT OF IDENTIFIER
    ;

set_list
    : IDENTIFIER '=' set_value
    | set_list ',' IDENTIFIER '=' set_value
    ;

set_value
    : expression
    | subquery
    ;

column_list
    : column_item
    | column_list ',' column_item
    ;

column_item
    : IDENTIFIER column_alias_opt
    | QUALIFIED_NAME column_alias_opt
    ;

column_alias_opt
    : AS IDENTIFIER
    | IDENTIFIER
    | %empty
    ;

/* ---- Queries ---- */

query_expression
    : query
    | query_expression set_operator query
    | '(' query_expression ')'
    ;

set_operator
    : UNION
    | UNION ALL
    | MINUS
    | INTERSECT
    ;

query
    : SELECT select_quantifier_opt select_list query_tail
    ;

select_quantifier_opt
    : ALL
    | DISTINCT
    | %empty
    ;

select_list
    : expression_list
    | '*'
    ;

query_tail
    : FROM table_reference_list where_clause_opt group_by_clause_opt order_by_clause_opt
    ;

table_reference_list
    : table_reference
    | table_reference_list ',' table_reference
    ;

table_reference
    : table_source
    | table_source IDENTIFIER
    ;

table_source
    : IDENTIFIER
    | QUALIFIED_NAME
    | DBLINK_NAME
    | subquery
    ;

subquery
    : '(' query_expression ')'
    ;

where_clause_opt
    : WHERE search_condition
    | %empty
    ;

group_by_clause_opt
    : GROUP BY column_list having_clause_opt
    | %empty
    ;

having_clause_opt
    : HAVING search_condition
    | %empty
    ;

order_by_clause_opt
    : ORDER BY order_list
    | %empty
    ;

order_list
    : order_item
    | order_list ',' order_item
    ;

order_item
    : column_item
    | INTEGER_LITERAL
    ;

/* ---- Expressions and conditions ---- */

expression
    : expression '+' expression
    | expression '-' expression
    | expression '*' expression
    | expression '/' expression
    | expression POWER INTEGER_LITERAL
    | '(' expression ')'
    | expression OUTER_JOIN
    | call
    | aggregate_call
    | operand
    ;

expression_list
    : expression
    | expression_list ',' expression
    ;

aggregate_call
    : AGGREGATE '(' '*' ')'
    | AGGREGATE '(' DISTINCT column_item ')'
    | AGGREGATE '(' ALL expression ')'
    | AGGREGATE '(' expression ')'
    ;

operand
    : string_expression
    | QUALIFIED_NAME    { run.CheckNameUse(run.GetName($1)); }
    | BIND_VARIABLE     { run.CheckNameUse(run.GetName($1)); }
    | IDENTIFIER        { run.CheckNameUse(run.GetName($1)); }
    | REAL_LITERAL
    | INTEGER_LITERAL
    | TRUE
    | FALSE
    | NULL
    ;

operand_list
    : operand
    | operand_list ',' operand
    ;

string_expression
    : STRING_LITERAL
    | string_expression CONCAT STRING_LITERAL
    ;

/* IF, ELSIF, WHILE and EXIT WHEN; a leading NOT applies to the whole or-condition. */
condition
    : or_condition
    | NOT or_condition
    ;

or_condition
    : and_condition
    | or_condition OR and_condition
    ;

and_condition
    : condition_primary
    | and_condition AND condition_primary
    ;

/* A call is a condition through expression; a rule of its own here would never be reduced, as
   the earlier rule wins. */
condition_primary
    : '(' condition ')'
    | expression
    | predicate
    | CURSOR_ATTRIBUTE
    ;

/* WHERE and HAVING */
search_condition
    : search_condition OR search_condition
    | search_condition AND search_condition
    | NOT search_condition
    | '(' search_condition ')'
    | predicate
    ;

predicate
    : comparison
    | between_condition
    | like_condition
    | null_test
    | in_condition
    | quantified_comparison
    | exists_condition
    ;

comparison
    : expression RELOP expression
    | expression '=' expression
    | expression RELOP subquery
    | expression '=' subquery
    ;

between_condition
    : expression BETWEEN expression AND expression
    | expression NOT BETWEEN expression AND expression
    ;

like_condition
    : expression LIKE operand
    | expression NOT LIKE operand
    ;

null_test
    : IDENTIFIER IS NULL
    | QUALIFIED_NAME IS NULL
    | IDENTIFIER IS NOT NULL
    | QUALIFIED_NAME IS NOT NULL
    ;

in_condition
    : expression IN '(' query_expression ')'
    | expression NOT IN '(' query_expression ')'
    | expression IN '(' operand_list ')'
    | expression NOT IN '(' operand_list ')'
    ;

quantified_comparison
    : expression RELOP quantifier subquery
    | expression '=' quantifier subquery
    ;

quantifier
    : ANY
    | ALL
    | SOME
    ;

exists_condition
    : EXISTS subquery
    ;

%%

/* The scanner's next token; a fatal scanner error is reported and ends the run as a syntax error
   would, without a second report. */
static int plsqlcheck_lex(int* yylval, yyscan_t scanner, APlSqlCheckRun& run)
{
    *yylval = -1;
    try
    {
        return plsqlcheck_scan(yylval, scanner);
    }
    catch (const GrammarScannerFailure& failure)
    {
        run.ReportCheckMessage(CString("\n\n") + failure.message);
        return PC_PLSQLCHECK_error;
    }
}

static void plsqlcheck_error(yyscan_t, APlSqlCheckRun& run, const char* message)
{
    run.ReportCheckError(message);
}
