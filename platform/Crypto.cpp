#include "platform/Crypto.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace zt {

// The game's own SHA-1, AES-256 and Base64: a save is a few kilobytes, and OpenSSL's libcrypto cost
// the game several megabytes of resident code and tables to set up its providers for them.
namespace {

// ---- SHA-1 ----

constexpr std::uint32_t Rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void Sha1Block(std::array<std::uint32_t, 5>& h, const std::uint8_t* block) {
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = static_cast<std::uint32_t>(block[4 * i]) << 24 | static_cast<std::uint32_t>(block[4 * i + 1]) << 16 |
               static_cast<std::uint32_t>(block[4 * i + 2]) << 8 | block[4 * i + 3];
    for (int i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20) f = (b & c) | (~b & d), k = 0x5a827999u;
        else if (i < 40) f = b ^ c ^ d, k = 0x6ed9eba1u;
        else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8f1bbcdcu;
        else f = b ^ c ^ d, k = 0xca62c1d6u;
        const std::uint32_t t = Rotl(a, 5) + f + e + k + w[i];
        e = d, d = c, c = Rotl(b, 30), b = a, a = t;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
}

// ---- AES-256 ----

constexpr int Rounds = 14;
using Block = std::array<std::uint8_t, 16>;
using RoundKeys = std::array<std::uint8_t, 16 * (Rounds + 1)>;

constexpr std::uint8_t Xtime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t p = 0;
    for (; b; b >>= 1, a = Xtime(a))
        if (b & 1) p ^= a;
    return p;
}

// The substitution box: each byte's inverse in GF(2^8) through the affine map; its inverse; the
// encryption's round table (a substituted byte through the column mix, as a column of four bytes,
// top byte first); and the products the decryption's column mix takes.
struct Tables {
    std::array<std::uint8_t, 256> s{}, inv{}, by9{}, by11{}, by13{}, by14{};
    std::array<std::uint32_t, 256> round{};
    constexpr Tables() {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t y = 0;
            for (int c = 1; c < 256 && x; ++c)
                if (Mul(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(c)) == 1) y = static_cast<std::uint8_t>(c);
            auto rot = [](std::uint8_t v, int n) { return static_cast<std::uint8_t>((v << n) | (v >> (8 - n))); };
            const std::uint8_t b = static_cast<std::uint8_t>(y ^ rot(y, 1) ^ rot(y, 2) ^ rot(y, 3) ^ rot(y, 4) ^ 0x63);
            s[static_cast<std::size_t>(x)] = b;
            inv[b] = static_cast<std::uint8_t>(x);
        }
        for (int x = 0; x < 256; ++x) {
            const auto v = static_cast<std::uint8_t>(x), b = s[static_cast<std::size_t>(x)];
            round[static_cast<std::size_t>(x)] = static_cast<std::uint32_t>(Mul(b, 2)) << 24 | static_cast<std::uint32_t>(b) << 16 |
                                                 static_cast<std::uint32_t>(b) << 8 | Mul(b, 3);
            by9[v] = Mul(v, 9), by11[v] = Mul(v, 11), by13[v] = Mul(v, 13), by14[v] = Mul(v, 14);
        }
    }
};
constexpr Tables Table{};
static_assert(Table.s[0] == 0x63 && Table.s[1] == 0x7c && Table.s[0x53] == 0xed && Table.inv[0x63] == 0);

RoundKeys ExpandKey(std::span<const std::uint8_t> key) {
    RoundKeys w{};
    std::memcpy(w.data(), key.data(), 32);
    std::uint8_t rcon = 1;
    for (std::size_t i = 8; i < 4 * (Rounds + 1); ++i) {
        std::uint8_t t[4] = {w[4 * i - 4], w[4 * i - 3], w[4 * i - 2], w[4 * i - 1]};
        if (i % 8 == 0) {
            const std::uint8_t first = t[0];
            t[0] = static_cast<std::uint8_t>(Table.s[t[1]] ^ rcon), t[1] = Table.s[t[2]], t[2] = Table.s[t[3]], t[3] = Table.s[first];
            rcon = Xtime(rcon);
        } else if (i % 8 == 4) {
            for (auto& b : t) b = Table.s[b];
        }
        for (std::size_t j = 0; j < 4; ++j) w[4 * i + j] = static_cast<std::uint8_t>(w[4 * (i - 8) + j] ^ t[j]);
    }
    return w;
}

