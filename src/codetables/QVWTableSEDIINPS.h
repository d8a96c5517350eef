#pragma once
#include "CodeTableWindow.h"

// The offices of the social-security institute (common database); the delete hook comes before the
// deletion.
class QVWTableSEDIINPS : public CodeTableWindow {
public:
    QVWTableSEDIINPS();
};
