#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <boost/shared_ptr.hpp>

#include <vector>

class ModbusParameterAddress;

// The project's value of one parameter: register words in register order. Couplers and
// modules keep them by TextId; parameter maps share the same objects, so a write through
// a map entry changes the project.
//
// Indices are words unless named bits. Reads outside the vector give 0 and writes outside
// it are dropped, so a short value can never corrupt memory.
class ProjectValue
{
public:
    typedef boost::shared_ptr<ProjectValue> project_value_t;

    ProjectValue() = default;
    explicit ProjectValue(std::vector<quint16> words);

    std::vector<quint16> &words() { return m_words; }
    const std::vector<quint16> &words() const { return m_words; }
    int size() const { return static_cast<int>(m_words.size()); }
    bool isEmpty() const { return m_words.empty(); }
    void resize(int count) { m_words.resize(count > 0 ? count : 0); }

    quint16 word(int index) const;
    void setWord(int index, quint16 value);

    // Copies `count` words from `start` out of (into) the vector; the part that lies
    // outside the vector is zero-filled (dropped).
    void copyWords(quint16 *destination, int start, int count) const;
    void setWords(int start, int count, const quint16 *source);

    bool bit(int bitIndex) const;
    // The field of `width` bits from `bitOffset`, crossing word boundaries, as one word.
    quint16 bits(int bitOffset, int width) const;
    void setBits(int bitOffset, int width, quint32 value);
    // Inverts one bit and returns its new value.
    quint16 toggleBit(int bitIndex);

    // "%04x" per word for the first `count` words (all words for -1).
    QString toHexText(int count = -1) const;
    // "1"/"0" per bit, bit 0 of word 0 first, for the first `count` bits.
    QString toBitText(int count = 1) const;

    // length / 4 words, each from four hexadecimal characters (0 when they do not read).
    void setFromHexText(const QString &text);
    // ceil(length / 16) words; '1' sets a bit, '0' clears it, others leave it 0.
    void setFromBitText(const QString &text);

    // The profile default of `record` for `count` words.
    void setDefault(const ModbusParameterAddress &record, int count);

    bool operator==(const ProjectValue &other) const { return m_words == other.m_words; }

private:
    bool holdsBits(int bitOffset, int width) const;

    std::vector<quint16> m_words;
};

typedef QMap<QString, ProjectValue::project_value_t> ProjectValueMap;

// A new value object with the same words, so the copy does not share the original.
ProjectValueMap deepCopy(const ProjectValueMap &values);
