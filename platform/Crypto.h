#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

using Bytes = std::vector<std::uint8_t>;

// Hash, cipher and Base64 routines over OpenSSL's libcrypto.
class Crypto {
public:
    static constexpr std::size_t Sha1Size = 20;
    static constexpr std::size_t Aes256KeySize = 32;
    static constexpr std::size_t AesBlockSize = 16;

    static Bytes Sha1(std::span<const std::uint8_t> data);
    static Bytes Sha1(std::string_view text) { return Sha1(AsBytes(text)); }

    // AES-256 in CBC mode with PKCS #7 padding. The key has 32 bytes and the IV 16, else
    // std::invalid_argument is thrown.
    static Bytes Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv);
    // Empty optional when the cipher text is not a whole number of blocks or its padding is wrong.
    static std::optional<Bytes> Aes256CbcDecrypt(std::span<const std::uint8_t> cipher,
                                                 std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> iv);

    // Standard alphabet with "=" padding.
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    static std::string Base64Encode(std::string_view text) { return Base64Encode(AsBytes(text)); }
    // Strict: empty optional for any character outside the alphabet (white space included), a length
    // that is not a multiple of 4, misplaced padding or padding bits that are not zero.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    static std::span<const std::uint8_t> AsBytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
    static std::string AsText(std::span<const std::uint8_t> bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

}  // namespace zt
