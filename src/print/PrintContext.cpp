#include "PrintContext.h"

PrintContext& PrintState() {
    static PrintContext context;
    return context;
}
