#pragma once

// The messages of the database layer about values that cannot go into or come out of a table as
// they stand: each posted to the error box (ErrorSink) with the table and column it concerns.
class ValueReport {
public:
    enum Message : unsigned short {
        CutOnRead = 61300,          // a stored text longer than the record's buffer
        CutRecordNotWritten = 61301, // an update of a record read cut
        CounterNotANumber = 61302,  // a counter row whose number is no number
        ConditionTooLong = 61303,   // a lookup value too long for the condition
        UnassignedByte = 61304,     // a text holding a byte Windows-1252 leaves unassigned
        UnassignedByteInStatement = 61305,
        IdentifierTooLong = 61306,  // a record found by a condition too long to address it again
    };

    // The message with the table and column (or the table alone) filled in; when the catalogue
    // has no text, the names alone, so that the report still says where.
    static void Post(Message message, const char* table, const char* column = nullptr);
    static void Post(Message message);
    static void PostCounter(const char* table, long code);
};
