#pragma once

class QVDbase;

// A number drawn from a counter row of QVCONFIG on a connection: inside the caller's transaction
// when one is open there, else in a transaction of its own that is committed at once. Nothing the
// caller began is committed or rolled back here.
class CounterDraw {
public:
    // The number, or -1 when there is no connection or the counter could not be drawn.
    static long Next(QVDbase* connection, long code);
};
