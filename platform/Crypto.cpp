#include "platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace zt {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The saves need one cipher and one hash, not the system's OpenSSL configuration with the providers and
// modules it may name: the library is set up without reading it (about 0.6 MiB less to load).
void SetUpLibrary() {
    static const bool done = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) == 1;
    if (!done) throw std::runtime_error("cannot set up OpenSSL's libcrypto");
}

CipherContext NewCipher(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Crypto::Aes256KeySize) throw std::invalid_argument("AES-256 needs a 32-byte key");
    if (iv.size() != Crypto::AesBlockSize) throw std::invalid_argument("AES needs a 16-byte IV");
    SetUpLibrary();
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cannot set up AES-256-CBC");
    return ctx;
}

// Runs the whole input through the cipher; false when the final block is refused (bad padding).
bool RunCipher(EVP_CIPHER_CTX* ctx, std::span<const std::uint8_t> in, Bytes& out) {
    out.resize(in.size() + Crypto::AesBlockSize);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx, out.data(), &written, in.data(), static_cast<int>(in.size())) != 1) return false;
    if (EVP_CipherFinal_ex(ctx, out.data() + written, &last) != 1) return false;
    out.resize(static_cast<std::size_t>(written + last));
    return true;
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
    SetUpLibrary();
    Bytes digest(Sha1Size);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1 || size != Sha1Size)
        throw std::runtime_error("SHA-1 failed");
    return digest;
}

Bytes Crypto::Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv) {
    auto ctx = NewCipher(true, key, iv);
    Bytes out;
    if (!RunCipher(ctx.get(), plain, out)) throw std::runtime_error("AES-256-CBC encryption failed");
    return out;
}

std::optional<Bytes> Crypto::Aes256CbcDecrypt(std::span<const std::uint8_t> cipher,
                                              std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (cipher.empty() || cipher.size() % AesBlockSize != 0) return std::nullopt;
    auto ctx = NewCipher(false, key, iv);
    Bytes out;
    if (!RunCipher(ctx.get(), cipher, out)) return std::nullopt;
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
