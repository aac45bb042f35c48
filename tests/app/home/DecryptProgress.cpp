// Prints the plain text of a save file: the app tests read what the game wrote without a cipher
// tool of their own. With --encrypt it does the reverse, writing the plain text read from stdin
// as the save file, so a play test can start from prepared progress (coins to shop with).
//   home-decrypt-progress SALT FILE
//   home-decrypt-progress --encrypt SALT FILE < plain.json

#include "game/foundation/persistence/EncryptionUtility.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    const bool encrypt = argc == 4 && std::string(argv[1]) == "--encrypt";
    if (argc != 3 && !encrypt) {
        std::cerr << "usage: home-decrypt-progress [--encrypt] SALT FILE\n";
        return 2;
    }
    const char* salt = argv[argc - 2];
    const char* file = argv[argc - 1];
    Managers::EncryptionUtility::SetSalt(salt);
    if (encrypt) {
        std::ostringstream plain;
        plain << std::cin.rdbuf();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << Managers::EncryptionUtility::Encrypt(plain.str());
        if (!out) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
        return 0;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::cout << Managers::EncryptionUtility::Decrypt(text.str());
    return 0;
}
