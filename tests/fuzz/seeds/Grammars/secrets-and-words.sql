create user bob identified by hunter22;
connect scott/tiger@orcl
select ename, v$session, %rowtype, _x, .y from emp
Ã¤Ã¶ ÿþ x
