-- The base tables of the starting database. The program adds every later table, column and
-- view itself at each start. Yes/no columns are INTEGER 0 or 1, dates are day numbers (REAL)
-- and texts compare without regard to case.

CREATE TABLE ST (
  st01 TEXT COLLATE NOCASE
);

CREATE TABLE Students (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  surname TEXT COLLATE NOCASE,
  firstname TEXT COLLATE NOCASE,
  street TEXT COLLATE NOCASE,
  postcode TEXT COLLATE NOCASE,
  town TEXT COLLATE NOCASE,
  email TEXT COLLATE NOCASE,
  phonehome TEXT COLLATE NOCASE,
  phonemobile TEXT COLLATE NOCASE,
  description TEXT COLLATE NOCASE,
  score INTEGER,
  picture BLOB,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE StudentClass (
  idstudent INTEGER,
  idclass INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE EnrolmentForm (
  idstudent INTEGER,
  ef01 TEXT COLLATE NOCASE,
  ef02 INTEGER,
  ef09 INTEGER,
  ef27 REAL,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Exams (
  idclass INTEGER,
  idstudent INTEGER,
  score INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Attendance (
  idstudent INTEGER,
  idclass INTEGER,
  [date] REAL,
  idoption INTEGER,
  [desc] TEXT COLLATE NOCASE,
  checked INTEGER NOT NULL DEFAULT 0,
  deleted INTEGER NOT NULL DEFAULT 0
);

-- The class readers take these nine columns by position.
CREATE TABLE Classes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  level TEXT COLLATE NOCASE,
  codecollege TEXT COLLATE NOCASE,
  codeschool TEXT COLLATE NOCASE,
  [start] REAL,
  [end] REAL,
  idteacher INTEGER,
  days TEXT COLLATE NOCASE,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE ClassLevels (
  level INTEGER,
  name TEXT COLLATE NOCASE,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE ClassChanges (
  idstudent INTEGER,
  idclass INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);

-- The staff list reads the first six columns by position.
CREATE TABLE Teachers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  surname TEXT COLLATE NOCASE,
  firstname TEXT COLLATE NOCASE,
  phonehome TEXT COLLATE NOCASE,
  phonemobile TEXT COLLATE NOCASE,
  email TEXT COLLATE NOCASE,
  deleted INTEGER NOT NULL DEFAULT 0
);

-- A person's marital status, qualification and gender; at most one live row per person.
CREATE TABLE T01 (
  tid INTEGER,
  t01 INTEGER,
  t02 TEXT COLLATE NOCASE,
  t03 INTEGER,
  t04 TEXT COLLATE NOCASE,
  t05 TEXT COLLATE NOCASE,
  t06 TEXT COLLATE NOCASE,
  t07 TEXT COLLATE NOCASE,
  t08 TEXT COLLATE NOCASE,
  t09 TEXT COLLATE NOCASE,
  t10 TEXT COLLATE NOCASE,
  deleted INTEGER NOT NULL DEFAULT 0
);

-- A person's job title, salary date and amounts; at most one live row per person.
CREATE TABLE SalaryInfo (
  teacherid INTEGER,
  JobTitle TEXT COLLATE NOCASE,
  SalaryDate REAL,
  BasicSalary REAL,
  Tax REAL,
  SocialSecurity REAL,
  Loan REAL,
  Bonus REAL,
  Advance REAL,
  GrossSalary REAL,
  NetSalary REAL,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Nationalities (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT COLLATE NOCASE,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Visas (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT COLLATE NOCASE,
  deleted INTEGER NOT NULL DEFAULT 0
);

-- One row per attendance state; the id is the state's number.
CREATE TABLE options (
  id INTEGER PRIMARY KEY,
  name TEXT COLLATE NOCASE
);
INSERT INTO options (id, name) VALUES (0, '--'), (1, 'Present'), (2, 'Late'), (3, 'Sick'), (4, 'Absent');

CREATE TABLE TempTutors (
  venue TEXT COLLATE NOCASE,
  code TEXT COLLATE NOCASE,
  name1 TEXT COLLATE NOCASE,
  from1 REAL,
  to1 REAL,
  reason TEXT COLLATE NOCASE,
  name2 TEXT COLLATE NOCASE,
  from2 REAL,
  to2 REAL,
  name3 TEXT COLLATE NOCASE,
  [date] REAL,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE CancelSessions (
  subject TEXT COLLATE NOCASE,
  venue TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  code TEXT COLLATE NOCASE,
  [from] REAL,
  [to] REAL,
  reason TEXT COLLATE NOCASE,
  name2 TEXT COLLATE NOCASE,
  [date] REAL,
  deleted INTEGER NOT NULL DEFAULT 0
);
