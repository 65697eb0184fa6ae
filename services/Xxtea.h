#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// XXTEA (the corrected Block TEA of Wheeler and Needham) over a block of little-endian 32-bit words, with
// the value's length in bytes as the block's last word. The key is its first 16 bytes, zero-padded.

// Enciphers data into 4 * ceil(length / 4) + 4 bytes. Returns a malloc'd, NUL-terminated buffer (its length
// in outLength) that the caller frees, or nullptr when the length does not fit the 32-bit length word.
unsigned char* xxtea_encrypt(const unsigned char* data, size_t dataLength, const unsigned char* key, size_t keyLength,
                             size_t* outLength);

// Deciphers what xxtea_encrypt made. Returns a malloc'd, NUL-terminated buffer of the original bytes that the
// caller frees, or nullptr when the block is shorter than two words or its length word is out of range.
unsigned char* xxtea_decrypt(const unsigned char* data, size_t dataLength, const unsigned char* key, size_t keyLength,
                             size_t* outLength);

// Owning forms of the two above, for our own callers: nothing to free.
std::optional<std::string> xxteaEncrypt(std::string_view data, std::string_view key);
std::optional<std::string> xxteaDecrypt(std::string_view data, std::string_view key);
