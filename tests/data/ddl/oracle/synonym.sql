-- Drop the synonym EMP_S
DROP SYNONYM APP.EMP_S
/
-- Creation of synonym EMP_S
CREATE SYNONYM APP.EMP_S
	FOR HR.EMP
/
