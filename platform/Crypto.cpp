#include "platform/Crypto.h"

// The saves use libcrypto's own SHA-1 and AES rather than its EVP front: the first EVP call starts the
// library's provider machinery, which builds its tables of every algorithm it offers and so brings in
// about 1.4 MiB of the library's code and 0.2 MB of tables, where these two take a tenth of that. They
// are marked deprecated in OpenSSL 3 in favour of EVP, but remain part of the library.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zt {

namespace {

// A key schedule that wipes itself when it goes.
struct AesKey {
    AES_KEY schedule;
    AesKey(std::span<const std::uint8_t> key, bool encrypt) {
        if (key.size() != Crypto::Aes256KeySize) throw std::invalid_argument("AES-256 needs a 32-byte key");
        const int bits = static_cast<int>(Crypto::Aes256KeySize * 8);
        const int failed = encrypt ? AES_set_encrypt_key(key.data(), bits, &schedule) : AES_set_decrypt_key(key.data(), bits, &schedule);
        if (failed != 0) throw std::runtime_error("cannot set up AES-256");
    }
    ~AesKey() { OPENSSL_cleanse(&schedule, sizeof schedule); }
    AesKey(const AesKey&) = delete;
    AesKey& operator=(const AesKey&) = delete;
};

// The chaining value, copied: the cipher advances it as it goes.
std::array<std::uint8_t, Crypto::AesBlockSize> Chain(std::span<const std::uint8_t> iv) {
    if (iv.size() != Crypto::AesBlockSize) throw std::invalid_argument("AES needs a 16-byte IV");
    std::array<std::uint8_t, Crypto::AesBlockSize> chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    return chain;
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

Bytes Crypto::Sha1(std::span<const std::uint8_t> data) {
    Bytes digest(Sha1Size);
    SHA_CTX ctx;
    if (SHA1_Init(&ctx) != 1 || SHA1_Update(&ctx, data.data(), data.size()) != 1 || SHA1_Final(digest.data(), &ctx) != 1)
        throw std::runtime_error("SHA-1 failed");
    return digest;
}

Bytes Crypto::Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv) {
    const AesKey schedule(key, true);
    auto chain = Chain(iv);
    // PKCS #7: 1 to 16 bytes, each holding their count, make the text a whole number of blocks.
    const std::size_t pad = AesBlockSize - plain.size() % AesBlockSize;
    Bytes out(plain.begin(), plain.end());
    out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
    AES_cbc_encrypt(out.data(), out.data(), out.size(), &schedule.schedule, chain.data(), AES_ENCRYPT);
    return out;
}

std::optional<Bytes> Crypto::Aes256CbcDecrypt(std::span<const std::uint8_t> cipher,
                                              std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (cipher.empty() || cipher.size() % AesBlockSize != 0) return std::nullopt;
    const AesKey schedule(key, false);
    auto chain = Chain(iv);
    Bytes out(cipher.size());
    AES_cbc_encrypt(cipher.data(), out.data(), cipher.size(), &schedule.schedule, chain.data(), AES_DECRYPT);
    const std::size_t pad = out.back();
    if (pad == 0 || pad > AesBlockSize || !std::all_of(out.end() - static_cast<std::ptrdiff_t>(pad), out.end(), [&](std::uint8_t b) { return b == pad; }))
        return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    std::string text((data.size() + 2) / 3 * 4, '\0');
    if (!data.empty())
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size()));
    return text;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t body = text.size() - padding;
    for (std::size_t i = 0; i < body; ++i)
        if (Sextet(text[i]) < 0) return std::nullopt;
    // The bits below the last whole byte must be zero, so that each byte string has one encoding.
    if (padding == 1 && (Sextet(text[body - 1]) & 0x3) != 0) return std::nullopt;
    if (padding == 2 && (Sextet(text[body - 1]) & 0xF) != 0) return std::nullopt;
    Bytes out(text.size() / 4 * 3);
    if (!text.empty() && EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                         static_cast<int>(text.size())) < 0)
        return std::nullopt;
    out.resize(out.size() - padding);
    return out;
}

}  // namespace zt
