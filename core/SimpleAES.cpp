/*
 * Enciphers and deciphers the save text with AES-256-CBC. Both directions take the key from
 * DeriveKey and the IV from initVector, so a text comes back intact only under the pass phrase and
 * IV it was written with. DeriveKey remembers its last result, which makes repeated saves cheap.
 */
#include "core/SimpleAES.h"

#include <cstdlib>

#include "platform/Log.h"

namespace {

constexpr const char* DefaultInitVector = "tj3wq9xa7cen4ry2";
constexpr int Iterations = 100;

}  // namespace

std::string SimpleAES::initVector() {
    const char* set = std::getenv("ZENTORIA_SAVE_IV");
    // An unset variable and an empty one count the same and fall back without a warning.
    if (!set || !*set) return DefaultInitVector;
    std::string iv(set);
    if (iv.size() == zt::Crypto::AesBlockSize) return iv;
    // initVector runs for every save and load, so the flag keeps a wrong length from being logged
    // each time.
    static bool warned = false;
    if (!warned) zt::Log::Warning("ZENTORIA_SAVE_IV is not 16 bytes long; the game's own IV is used");
    warned = true;
    return DefaultInitVector;
}

zt::Bytes SimpleAES::DeriveKey(const std::string& passPhrase) {
    // The derivation costs a hundred hashes; a game uses one pass phrase, so the last key is kept.
    static std::string lastPhrase;
    static zt::Bytes lastKey;
    // An empty lastKey means that nothing has been derived yet; without that test an empty pass
    // phrase would match the initial lastPhrase and return an empty key.
    if (!lastKey.empty() && passPhrase == lastPhrase) return lastKey;

    zt::Bytes base = zt::Crypto::Sha1(passPhrase);
    // One hash above and 98 here make 99; the hundredth gives the first key block. Changing the
    // count changes the key, and existing saves would no longer decipher.
    for (int i = 1; i < Iterations - 1; ++i) base = zt::Crypto::Sha1(base);
    zt::Bytes key = zt::Crypto::Sha1(base);
    // SHA-1 gives 20 bytes and the key needs 32, so one further block is added (40 bytes) and the
    // surplus 8 are cut off below.
    for (int block = 1; key.size() < zt::Crypto::Aes256KeySize; ++block) {
        zt::Bytes input;
        std::string digits = std::to_string(block);
        input.insert(input.end(), digits.begin(), digits.end());
        input.insert(input.end(), base.begin(), base.end());
        zt::Bytes next = zt::Crypto::Sha1(input);
        key.insert(key.end(), next.begin(), next.end());
    }
    key.resize(zt::Crypto::Aes256KeySize);
    lastPhrase = passPhrase;
    lastKey = key;
    return key;
}

std::string SimpleAES::EncryptString(const std::string& plainText, const std::string& passPhrase) {
    const auto key = DeriveKey(passPhrase);
    const auto iv = initVector();
    return zt::Crypto::Base64Encode(zt::Crypto::Aes256CbcEncrypt(zt::Crypto::AsBytes(plainText), key, zt::Crypto::AsBytes(iv)));
}

std::optional<std::string> SimpleAES::DecryptString(const std::string& cipherText, const std::string& passPhrase) {
    auto cipher = zt::Crypto::Base64Decode(cipherText);
    if (!cipher) return std::nullopt;
    const auto key = DeriveKey(passPhrase);
    const auto iv = initVector();
    auto plain = zt::Crypto::Aes256CbcDecrypt(*cipher, key, zt::Crypto::AsBytes(iv));
    if (!plain) return std::nullopt;
    return zt::Crypto::AsText(*plain);
}
