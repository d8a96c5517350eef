#pragma once
#include <cstddef>

class CWindow;

// Thin system services: documents and links opened with the desktop's handler, keyed links of the
// maker's web services, programs started without a shell, profile files, locale separators and the
// system-error box.

// Opens a document or link; a result above 32 on success, else the failure box is shown and its
// result (never above 32) returned.
int ShellOpen(const char* target);
// The same with a verb ("open", "edit"); the desktop's handler opens the file for either.
int ShellExecuteVerb(const char* verb, const char* target);
// Opens the link with a new one-time key appended as "?k=" or "&k=" (at most 443 characters of the
// link are kept). The installation code for the key is set by the start-up.
int OpenLinkWithKey(const char* url);
void SetLinkKeyInstallation(const char* code4, const char* code2, bool secondEdition);
// The link OpenLinkWithKey opens: the link cut to 443 characters, the separator and the key.
void BuildKeyedLink(const char* url, const char* key, char* out, size_t size);
// Starts a program from a command line, split into words at blanks ("..." keeps blanks in a word);
// never through a shell. Above 31 on success, 2 when the program was not found, 0 otherwise.
int RunProgram(const char* commandLine);
// Lines up the minimised program windows over the window; the number of windows placed.
int ArrangeIconWindows(CWindow* window);
// Brings the window to the front of the program's windows; 0 when there is none.
int BringWindowToFront(CWindow* window);
// Hands a message with its two parameters to the window at once (CWindow::DoMessage) and returns
// its answer; 0 when there is no window.
long SendWindowMessage(CWindow* window, int message, long first, long second);
// The print run's cursors, a metronome swinging while the lines go out: 0 upright, 1 leaning left,
// 2 leaning right. Other values, and any value before LoadWaitCursors or after DestroyWaitCursors,
// change nothing.
void LoadWaitCursors();
void SetWaitCursor(int which);
void DestroyWaitCursors();
// The physical size of the default printer's page in points (1/72 inch); false, with both sizes 0,
// when it is unknown (no default printer).
bool GetPhysicalPageSize(int& width, int& height);
// Raises the limit of open files of the process to the number (within the system's hard limit); a
// limit already higher is never lowered. The limit in force after.
int SetFileHandleCount(int count);
// The current and the temporary folder (the latter private to the user, with a trailing '/').
// The length of the path, or 0 when it does not fit the buffer (which is then untouched).
size_t GetCurrentFolder(char* buffer, size_t size);
size_t GetTempFolder(char* buffer, size_t size);
// Nonzero when the program runs for a user of a remote session.
int IsRemoteDesktop();
// The profile (INI) file functions: the length of the value copied (cut to size - 1), and true when
// the value was written.
size_t ReadProfileString(const char* section, const char* key, const char* fallback, char* buffer, size_t size,
                         const char* file);
bool WriteProfileString(const char* section, const char* key, const char* value, const char* file);
// The user locale's decimal and thousands separators (up to 31 characters each); false when the
// decimal separator cannot be read (the thousands buffer is then untouched).
bool GetLocaleSeparators(char* decimal, char* thousands);
void SleepMilliseconds(unsigned milliseconds);
// Shows the last system error (errno) in a box with the caption, after the message and the detail
// (at most 1,024 characters of it) when given.
int ShowSystemError(const char* caption, const char* message, const char* detail);
