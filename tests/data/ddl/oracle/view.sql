-- Drop the view EMP_V
DROP VIEW APP.EMP_V
/
-- Creation of view EMP_V
CREATE OR REPLACE VIEW APP.EMP_V(
	ENAME,
	"Hire Date",
	SAL)
	AS
	SELECT ename,
       hired "Hire Date",

       sal
FROM   emp
/
