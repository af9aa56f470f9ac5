-- Drop the object table PEOPLE
DROP TABLE APP.PEOPLE
/
-- Creation of object table PEOPLE
CREATE TABLE APP.PEOPLE
	OF APP.PERSON_T
/
GRANT SELECT ON APP.PEOPLE TO CLERK
/
-- Drop the object table Places
DROP TABLE APP."Places"
/
-- Creation of object table Places
CREATE TABLE APP."Places"
	OF LIB.PLACE_T
/
