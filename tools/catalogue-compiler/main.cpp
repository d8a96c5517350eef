// Compiles the message catalogue sources into the catalogue file the program reads.
//   telvo-msgc OUTPUT SOURCE... : sources ending in ".fmt" list the conversions of format texts,
//   every other source holds messages. Any error is printed with its file and line, and no
//   catalogue is written.
#include "MessageCatalogueWriter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool ReadAll(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return true;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT SOURCE...\n";
        return 2;
    }
    MessageCatalogueWriter writer;
    for (int i = 2; i < argc; ++i) {
        std::string content;
        if (!ReadAll(argv[i], content)) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 1;
        }
        if (EndsWith(argv[i], ".fmt")) {
            writer.AddFormats(argv[i], content);
        } else {
            writer.AddSource(argv[i], content);
        }
    }
    std::string image = writer.Build();
    if (!writer.Errors().empty()) {
        for (const std::string& e : writer.Errors()) std::cerr << e << "\n";
        return 1;
    }
    std::string output = argv[1];
    std::string temp = output + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(image.data(), static_cast<std::streamsize>(image.size()));
        if (!out.flush()) {
            std::cerr << temp << ": cannot be written\n";
            std::remove(temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        std::cerr << output << ": cannot be written\n";
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
