#pragma once

// The message catalogue: every text shown to the user is read by number from the file
// "KMXMSG.<language>" (language from the environment variable KMXLANG, "ITA" without it).
//
// File format: an index of one 4-byte entry per message number n at offset 4 x n (bytes 0-2 the
// text's offset, 24-bit little-endian; byte 3 its length), then the texts, without terminators, in
// Windows-1252. Message numbers 0-65535, texts of at most 255 bytes.
//
// Texts are returned in a ring of 1,024 bytes: a text stays valid until later lookups have filled
// the ring up to it again; callers that keep a text copy it.

// Captions of the code key (message 1) and of the description key (message 2) of the search windows.
extern char CodeKeyCaption[16];
extern char DescriptionKeyCaption[16];

// Opens the catalogue in the current folder, else in "VantexKORMA" below the common data folder,
// and loads the two key captions. A catalogue that cannot be opened is reported once, here, in the
// database layer's error box (ErrorSink).
void OpenMessageCatalogue();
// The text of a message. Never fails: with no catalogue open, or for an index entry or a text
// lying outside the file, the text is empty.
const char* GetMessageText(unsigned short number);
void CloseMessageCatalogue();
// True while a catalogue is open.
bool IsMessageCatalogueOpen();

// Every lookup first offers the message number (as text, in a 2,048-byte buffer) to this hook, which
// the customisation hooks install; a false answer means the hook wrote the text to show into the
// buffer. Null: no hook.
using MessageTextHook = bool (*)(char* text);
void SetMessageTextHook(MessageTextHook hook);
