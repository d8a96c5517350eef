#include "QVReportDataset.h"

QVReportDataset::QVReportDataset() = default;

QVReportDataset::~QVReportDataset() = default;
