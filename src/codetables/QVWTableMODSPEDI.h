#pragma once
#include "CodeTableWindow.h"

class QVListButton;

// The shipping modes: the Intrastat transport mode (codes 1-5 and 7-9) and, with the CO2 option
// (company option 10235), the kind of truck.
class QVWTableMODSPEDI : public CodeTableWindow {
public:
    static constexpr long Co2Option = 10235;
    QVWTableMODSPEDI();

    QVListButton* TransportList() const { return transport_; }
    QVListButton* TruckList() const { return truck_; }
    // The transport list's entry of a stored code (6 shows as code 5; -1 for none) and the code
    // stored for an entry ("%-2i").
    static int TransportItem(const std::string& stored);
    static std::string TransportCode(int item);

protected:
    void AddOwnControls() override;

private:
    QVListButton* transport_ = nullptr;
    QVListButton* truck_ = nullptr;
};
