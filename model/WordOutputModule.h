#pragma once

#include "model/BaseModule.h"

#include <boost/make_shared.hpp>

#include <array>

// A module whose output values are a fixed block of words: the block the project writes
// to the station and the block last read from it. `Module` is the final class, so that a
// clone has the same class.
template <typename Module, int WordCount>
class WordOutputModule : public BaseModule
{
public:
    static constexpr int MaxOutputs = WordCount;
    typedef std::array<quint16, WordCount> output_words_t;

    base_module_t clone() const override
    {
        auto copy = boost::make_shared<Module>(static_cast<const Module &>(*this));
        copy->setProjectValues(deepCopy(projectValues()));
        return copy;
    }

    const output_words_t &projectOutputs() const { return m_projectOutputs; }
    output_words_t &projectOutputs() { return m_projectOutputs; }
    const output_words_t &onlineOutputs() const { return m_onlineOutputs; }
    output_words_t &onlineOutputs() { return m_onlineOutputs; }

    // One word; an index outside the block reads 0 and is not written.
    quint16 projectOutput(int index) const { return inBlock(index) ? m_projectOutputs[index] : 0; }
    void setProjectOutput(int index, quint16 value)
    {
        if (inBlock(index))
            m_projectOutputs[index] = value;
    }
    quint16 onlineOutput(int index) const { return inBlock(index) ? m_onlineOutputs[index] : 0; }

private:
    static bool inBlock(int index) { return index >= 0 && index < WordCount; }

    output_words_t m_projectOutputs{};
    output_words_t m_onlineOutputs{};
};
