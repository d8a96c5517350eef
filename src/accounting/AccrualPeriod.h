#pragma once

// One period of an accounting row spread over periods: its date and its share in the three
// currencies.
class AccrualPeriod {
public:
    AccrualPeriod() { Clear(); }

    // The date empty, the three amounts 0.
    void Clear();

    char periodDate[9];
    double nationalAmount;
    double euroAmount;
    double currencyAmount;
};
