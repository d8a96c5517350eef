#include "StockPosting.h"

#include "QVObjGIAC.h"
#include "QVObjGIACESE.h"
#include "QVObjGIACTAG.h"
#include "QVObjGIAUBICA.h"
#include "db/TextAndAmount.h"

#include <cstdio>

namespace {
enum Bucket { Inventory, Load, OtherLoad, Unload, OtherUnload, CustomerOrder, SupplierOrder, Committed, Inspection,
              Shipment, Scrap };

// '+' adds, '-' subtracts, anything else moves nothing.
double Factor(char sign) { return sign == '+' ? 1 : sign == '-' ? -1 : 0; }
bool Moves(char sign) { return sign != 'N'; }

struct YearlyColumns {
    Bucket bucket;
    double QVObjGIACESE::*quantity;
    double QVObjGIACESE::*value;
    double QVObjGIACESE::*euro;
};
const YearlyColumns Yearly[] = {
    {Inventory, &QVObjGIACESE::INVENTARIQ, &QVObjGIACESE::INVENTARIV, &QVObjGIACESE::EINVENTARV},
    {Load, &QVObjGIACESE::CARICOQ, &QVObjGIACESE::CARICOV, &QVObjGIACESE::ECARICOV},
    {OtherLoad, &QVObjGIACESE::ALTRICARIQ, &QVObjGIACESE::ALTRICARIV, &QVObjGIACESE::EALTRICARV},
    {Unload, &QVObjGIACESE::SCARICOQ, &QVObjGIACESE::SCARICOV, &QVObjGIACESE::ESCARICOV},
    {OtherUnload, &QVObjGIACESE::ALTRISCARQ, &QVObjGIACESE::ALTRISCARV, &QVObjGIACESE::EALTRISCAV},
    {Committed, &QVObjGIACESE::IMPEGNATOQ, &QVObjGIACESE::IMPEGNATOV, &QVObjGIACESE::EIMPEGNATV},
    {Scrap, &QVObjGIACESE::ROTTAMATOQ, &QVObjGIACESE::ROTTAMATOV, &QVObjGIACESE::EROTTAMATV}};

struct OrderColumns {
    Bucket bucket;
    double QVObjGIAC::*quantity;
    double QVObjGIAC::*value;
    double QVObjGIAC::*euro;
};
const OrderColumns Orders[] = {
    {CustomerOrder, &QVObjGIAC::ORDCLIQ, &QVObjGIAC::ORDCLIV, &QVObjGIAC::EORDCLIV},
    {SupplierOrder, &QVObjGIAC::ORDFORNQ, &QVObjGIAC::ORDFORNV, &QVObjGIAC::EORDFORNV},
    {Inspection, &QVObjGIAC::ATTCOLLAUQ, &QVObjGIAC::ATTCOLLAUV, &QVObjGIAC::EATTCOLLAV},
    {Shipment, &QVObjGIAC::ATTSPEDQ, &QVObjGIAC::ATTSPEDV, &QVObjGIAC::EATTSPEDV}};

// The net effect of a bucket on the stock on hand: loads with the sign, unloads against it.
double StockEffect(const StockSigns& signs, Bucket bucket) {
    double factor = Factor(signs.sign[bucket]);
    return bucket == Unload || bucket == OtherUnload ? -factor : factor;
}
}  // namespace

StockPosting::StockPosting(QVDbase* connection, const char* date, const char* user, bool locationsPerWarehouse)
    : connection_(connection), date_(date ? date : ""), user_(user ? user : ""), perWarehouse_(locationsPerWarehouse),
      orders_(std::make_unique<QVObjGIAC>(connection, date, user)),
      locations_(std::make_unique<QVObjGIAUBICA>(connection, locationsPerWarehouse, 0, date, user)) {}

StockPosting::~StockPosting() = default;

void StockPosting::UseYear(const char* year) {
    if (yearly_ && year_ == year) return;
    year_ = year;
    yearly_ = std::make_unique<QVObjGIACESE>(connection_, year, date_.c_str(), user_.c_str());
    sizes_ = std::make_unique<QVObjGIACTAG>(connection_, year, date_.c_str(), user_.c_str());
}

std::string StockPosting::Key(const char* warehouse, const char* article) {
    char key[40];
    std::snprintf(key, sizeof key, "%-3.3s%-30.30s", IsBlank(warehouse) ? "" : warehouse, article);
    return key;
}

bool StockPosting::Apply(const StockSigns& signs, const StockMove& move, int direction, bool orders, bool sizeOrders,
                         bool locations) {
    UseYear(move.year);
    double q = signs.quantities ? move.quantity * direction : 0;
    double v = signs.values ? move.quantity * move.price * direction : 0;
    double e = signs.values ? move.quantity * move.euroPrice * direction : 0;
    if (!ApplyOrders(signs, move, q, v, e, orders)) return false;
    if (!ApplyYearly(signs, move, direction, q, v, e)) return false;
    if (locations && !ApplyLocation(signs, move, direction)) return false;
    return !move.sizes || !signs.quantities || ApplySizes(signs, move, direction, sizeOrders);
}

