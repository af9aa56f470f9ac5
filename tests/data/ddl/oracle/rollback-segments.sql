-- Drop the rollback segment RBS01
DROP ROLLBACK SEGMENT RBS01
/
-- Creation of rollback segment RBS01
CREATE PUBLIC ROLLBACK SEGMENT RBS01
	TABLESPACE RBS
	STORAGE (
		INITIAL 64 K
		NEXT 1024 K
		MINEXTENTS 2
		MAXEXTENTS UNLIMITED
	)
/
-- Drop the rollback segment rbs_local
DROP ROLLBACK SEGMENT "rbs_local"
/
-- Creation of rollback segment rbs_local
CREATE ROLLBACK SEGMENT "rbs_local"
	TABLESPACE RBS
/
