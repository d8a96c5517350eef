#include "DocumentReportCollector.h"

namespace {
DocumentReportCollector* installed = nullptr;
}

DocumentReportCollector* DocumentReportCollector::Current() { return installed; }

void DocumentReportCollector::Install(DocumentReportCollector* collector) { installed = collector; }
