// A small outside library for the loader's tests: built as libkmxtestlib.so beside the tests.
extern "C" int KMXTestAnswer(int value) {
    return value * 2 + 1;
}
