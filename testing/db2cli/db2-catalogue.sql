-- TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
-- The DB2 catalogue the DB2 tree reads, as plain tables of a PostgreSQL database the tests reach
-- through the stand-in CLI library: the syscat views the tree lists (lower-case names, as the
-- tree's statements fold to them) and sysibm.syssequences. Rows: the schemas SHOP, EMPTY, O'NEIL,
-- SYSCAT and SYSIBM; SHOP's tables (a view among them, as the catalogue lists views too), its
-- view and their columns out of name order; O'NEIL's table; catalogue views of SYSCAT;
-- tablespaces and a bufferpool. SHOP and EMPTY also exist as real schemas, so drops reach them.
CREATE SCHEMA syscat;
CREATE SCHEMA sysibm;
CREATE TABLE syscat.schemata (schemaname varchar(128));
CREATE TABLE syscat.tables (tabschema varchar(128), tabname varchar(128), type char(1));
CREATE TABLE syscat.views (viewschema varchar(128), viewname varchar(128));
CREATE TABLE syscat.columns (tabschema varchar(128), tabname varchar(128), colname varchar(128), colno integer,
                             typename varchar(18), length integer, scale smallint, nulls char(1));
CREATE TABLE syscat.tablespaces (tbspace varchar(18));
CREATE TABLE syscat.bufferpools (bpname varchar(18));
CREATE TABLE sysibm.syssequences (seqschema varchar(128), seqname varchar(128));

INSERT INTO syscat.schemata VALUES ('SHOP'), ('EMPTY'), ('O''NEIL'), ('SYSCAT'), ('SYSIBM');
INSERT INTO syscat.tables VALUES ('SHOP', 'CUSTOMER', 'T'), ('SHOP', 'ORDERS', 'T'), ('SHOP', 'V_ORDERS', 'V'),
    ('SHOP', 'A"B', 'T'), ('O''NEIL', 'NOTE', 'T'), ('SYSCAT', 'TABLES', 'V'), ('SYSCAT', 'COLUMNS', 'V'),
    ('SYSCAT', 'SCHEMATA', 'V'), ('SYSIBM', 'SYSTABLES', 'T');
INSERT INTO syscat.views VALUES ('SHOP', 'V_ORDERS');
INSERT INTO syscat.columns VALUES
    ('SHOP', 'CUSTOMER', 'CUST_NO', 0, 'INTEGER', 4, 0, 'N'),
    ('SHOP', 'CUSTOMER', 'NAME', 2, 'VARCHAR', 60, 0, 'N'),
    ('SHOP', 'CUSTOMER', 'CITY', 1, 'VARCHAR', 40, 0, 'Y'),
    ('SHOP', 'CUSTOMER', 'BALANCE', 3, 'DECIMAL', 10, 2, 'Y'),
    ('SHOP', 'CUSTOMER', 'RATING', 4, 'FLOAT', 8, 0, 'Y'),
    ('SHOP', 'ORDERS', 'ORDER_NO', 0, 'INTEGER', 4, 0, 'N'),
    ('O''NEIL', 'NOTE', 'TEXT', 0, 'VARCHAR', 80, 0, 'Y');
INSERT INTO syscat.tablespaces VALUES ('SYSCATSPACE'), ('USERSPACE1'), ('TEMPSPACE1');
INSERT INTO syscat.bufferpools VALUES ('IBMDEFAULTBP');

CREATE SCHEMA "SHOP";
CREATE TABLE "SHOP"."ORDERS" (order_no integer);
CREATE TABLE "SHOP"."A""B" (x integer);
CREATE SCHEMA "EMPTY";
