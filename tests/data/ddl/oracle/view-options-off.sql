CREATE VIEW EMP_V(
	ENAME,
	"Hire Date",
	SAL)
	AS
	SELECT ename,
       hired "Hire Date",

       sal
FROM   emp
/
