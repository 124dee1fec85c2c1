#pragma once
#include <optional>
#include <string>

#include "platform/Crypto.h"

// The save file's cipher: AES-256-CBC with PKCS #7 padding under a key derived from a pass phrase and a
// fixed IV, the cipher bytes carried as Base64 text.
class SimpleAES {
public:
    static constexpr int keysize = 256;
    // The IV text: ZENTORIA_SAVE_IV when it is set to 16 bytes, else the game's own. Never logged.
    static std::string initVector();

    // The Base64 text of the cipher bytes of the UTF-8 plain text.
    static std::string EncryptString(const std::string& plainText, const std::string& passPhrase);
    // The plain text; empty optional when the text is not Base64 or does not decipher under the key.
    static std::optional<std::string> DecryptString(const std::string& cipherText, const std::string& passPhrase);

    // The key: the first 32 bytes of the PBKDF1 extension of the class library with SHA-1, no salt and
    // 100 iterations: base = SHA-1 applied 99 times to the pass phrase; block 0 = SHA-1(base), block k =
    // SHA-1(decimal k followed by base).
    static zt::Bytes DeriveKey(const std::string& passPhrase);
};
