#pragma once
#include <cstddef>
#include <string>

// Where the report templates, the document templates and the user reports live by default (below
// the common data folder, in "VantexKORMA"), and whether a company's template folder is as new as
// the templates installed with the program.

// Each copies the folder, ending in '/', into the buffer; false, and the buffer emptied, when it
// does not fit. With no common data folder the folder is the empty text.
bool DefaultReportsFolder(char* buffer, size_t size);
bool DefaultDocumsFolder(char* buffer, size_t size);
bool DefaultUserReportsFolder(char* buffer, size_t size);

// True when the folder's "repx.ini" holds a VERSION (section REPORTS or DOCUMS) at least that of
// the installed templates; always true when the installed folder has no version, false when the
// given folder has none.
bool IsReportsVersionCurrent(const char* folder);
bool IsDocumsVersionCurrent(const char* folder);

// A path as a company column holds it: trailing blanks cut and, when asked (a MySQL data source),
// '\' turned into '/' within the first 128 characters.
std::string ColumnPathText(const char* column, bool slashes);
// The folder text as a company column holds it: trailing blanks cut, '\' turned into '/' within the
// first 128 characters when asked (a MySQL data source), a final '/' added. Empty for a blank text.
std::string CompanyFolderText(const char* column, bool slashes);
// Copies text into the buffer when it fits with its terminator; otherwise empties it and answers false.
bool CopyFolderText(const std::string& text, char* buffer, size_t size);
