#pragma once

#include <QString>
#include <QtGlobal>

// Register data as arrays of 16-bit words. Bit k of a word array is bit (k mod 16) of
// word k / 16. Word arrays belong to the caller and must hold every word that the bit
// offset and count reach.
namespace remote_io_utils {

// Packs the one-byte-per-point result of a bit read: byte i (0 or 1) becomes bit i mod 32.
quint32 bytes_to_bits(const quint8 *bytes, int count);

// `count` bits from `bit_offset` on, packed from bit 0; result bits 16 and up are lost.
quint16 get_bits(const quint16 *words, int bit_offset, int count);
// Writes bit i of the low 16 bits of `value` to bit_offset + i; for i >= 16 a 0 is written.
void set_bits(quint16 *words, int bit_offset, int count, quint32 value);
// Inverts one bit and returns its new value (0 or 1).
quint16 toggle_bit(quint16 *words, int bit_offset);

quint16 to_register_value(qint32 value);
// Whether one register holds the value, as a signed or an unsigned word.
bool fits_register(qint64 value);
// Profile values (menu choices, code-list keys) meet register words on their low 16 bits,
// so -1 meets 0xFFFF; a value no register can hold meets none.
bool meets_word(qint64 value, quint16 word);

// Exchanges the two bytes of each word; a count of 0 or less does nothing.
void swap_bytes(quint16 *words, int count);
void copy_swapped(quint16 *destination, const quint16 *source, int count);

// "%04x" per word, word 0 first, no separators.
QString words_to_hex_text(const quint16 *words, int count);
// Word i from characters 4i..4i+3; missing or non-hexadecimal groups give 0.
void hex_text_to_words(const QString &text, quint16 *words, int count);

// "1"/"0" for bits 0 .. count-1 (bit i mod 32 of the value).
QString bits_to_text(quint32 value, int count);
// Character i equal to '1' sets bit i mod 32; anything else leaves it 0.
quint32 text_to_bits(const QString &text);

QString word_bits_to_text(const quint16 *words, int count);
// Character i: '1' sets bit i, '0' clears it, anything else leaves it as it was.
void text_to_word_bits(const QString &text, quint16 *words);

// "0x" and upper-case digits zero-padded to 2 * byte_count (byte_count 1 to 4).
QString to_hex(quint32 value, int byte_count);
// "0x%04x".
QString to_hex4(quint32 value);

} // namespace remote_io_utils
