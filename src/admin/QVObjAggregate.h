#pragma once
#include "db/QVTableRecord.h"

// One aggregate value of one column of one table under a condition: the highest number of a
// series, the total of a set of rows, the number of rows.
class QVObjAggregate : public QVTableRecord {
public:
    static constexpr int ObjectId = 10310;
    enum Function { Unusable = 0, Max = 1, Min = 2, Avg = 3, Sum = 4, Count = 5, Distinct = 6 };
    static constexpr int ExpressionSize = 50;
    static constexpr int TextResultSize = 130;

    // function 1 to 6; kind 'C' for a text result of textWidth bytes (terminator included, at
    // most 130), 'N' for a number (AVG, SUM and COUNT are always numbers). Another function or
    // kind, a blank table or an expression longer than 49 characters leave the object unusable.
    QVObjAggregate(QVDbase* connection, int function, const char* table, const char* column, char kind,
                   int textWidth);

    // True when the query returned a row; the value is then in textResult or numberResult.
    bool Compute(const char* condition);
    bool IsUsable() const { return function_ != Unusable; }
    char Kind() const { return kind_; }

    bool FormatPrintLine(char* buffer, int printKind) override;
    bool RebuildIndexes() override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char textResult[TextResultSize] = "";
    double numberResult = 0;

private:
    bool BuildExpression(const char* column);

    int function_;
    char kind_;
    char table_[64] = "";
    char expression_[ExpressionSize] = "";
};
