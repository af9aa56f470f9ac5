-- TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
-- The Velocis catalogue of the tree tests, as SQLite tables of the names the program's catalogue
-- statements read: three databases (SALES and HR each with a table CUSTOMER of its own, EMPTY
-- without tables), their tables, views, columns with their types, indexes, and the server's
-- procedures, functions, filters and users. VelocisStandInLink::MakeCatalogue runs it on a
-- test's SQLite file.
CREATE TABLE sysdb (name VARCHAR(32), dbid INTEGER);
INSERT INTO sysdb VALUES ('SALES', 1), ('HR', 2), ('EMPTY', 3);

CREATE TABLE systable (name VARCHAR(32), dbid INTEGER, tableid INTEGER);
INSERT INTO systable VALUES ('CUSTOMER', 1, 1), ('ORDERS', 1, 2), ('O''BRIEN', 1, 3),
                            ('CUSTOMER', 2, 1), ('EMPLOYEE', 2, 2);

CREATE TABLE sysview (name VARCHAR(32), dbid INTEGER);
INSERT INTO sysview VALUES ('V_CUSTOMER', 1), ('V_STAFF', 2);

CREATE TABLE systypes (data_type INTEGER, type_name VARCHAR(32));
INSERT INTO systypes VALUES (1, 'CHAR'), (3, 'DECIMAL'), (4, 'INTEGER'), (9, 'DATE'), (12, 'VARCHAR');

CREATE TABLE syscolumn (name VARCHAR(32), dbid INTEGER, tableid INTEGER, data_type INTEGER,
                        size INTEGER, prec INTEGER, scale INTEGER);
INSERT INTO syscolumn VALUES ('CUST_ID', 1, 1, 4, 0, 10, NULL), ('NAME', 1, 1, 12, 40, 0, NULL),
                             ('BALANCE', 1, 1, 3, 0, 10, 2), ('CREATED', 1, 1, 9, NULL, NULL, NULL),
                             ('ORDER_NO', 1, 2, 4, 0, 10, NULL), ('NOTE', 1, 3, 1, 20, 0, NULL),
                             ('HR_ID', 2, 1, 4, 0, 10, NULL), ('EMP_NAME', 2, 2, 12, 60, 0, NULL);

CREATE TABLE sysindex (name VARCHAR(32), dbid INTEGER, tableid INTEGER);
INSERT INTO sysindex VALUES ('CUSTOMER_PK', 1, 1), ('CUSTOMER_NAME', 1, 1), ('OBRIEN_NOTE', 1, 3),
                            ('HR_CUSTOMER_PK', 2, 1);

CREATE TABLE sysproc (name VARCHAR(32));
INSERT INTO sysproc VALUES ('P_SHIP'), ('P_BILL');

CREATE TABLE sysfunc (name VARCHAR(32), module VARCHAR(32));
INSERT INTO sysfunc VALUES ('F_TAX', 'salesmod'), ('F_NET', 'salesmod');

CREATE TABLE sysfilter (name VARCHAR(32));
INSERT INTO sysfilter VALUES ('FLT_ACTIVE');

CREATE TABLE sysuser (name VARCHAR(32));
INSERT INTO sysuser VALUES ('ann'), ('bob'), ('guest');
