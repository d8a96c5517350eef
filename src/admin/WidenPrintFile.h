#pragma once

// Converts a print file of 132-byte records, each followed by one separator byte, into one of
// 220-byte records (88 blanks added to each) with the same separators. The target always ends
// with one blank record and a zero separator. A last record shorter than 132 bytes keeps its
// bytes, padded with blanks. Returns 0 done, 1 the source cannot be opened, 2 the target cannot
// be created, 3 a write failed.
int WidenPrintFile(const char* source, const char* target);
