#include "StartupValues.h"

StartupValues& StartupValues::Current() {
    static StartupValues values;
    return values;
}
