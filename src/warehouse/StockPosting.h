#pragma once
#include <memory>
#include <string>

class QVDbase;
class QVObjGIAC;
class QVObjGIACESE;
class QVObjGIACTAG;
class QVObjGIAUBICA;

// How a movement row moves the stock: the eleven bucket signs of its causal (inventory, loads,
// other loads, unloads, other unloads, customer orders, supplier orders, committed, awaiting
// inspection, awaiting shipment, awaiting scrapping) and what they reach.
struct StockSigns {
    static constexpr int Buckets = 11;
    char sign[Buckets] = {};
    bool quantities = true;  // MOVAQUANT 'S'
    bool values = true;      // MOVAVALOR 'S'
    bool withTotal = true;   // the all-warehouse rows move too
    bool opening = false;    // the company's opening causal: no size availability for inventory
};

// One movement row as the totals see it.
struct StockMove {
    const char* year;
    const char* warehouse;
    const char* article;
    const char* location;
    double quantity;
    double price;       // net unit price
    double euroPrice;   // net unit price in euro (0 when euro amounts are not kept)
    const double* sizes;  // 20 quantities, or null for a row without sizes
};

// Applies movement rows to the running stock totals: order and commitment totals, yearly stock,
// stock by size and by location. Every row it reaches is first found or created (behind the
// tables' unique keys, in the caller's transaction), then moved by relative updates. A failed
// lookup or update makes Apply answer false: the caller rolls its transaction back.
class StockPosting {
public:
    StockPosting(QVDbase* connection, const char* date, const char* user, bool locationsPerWarehouse);
    ~StockPosting();

    // direction +1 posts, -1 takes a posting back. orders: the order buckets move the order
    // totals; sizeOrders: they move the size availability; locations: the location stock moves.
    bool Apply(const StockSigns& signs, const StockMove& move, int direction, bool orders, bool sizeOrders,
               bool locations);

    // Readings of the rows of a key (warehouse 3 + article 30), each false when its row is missing
    // and could not be created.
    bool ReadOrders(const char* key, double& supplierOrders, double& customerOrders);
    // The stock on hand of the year (inventory plus loads less unloads) and the committed quantity.
    bool ReadYear(const char* key, const char* year, double& stock, double& committed);
    // The loads and the inventory of the year, quantities, values and euro values.
    struct YearValues {
        double loadQ, loadV, euroLoadV, inventoryQ, inventoryV, euroInventoryV;
    };
    bool ReadYearValues(const char* key, const char* year, YearValues& values);
    bool ReadSizes(const char* key, const char* year, double (&stock)[20], double (&available)[20]);
    // The location stock of a key warehouse 3 + location 10 + article 30, with its sizes.
    bool ReadLocation(const char* key, double& stock, double (&sizes)[20]);

private:
    bool ApplyOrders(const StockSigns& signs, const StockMove& move, double q, double v, double e, bool orders);
    bool ApplyYearly(const StockSigns& signs, const StockMove& move, int direction, double q, double v, double e);
    bool ApplyLocation(const StockSigns& signs, const StockMove& move, int direction);
    bool ApplySizes(const StockSigns& signs, const StockMove& move, int direction, bool sizeOrders);
    void UseYear(const char* year);
    static std::string Key(const char* warehouse, const char* article);

    QVDbase* connection_;
    std::string date_;
    std::string user_;
    std::string year_;
    bool perWarehouse_;
    std::unique_ptr<QVObjGIAC> orders_;
    std::unique_ptr<QVObjGIACESE> yearly_;
    std::unique_ptr<QVObjGIACTAG> sizes_;
    std::unique_ptr<QVObjGIAUBICA> locations_;
};
