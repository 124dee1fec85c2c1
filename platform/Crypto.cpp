#include "platform/Crypto.h"

#include <dlfcn.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace zt {

namespace {

// OpenSSL's libcrypto, opened the first time a save is read or written instead of at every start of the
// program: loading and relocating it cost the start of the window most of a millisecond, and a first
// game does not need it before its first save.
struct LibCrypto {
    decltype(&EVP_CIPHER_CTX_new) CIPHER_CTX_new = nullptr;
    decltype(&EVP_CIPHER_CTX_free) CIPHER_CTX_free = nullptr;
    decltype(&EVP_CipherInit_ex) CipherInit_ex = nullptr;
    decltype(&EVP_CipherUpdate) CipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) CipherFinal_ex = nullptr;
    decltype(&EVP_aes_256_cbc) aes_256_cbc = nullptr;
    decltype(&EVP_Digest) Digest = nullptr;
    decltype(&EVP_sha1) sha1 = nullptr;
    decltype(&EVP_EncodeBlock) EncodeBlock = nullptr;
    decltype(&EVP_DecodeBlock) DecodeBlock = nullptr;
};

const LibCrypto& Lib() {
    static const LibCrypto lib = [] {
        void* handle = dlopen(ZENTORIA_LIBCRYPTO, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            throw std::runtime_error(std::string("cannot load OpenSSL's libcrypto (" ZENTORIA_LIBCRYPTO "): ") + (why ? why : "not found"));
        }
        LibCrypto l;
        auto find = [handle](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            if (!fn) throw std::runtime_error(std::string("OpenSSL's libcrypto (" ZENTORIA_LIBCRYPTO ") lacks ") + name);
        };
        find(l.CIPHER_CTX_new, "EVP_CIPHER_CTX_new");
        find(l.CIPHER_CTX_free, "EVP_CIPHER_CTX_free");
        find(l.CipherInit_ex, "EVP_CipherInit_ex");
        find(l.CipherUpdate, "EVP_CipherUpdate");
        find(l.CipherFinal_ex, "EVP_CipherFinal_ex");
        find(l.aes_256_cbc, "EVP_aes_256_cbc");
        find(l.Digest, "EVP_Digest");
        find(l.sha1, "EVP_sha1");
        find(l.EncodeBlock, "EVP_EncodeBlock");
        find(l.DecodeBlock, "EVP_DecodeBlock");
        return l;  // the library stays open for the rest of the run
    }();
    return lib;
}

struct FreeCipher {
    void operator()(EVP_CIPHER_CTX* ctx) const { Lib().CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, FreeCipher>;

CipherContext NewCipher(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Crypto::Aes256KeySize) throw std::invalid_argument("AES-256 needs a 32-byte key");
    if (iv.size() != Crypto::AesBlockSize) throw std::invalid_argument("AES needs a 16-byte IV");
    const LibCrypto& lib = Lib();
    CipherContext ctx(lib.CIPHER_CTX_new());
    if (!ctx || lib.CipherInit_ex(ctx.get(), lib.aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cannot set up AES-256-CBC");
    return ctx;
}

// Runs the whole input through the cipher; false when the final block is refused (bad padding).
bool RunCipher(EVP_CIPHER_CTX* ctx, std::span<const std::uint8_t> in, Bytes& out) {
    out.resize(in.size() + Crypto::AesBlockSize);
    int written = 0, last = 0;
    if (Lib().CipherUpdate(ctx, out.data(), &written, in.data(), static_cast<int>(in.size())) != 1) return false;
    if (Lib().CipherFinal_ex(ctx, out.data() + written, &last) != 1) return false;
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
    Bytes digest(Sha1Size);
    unsigned int size = 0;
    if (Lib().Digest(data.data(), data.size(), digest.data(), &size, Lib().sha1(), nullptr) != 1 || size != Sha1Size)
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
        Lib().EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size()));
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
    if (!text.empty() && Lib().DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                         static_cast<int>(text.size())) < 0)
        return std::nullopt;
    out.resize(out.size() - padding);
    return out;
}

}  // namespace zt
