#include "DataWarehouseSettings.h"

DataWarehouseSettings DwSettings;
