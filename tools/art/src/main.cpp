// Draws every picture of the game as SVG and lists them for the rasteriser.
//   art_generator <gen-dir>                         all pictures
//   art_generator --contact-sheet <gen-dir> <svg>   a sheet of the story PNGs
#include <exception>
#include <iostream>
#include <string>

#include "ArtBook.h"
#include "ContactSheet.h"
#include "Families.h"

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string(argv[1]) == "--contact-sheet") {
            art::ContactSheet::write(argv[2], argv[3]);
            return 0;
        }
        if (argc != 2) {
            std::cerr << "usage: art_generator <gen-dir> | --contact-sheet <gen-dir> <out.svg>\n";
            return 2;
        }
        art::ArtBook book(argv[1]);
        art::Families::writeAll(book);
        std::cout << "art: " << book.finish() << " pictures\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "art_generator: " << e.what() << "\n";
        return 1;
    }
}
