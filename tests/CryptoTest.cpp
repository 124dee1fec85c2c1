#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Crypto.h"
#include "tests/HexText.h"

using zt::Bytes;
using zt::Crypto;

namespace {

// Bytes from lower-case hexadecimal.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(CryptoTest, Sha1OfKnownTexts) {
    EXPECT_EQ(Hex(Crypto::Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Hex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Two blocks, the second nothing but the padding and the length.
    EXPECT_EQ(Hex(Crypto::Sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(Hex(Crypto::Sha1(std::string(1000000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    // Lengths about the block's edge: 55 bytes leave room for the length in the block, 56 do not.
    EXPECT_EQ(Hex(Crypto::Sha1(std::string(55, 'z'))), "5a8c825e7bddd45f0936f3a6c4a34760a190e60c");
    EXPECT_EQ(Hex(Crypto::Sha1(std::string(56, 'z'))), "aaf29dd7fdb380d32791213ae5acf0f6cea0c5e3");
    EXPECT_EQ(Hex(Crypto::Sha1(std::string(64, 'z'))), "668cd5ae72f64e8194014f99778081e5ae46df53");
}

// The published example of AES-256 in CBC mode (four chained blocks) with the block of padding the
// game's cipher adds, and short texts about the block's size (their cipher texts from OpenSSL).
TEST(CryptoTest, AesGivesTheKnownCipherTexts) {
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string blocks = "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                               "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
    const Bytes cipher = Crypto::Aes256CbcEncrypt(plain, key, iv);
    ASSERT_EQ(cipher.size(), plain.size() + 16);
    EXPECT_EQ(Hex(Bytes(cipher.begin(), cipher.begin() + 64)), blocks);
    EXPECT_EQ(Hex(Bytes(cipher.begin() + 64, cipher.end())), "3f461796d6b0d6b2e0c2a72b4d80e644");
    EXPECT_EQ(Crypto::Aes256CbcDecrypt(cipher, key, iv), plain);
    const Bytes key7(32, 7), iv9(16, 9);
    for (auto [size, hex] : {std::pair<std::size_t, const char*>{0, "808b387d3d541e036b3292c648292039"}, {1, "9f761de5a66f44ba68d029af613f1141"}, {15, "b7a77e6be75f255d2363f4a1465f5ca9"}, {16, "a79c6cd5b23e1a24bafb71780bdcbec31dfacba84f19fdbe1fa4b423c4d0e63f"}, {17, "a79c6cd5b23e1a24bafb71780bdcbec373b6c1e566e4a919aaa823809e20d34a"}}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(Hex(Crypto::Aes256CbcEncrypt(Bytes(size, 'x'), key7, iv9)), hex);
    }
}

TEST(CryptoTest, Base64EncodesWithPaddingAndDecodesOnlyWellFormedText) {
    const std::pair<const char*, const char*> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
    for (auto [plain, encoded] : pairs) {
        EXPECT_EQ(Crypto::Base64Encode(std::string(plain)), encoded);
        auto back = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(Crypto::AsText(*back), plain);
    }
    for (const char* bad : {"Zg=", "Zg", "Zm9v\n", " Zm9v", "Zm9v====", "Z===", "====", "Zm=v", "Zh==", "Zm9=",
                            "Zm-v"}) {
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
    }
}

TEST(CryptoTest, AesRoundTripsAndRefusesDamagedCipherText) {
    const Bytes key(32, 7), iv(16, 9), otherKey(32, 8);
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        Bytes plain(size, 'x');
        auto cipher = Crypto::Aes256CbcEncrypt(plain, key, iv);
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16);  // PKCS #7 always adds padding
        EXPECT_EQ(Crypto::Aes256CbcDecrypt(cipher, key, iv), plain);
    }
    auto cipher = Crypto::Aes256CbcEncrypt(Crypto::AsBytes("Region01"), key, iv);
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(Bytes(cipher.begin(), cipher.end() - 1), key, iv));
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(Bytes{}, key, iv));
    // A wrong key almost always gives bad padding; with this key and text it does.
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(cipher, otherKey, iv));
    EXPECT_THROW(Crypto::Aes256CbcEncrypt(cipher, Bytes(16, 0), iv), std::invalid_argument);
}

// The padding of a decrypted text is checked byte by byte: the first block of a longer cipher text
// decrypts to that block of the plain text as it was, so its last bytes pose as padding.
TEST(CryptoTest, AesDecryptionAcceptsOnlyWholePadding) {
    const Bytes key(32, 3), iv(16, 5);
    const struct {
        const char* lastBytes;  // of a 16-byte block of 'x's, in hexadecimal
        int kept;               // bytes left after the padding, or -1 when refused
    } cases[] = {
        {"01", 15}, {"0303", -1}, {"030303", 13}, {"00", -1}, {"11", -1}, {"0203", -1},
        {"10101010101010101010101010101010", 0}, {"0f101010101010101010101010101010", -1},
    };
    for (const auto& c : cases) {
        Bytes block(16, 'x');
        const Bytes last = FromHex(c.lastBytes);
        ASSERT_LE(last.size(), block.size()) << c.lastBytes;
        std::copy(last.begin(), last.end(), block.end() - static_cast<std::ptrdiff_t>(last.size()));
        const Bytes cipher = Crypto::Aes256CbcEncrypt(block, key, iv);
        const auto plain = Crypto::Aes256CbcDecrypt(Bytes(cipher.begin(), cipher.begin() + 16), key, iv);
        if (c.kept < 0) {
            EXPECT_FALSE(plain) << c.lastBytes;
        } else {
            ASSERT_TRUE(plain) << c.lastBytes;
            EXPECT_EQ(*plain, Bytes(block.begin(), block.begin() + c.kept)) << c.lastBytes;
        }
    }
}

}  // namespace
