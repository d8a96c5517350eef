#pragma once
#include <memory>
#include <string>
#include <vector>

class QVObjGIAUBICA;
class QVObjTAGLIE;

// The lines of the print of the stock in the warehouse locations over the joined rows of the
// location stock, one line a call (true when the row is finished): a blank line and the heading of
// each warehouse (locations held per warehouse) and of each location with its dimensions, the line
// of each article, and the article's stock by size, six sizes a line.
class LocationStockPrint {
public:
    explicit LocationStockPrint(QVObjGIAUBICA& stock);
    ~LocationStockPrint();

    bool Line(char* buffer, int kind);
    // Back to the first row: the next row opens with its headings.
    void Reset();

private:
    bool Produce(std::string& line);
    bool ArticleLine(std::string& line);
    bool SizeLine(std::string& line);
    bool DimensionLine(std::string& line, int dimension);
    void Declare();
    // The twenty labels of the size grid, read once per grid (up to twenty grids); blank labels for
    // a grid that does not exist.
    void LookupSizeLabels(const char* grid);

    QVObjGIAUBICA& s_;
    std::unique_ptr<QVObjTAGLIE> grid_;
    int state_ = 0;
    std::string previousWarehouse_;
    std::string previousLocation_;
    bool firstRow_ = true;
    bool sizeGroups_[4] = {};
    char labels_[20][5] = {};
    struct CachedGrid {
        std::string code;
        char labels[20][5];
    };
    std::vector<CachedGrid> cache_;
};