bool StockPosting::ApplyOrders(const StockSigns& signs, const StockMove& move, double q, double v, double e, bool orders) {
    bool any = false;
    for (const OrderColumns& c : Orders) any = any || Moves(signs.sign[c.bucket]);
    if (!any) return true;
    if (!orders_->FindByCode(Key(move.warehouse, move.article).c_str())) return false;
    orders_->ClearIncrements();
    std::snprintf(orders_->VAVEVOZED, sizeof orders_->VAVEVOZED, "%s", move.warehouse);
    std::snprintf(orders_->ARTICOLO, sizeof orders_->ARTICOLO, "%s", move.article);
    for (const OrderColumns& c : Orders) {
        if (!orders && (c.bucket == CustomerOrder || c.bucket == SupplierOrder)) continue;
        double factor = Factor(signs.sign[c.bucket]);
        (*orders_).*c.quantity = factor * q;
        (*orders_).*c.value = factor * v;
        (*orders_).*c.euro = factor * e;
    }
    orders_->ClearIncrementError();
    orders_->AddQuantities(signs.withTotal);
    return !orders_->IncrementFailed();
}

bool StockPosting::ApplyYearly(const StockSigns& signs, const StockMove& move, int, double q, double v, double e) {
    bool any = false;
    for (const YearlyColumns& c : Yearly) any = any || Moves(signs.sign[c.bucket]);
    if (!any) return true;
    if (!yearly_->FindByCode(Key(move.warehouse, move.article).c_str())) return false;
    yearly_->ClearIncrements();
    std::snprintf(yearly_->VAVEVOZED, sizeof yearly_->VAVEVOZED, "%s", move.warehouse);
    std::snprintf(yearly_->ARTICOLO, sizeof yearly_->ARTICOLO, "%s", move.article);
    for (const YearlyColumns& c : Yearly) {
        double factor = Factor(signs.sign[c.bucket]);
        (*yearly_).*c.quantity = factor * q;
        (*yearly_).*c.value = factor * v;
        (*yearly_).*c.euro = factor * e;
    }
    yearly_->ClearIncrementError();
    yearly_->AddQuantities(signs.withTotal);
    return !yearly_->IncrementFailed();
}

bool StockPosting::ApplyLocation(const StockSigns& signs, const StockMove& move, int direction) {
    if (IsBlank(move.location) || IsBlank(move.article)) return true;
    double effect = 0;
    for (Bucket b : {Inventory, Load, OtherLoad, Unload, OtherUnload}) effect += StockEffect(signs, b);
    effect *= direction;
    if (effect == 0) return true;
    char key[48];
    std::snprintf(key, sizeof key, "%-3.3s%-10.10s%-30.30s", perWarehouse_ ? move.warehouse : "", move.location,
                  move.article);
    if (!locations_->FindByCode(key)) return false;
    double sizes[QVObjGIAUBICA::Sizes] = {};
    for (int n = 0; move.sizes && n < QVObjGIAUBICA::Sizes; ++n) sizes[n] = effect * move.sizes[n];
    return locations_->AddStock(effect * move.quantity, sizes);
}

bool StockPosting::ApplySizes(const StockSigns& signs, const StockMove& move, int direction, bool sizeOrders) {
    double stock = 0;
    for (Bucket b : {Inventory, Load, OtherLoad, Unload, OtherUnload}) stock += StockEffect(signs, b);
    double available = stock;
    if (signs.opening) available -= StockEffect(signs, Inventory);
    available -= Factor(signs.sign[Committed]);
    if (sizeOrders) available += Factor(signs.sign[SupplierOrder]) - Factor(signs.sign[CustomerOrder]);
    if (!sizes_->FindByCode(Key(move.warehouse, move.article).c_str())) return false;
    sizes_->ClearSizeIncrements();
    std::snprintf(sizes_->VAVEVOZED, sizeof sizes_->VAVEVOZED, "%s", move.warehouse);
    std::snprintf(sizes_->ARTICOLO, sizeof sizes_->ARTICOLO, "%s", move.article);
    for (int n = 1; n <= QVObjGIACTAG::Sizes; ++n) {
        sizes_->Stock(n) = direction * stock * move.sizes[n - 1];
        sizes_->Available(n) = direction * available * move.sizes[n - 1];
    }
    sizes_->ClearIncrementError();
    sizes_->AddSizeStock(signs.withTotal);
    return !sizes_->IncrementFailed();
}

bool StockPosting::ReadOrders(const char* key, double& supplierOrders, double& customerOrders) {
    if (!orders_->FindByCode(key)) return false;
    supplierOrders = orders_->ORDFORNQ;
    customerOrders = orders_->ORDCLIQ;
    return true;
}

bool StockPosting::ReadYear(const char* key, const char* year, double& stock, double& committed) {
    UseYear(year);
    if (!yearly_->FindByCode(key)) return false;
    stock = yearly_->Stock();
    committed = yearly_->IMPEGNATOQ;
    return true;
}

bool StockPosting::ReadYearValues(const char* key, const char* year, YearValues& values) {
    UseYear(year);
    if (!yearly_->FindByCode(key)) return false;
    values = {yearly_->CARICOQ, yearly_->CARICOV, yearly_->ECARICOV, yearly_->INVENTARIQ, yearly_->INVENTARIV,
              yearly_->EINVENTARV};
    return true;
}

bool StockPosting::ReadSizes(const char* key, const char* year, double (&stock)[20], double (&available)[20]) {
    UseYear(year);
    if (!sizes_->FindByCode(key)) return false;
    for (int n = 1; n <= QVObjGIACTAG::Sizes; ++n) {
        stock[n - 1] = sizes_->Stock(n);
        available[n - 1] = sizes_->Available(n);
    }
    return true;
}

bool StockPosting::ReadLocation(const char* key, double& stock, double (&sizes)[20]) {
    if (!locations_->FindByCode(key)) return false;
    stock = locations_->GIACENZA;
    for (int n = 1; n <= QVObjGIAUBICA::Sizes; ++n) sizes[n - 1] = locations_->SizeStock(n);
    return true;
}
