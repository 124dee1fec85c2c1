#include <gtest/gtest.h>

#include <string>

#include "platform/Crypto.h"
#include "tests/HexText.h"

using zt::Bytes;
using zt::Crypto;

namespace {

TEST(CryptoTest, Sha1OfKnownTexts) {
    EXPECT_EQ(Hex(Crypto::Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Hex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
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

}  // namespace
