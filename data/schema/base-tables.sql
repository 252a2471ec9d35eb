-- The base tables of the starting database. The program adds every later table, column and
-- view itself at each start. Yes/no columns are INTEGER 0 or 1, dates are day numbers (REAL)
-- and texts compare without regard to case.

CREATE TABLE ST (
  st01 TEXT COLLATE NOCASE
);

CREATE TABLE Students (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE StudentClass (
  idstudent INTEGER,
  idclass INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE EnrolmentForm (
  idstudent INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Exams (
  idstudent INTEGER,
  idclass INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Attendance (
  idstudent INTEGER,
  idclass INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Classes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE ClassLevels (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE ClassChanges (
  idstudent INTEGER,
  idclass INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Teachers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Nationalities (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT COLLATE NOCASE,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Visas (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  deleted INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE options (
  id INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE TempTutors (
  id INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE CancelSessions (
  id INTEGER PRIMARY KEY AUTOINCREMENT
);
