#include "QVAS400Link.h"

#include "platform/Environment.h"

QVAS400Link::QVAS400Link(QVDbase* company, QVDbase* common)
    : company_(company), common_(common), debug_(Environment::IsSet("KMXDEBUG"))
{
}

void QVAS400Link::ResetResults() {
    parameters_[0] = '\0';
    stopMarker_[0] = '\0';
    result_[0] = '\0';
    checkAnswer_[0] = '\0';
}
