#pragma once

// What a window that asks the print choice dialog provides: the choice its print routine reads
// (1 the first form, 0 the second) and the print routine itself.
class PrintChoiceOwner {
public:
    virtual ~PrintChoiceOwner() = default;
    virtual void SetPrintChoice(char choice) = 0;
    virtual void RunPrint() = 0;
};
