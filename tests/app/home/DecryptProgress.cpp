// Prints the plain text of a save file: the app tests read what the game wrote without a cipher
// tool of their own.
//   home-decrypt-progress SALT FILE

#include "game/foundation/persistence/EncryptionUtility.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: home-decrypt-progress SALT FILE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Managers::EncryptionUtility::SetSalt(argv[1]);
    std::cout << Managers::EncryptionUtility::Decrypt(text.str());
    return 0;
}