// The state is column after column: byte r of column c at 4c + r; a column as a word has its byte 0 on top.
std::uint32_t Column(const std::uint8_t* b) {
    return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 | static_cast<std::uint32_t>(b[2]) << 8 | b[3];
}
void PutColumn(std::uint8_t* b, std::uint32_t c) {
    b[0] = static_cast<std::uint8_t>(c >> 24), b[1] = static_cast<std::uint8_t>(c >> 16), b[2] = static_cast<std::uint8_t>(c >> 8), b[3] = static_cast<std::uint8_t>(c);
}
constexpr std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// The round keys as columns, for the encryption's rounds.
using RoundColumns = std::array<std::uint32_t, 4 * (Rounds + 1)>;
RoundColumns ColumnsOf(const RoundKeys& w) {
    RoundColumns k{};
    for (std::size_t i = 0; i < k.size(); ++i) k[i] = Column(w.data() + 4 * i);
    return k;
}

void EncryptBlock(Block& block, const RoundColumns& k) {
    std::uint32_t c0 = Column(block.data()) ^ k[0], c1 = Column(block.data() + 4) ^ k[1], c2 = Column(block.data() + 8) ^ k[2],
                  c3 = Column(block.data() + 12) ^ k[3];
    // Row r of the new column i comes from column i + r (the row shift), through the round table.
    auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        return Table.round[a >> 24] ^ Rotr(Table.round[(b >> 16) & 0xff], 8) ^ Rotr(Table.round[(c >> 8) & 0xff], 16) ^ Rotr(Table.round[d & 0xff], 24);
    };
    for (std::size_t round = 1; round < Rounds; ++round) {
        const std::uint32_t t0 = mix(c0, c1, c2, c3) ^ k[4 * round], t1 = mix(c1, c2, c3, c0) ^ k[4 * round + 1];
        const std::uint32_t t2 = mix(c2, c3, c0, c1) ^ k[4 * round + 2], t3 = mix(c3, c0, c1, c2) ^ k[4 * round + 3];
        c0 = t0, c1 = t1, c2 = t2, c3 = t3;
    }
    // The last round has no column mix.
    auto last = [](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        return static_cast<std::uint32_t>(Table.s[a >> 24]) << 24 | static_cast<std::uint32_t>(Table.s[(b >> 16) & 0xff]) << 16 |
               static_cast<std::uint32_t>(Table.s[(c >> 8) & 0xff]) << 8 | Table.s[d & 0xff];
    };
    PutColumn(block.data(), last(c0, c1, c2, c3) ^ k[4 * Rounds]);
    PutColumn(block.data() + 4, last(c1, c2, c3, c0) ^ k[4 * Rounds + 1]);
    PutColumn(block.data() + 8, last(c2, c3, c0, c1) ^ k[4 * Rounds + 2]);
    PutColumn(block.data() + 12, last(c3, c0, c1, c2) ^ k[4 * Rounds + 3]);
}

void AddRoundKey(Block& s, const RoundKeys& w, int round) {
    for (std::size_t i = 0; i < 16; ++i) s[i] ^= w[16 * static_cast<std::size_t>(round) + i];
}

void DecryptBlock(Block& s, const RoundKeys& w) {
    AddRoundKey(s, w, Rounds);
    for (int round = Rounds - 1; round >= 0; --round) {
        // The rows shifted back and each byte substituted back.
        const Block t = s;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) s[static_cast<std::size_t>(4 * c + r)] = Table.inv[t[static_cast<std::size_t>(4 * ((c - r + 4) % 4) + r)]];
        AddRoundKey(s, w, round);
        if (round == 0) break;
        for (std::size_t c = 0; c < 4; ++c) {
            const std::uint8_t a0 = s[4 * c], a1 = s[4 * c + 1], a2 = s[4 * c + 2], a3 = s[4 * c + 3];
            s[4 * c] = static_cast<std::uint8_t>(Table.by14[a0] ^ Table.by11[a1] ^ Table.by13[a2] ^ Table.by9[a3]);
            s[4 * c + 1] = static_cast<std::uint8_t>(Table.by9[a0] ^ Table.by14[a1] ^ Table.by11[a2] ^ Table.by13[a3]);
            s[4 * c + 2] = static_cast<std::uint8_t>(Table.by13[a0] ^ Table.by9[a1] ^ Table.by14[a2] ^ Table.by11[a3]);
            s[4 * c + 3] = static_cast<std::uint8_t>(Table.by11[a0] ^ Table.by13[a1] ^ Table.by9[a2] ^ Table.by14[a3]);
        }
    }
}

