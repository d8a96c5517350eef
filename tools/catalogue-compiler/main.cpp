// Compiles the message catalogue sources into the catalogue file the program reads:
//   telvo-msgc OUTPUT SOURCE...   (see CatalogueCompiler)
#include "CatalogueCompiler.h"

#include <iostream>

int main(int argc, char** argv) {
    return CatalogueCompiler::Run(std::vector<std::string>(argv, argv + argc), std::cerr);
}
