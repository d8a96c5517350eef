#pragma once
#include <ostream>
#include <string>
#include <vector>

// The catalogue compiler's work: reads the sources, checks them, and writes the catalogue file.
//   telvo-msgc OUTPUT SOURCE... : sources ending in ".fmt" list the conversions of format texts,
//   every other source holds messages (MessageCatalogueWriter says what a source holds).
//
// Besides the writer's checks, a source must be a regular file (a folder or a pipe named as a
// source is an error), and a text or list holds no control character as such: a zero byte, a
// carriage return inside a line, a tab after the one that ends the number, or any other below
// 32, DEL, and the C1 controls written in UTF-8 (a line break or a tab in a text is written as
// the escape "\n" or "\t"). Every error is printed with its file and line, and then no catalogue
// is written. The catalogue is written to a new file of its own beside OUTPUT (never through a
// name that another process may have prepared) and renamed over OUTPUT.
class CatalogueCompiler {
public:
    // The program's exit status: 0 when written, 1 on an error (printed to errors), 2 on a bad
    // command line.
    static int Run(const std::vector<std::string>& arguments, std::ostream& errors);

private:
    static bool ReadSource(const std::string& path, std::string& content, std::ostream& errors);
    static bool CheckCharacters(const std::string& path, const std::string& content, std::ostream& errors);
    static size_t ControlCharacter(const std::string& line);
    static bool WriteOutput(const std::string& output, const std::string& image, std::ostream& errors);
};
