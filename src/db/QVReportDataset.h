#pragma once

// The graphical-report dataset every table object owns. Empty until the print engine fills it in.
class QVReportDataset {
public:
    QVReportDataset();
    ~QVReportDataset();
    QVReportDataset(const QVReportDataset&) = delete;
    QVReportDataset& operator=(const QVReportDataset&) = delete;
};
