#pragma once

// Functions on the program's single-byte texts (C strings, Windows-1252). Functions that change a
// text do it in place and never make it longer.

// Removes the trailing blanks (' ' only). A null or empty text is left alone.
void TrimRight(char* text);
// Removes the leading blanks (' ' only), moving the rest to the start of the text.
void TrimLeft(char* text);
// Removes every blank of the text and returns the text.
char* RemoveSpaces(char* text);