RoundKeys CheckedKey(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Crypto::Aes256KeySize) throw std::invalid_argument("AES-256 needs a 32-byte key");
    if (iv.size() != Crypto::AesBlockSize) throw std::invalid_argument("AES needs a 16-byte IV");
    return ExpandKey(key);
}

// ---- Base64 ----

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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
    std::array<std::uint32_t, 5> h = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u, 0xc3d2e1f0u};
    std::size_t at = 0;
    for (; at + 64 <= data.size(); at += 64) Sha1Block(h, data.data() + at);
    // The rest, a one bit, zeros, and the length in bits in the last eight bytes of the last block.
    std::uint8_t tail[128] = {};
    const std::size_t rest = data.size() - at;
    if (rest) std::memcpy(tail, data.data() + at, rest);
    tail[rest] = 0x80;
    const std::size_t blocks = rest < 56 ? 1 : 2;
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    for (int i = 0; i < 8; ++i) tail[64 * blocks - 1 - static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t b = 0; b < blocks; ++b) Sha1Block(h, tail + 64 * b);
    Bytes digest(Sha1Size);
    for (std::size_t i = 0; i < Sha1Size; ++i) digest[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

Bytes Crypto::Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv) {
    const RoundColumns k = ColumnsOf(CheckedKey(key, iv));
    // PKCS #7: one to sixteen bytes, each the count of them, make whole blocks.
    const std::size_t pad = AesBlockSize - plain.size() % AesBlockSize;
    Bytes out(plain.begin(), plain.end());
    out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
    Block chain;
    std::memcpy(chain.data(), iv.data(), AesBlockSize);
    for (std::size_t at = 0; at < out.size(); at += AesBlockSize) {
        for (std::size_t i = 0; i < AesBlockSize; ++i) chain[i] ^= out[at + i];
        EncryptBlock(chain, k);
        std::memcpy(out.data() + at, chain.data(), AesBlockSize);
    }
    return out;
}

std::optional<Bytes> Crypto::Aes256CbcDecrypt(std::span<const std::uint8_t> cipher,
                                              std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (cipher.empty() || cipher.size() % AesBlockSize != 0) return std::nullopt;
    const RoundKeys w = CheckedKey(key, iv);
    Bytes out(cipher.size());
    Block previous, block;
    std::memcpy(previous.data(), iv.data(), AesBlockSize);
    for (std::size_t at = 0; at < cipher.size(); at += AesBlockSize) {
        std::memcpy(block.data(), cipher.data() + at, AesBlockSize);
        Block plain = block;
        DecryptBlock(plain, w);
        for (std::size_t i = 0; i < AesBlockSize; ++i) out[at + i] = static_cast<std::uint8_t>(plain[i] ^ previous[i]);
        previous = block;
    }
    const std::uint8_t pad = out.back();
    if (pad == 0 || pad > AesBlockSize) return std::nullopt;
    for (std::size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    std::string text((data.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    for (std::size_t i = 0; i < data.size(); i += 3, out += 4) {
        const std::size_t n = std::min<std::size_t>(3, data.size() - i);
        std::uint32_t v = static_cast<std::uint32_t>(data[i]) << 16;
        if (n > 1) v |= static_cast<std::uint32_t>(data[i + 1]) << 8;
        if (n > 2) v |= data[i + 2];
        out[0] = Alphabet[v >> 18];
        out[1] = Alphabet[(v >> 12) & 63];
        if (n > 1) out[2] = Alphabet[(v >> 6) & 63];
        if (n > 2) out[3] = Alphabet[v & 63];
    }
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
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < body; ++i) {
        bits = bits << 6 | static_cast<std::uint32_t>(Sextet(text[i]));
        held += 6;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> held));
        }
    }
    return out;
}

}  // namespace zt
