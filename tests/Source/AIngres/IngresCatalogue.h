// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test data of the Ingres tree tests: the catalogue tables of an Ingres database made in the
// stand-in OpenAPI library's SQLite (iitables, iiprocedures, iisynonyms, iicolumns, iiindexes,
// iiindex_columns, iiconstraints, iiintegrities, iikeys) and the script answering what SQLite
// cannot run as Ingres writes it (the integrity names, the drops). Owners ann, bob and "$ingres";
// ann and bob each have a table "orders" with an index "ix_orders" and a key "pk_orders"; ann has
// a table named o'dd and an empty table.
#pragma once

#include "IiapiStandInLink.h"

// The script: the integrity statements of the tables with integrities, the drops that succeed and
// one the server refuses.
inline constexpr const char* kIngresCatalogueScript =
    "answer SELECT 'Integrity ' + CHAR (integrity_number) FROM   iiintegrities WHERE  table_name = 'orders' "
    "AND    table_owner = 'ann' ORDER BY integrity_number\n"
    "columns col1\n"
    "row Integrity 7\n"
    "answer SELECT 'Integrity ' + CHAR (integrity_number) FROM   iiintegrities WHERE  table_name = 'orders' "
    "AND    table_owner = 'bob' ORDER BY integrity_number\n"
    "columns col1\n"
    "answer DROP TABLE ann.customer\n"
    "answer DROP INDEX \"$ingres\".iirel_idx\n"
    "answer DROP PROCEDURE ann.p_bill\n"
    "fail query DROP VIEW ann.v_orders | 5001 view is in use\n";

// Makes the catalogue tables with their rows; false with the reason in *pError.
inline bool FillIngresCatalogue(IiapiStandInLink& standIn, CString* pError)
{
    return standIn.Sql(
        "CREATE TABLE iitables(table_name VARCHAR(32), table_owner VARCHAR(32), table_type VARCHAR(1));"
        "INSERT INTO iitables VALUES('orders','ann','T'),('orders','bob','T'),('o''dd','ann','T'),"
        "('customer','ann','T'),('empty_t','ann','T'),('iirelation','$ingres','T'),"
        "('ix_orders','ann','I'),('ix_orders','bob','I'),('iirel_idx','$ingres','I'),"
        "('v_orders','ann','V'),('iitables_v','$ingres','V');"
        "CREATE TABLE iiprocedures(procedure_name VARCHAR(32), procedure_owner VARCHAR(32));"
        "INSERT INTO iiprocedures VALUES('p_bill','ann'),('p_bill','ann'),('p_sys','$ingres');"
        "CREATE TABLE iisynonyms(synonym_name VARCHAR(32), synonym_owner VARCHAR(32));"
        "INSERT INTO iisynonyms VALUES('s_ord','ann'),('s_ord','$ingres');"
        "CREATE TABLE iicolumns(table_name VARCHAR(32), table_owner VARCHAR(32), column_name VARCHAR(32),"
        " column_datatype VARCHAR(32), column_length INTEGER, column_nulls VARCHAR(1), column_sequence "
        "INTEGER);"
        "INSERT INTO iicolumns "
        "VALUES('orders','ann','code','char',8,'N',3),('orders','ann','id','integer',4,'N',1),"
        "('orders','ann','note','varchar',40,'Y',2),('orders','bob','other','integer',4,'Y',1),"
        "('o''dd','ann','q','integer',4,'N',1),('customer','ann','name','varchar',30,'Y',1);"
        "CREATE TABLE iiindexes(index_name VARCHAR(32), index_owner VARCHAR(32), base_name VARCHAR(32),"
        " base_owner VARCHAR(32));"
        "INSERT INTO iiindexes VALUES('ix_orders','ann','orders','ann'),('ix_orders','bob','orders','bob'),"
        "('ix_odd','ann','o''dd','ann'),('iirel_idx','$ingres','iirelation','$ingres');"
        "CREATE TABLE iiindex_columns(index_name VARCHAR(32), index_owner VARCHAR(32), column_name "
        "VARCHAR(32),"
        " key_sequence INTEGER);"
        "INSERT INTO iiindex_columns VALUES('ix_orders','ann','code',2),('ix_orders','ann','id',1),"
        "('ix_orders','bob','other',1),('ix_odd','ann','q',1);"
        "CREATE TABLE iiconstraints(table_name VARCHAR(32), schema_name VARCHAR(32), constraint_name "
        "VARCHAR(32),"
        " constraint_type VARCHAR(1));"
        "INSERT INTO iiconstraints VALUES('orders','ann','ck_b','C'),('orders','ann','fk_orders','R'),"
        "('orders','ann','uq_orders','U'),('orders','ann','ck_a','C'),('orders','ann','pk_orders','P'),"
        "('orders','bob','pk_orders','P'),('o''dd','ann','ck_odd','C');"
        "CREATE TABLE iiintegrities(table_name VARCHAR(32), table_owner VARCHAR(32), integrity_number "
        "INTEGER);"
        "INSERT INTO iiintegrities VALUES('orders','ann',7);"
        "CREATE TABLE iikeys(constraint_name VARCHAR(32), schema_name VARCHAR(32), column_name VARCHAR(32),"
        " key_position INTEGER);"
        "INSERT INTO iikeys VALUES('pk_orders','ann','code',2),('pk_orders','ann','id',1),"
        "('pk_orders','bob','other',1),('uq_orders','ann','note',1),('fk_orders','ann','code',1);",
        pError);
}
