#pragma once

#include "BaseModule.h"

#include <array>

// A pulse/motion module: the sixteen-word output block written to the station and the
// block last read from it.
class MotionModule : public BaseModule
{
public:
    static constexpr int MaxOutputs = 16;
    typedef std::array<quint16, MaxOutputs> output_words_t;

    base_module_t clone() const override;

    const output_words_t &projectOutputs() const { return m_projectOutputs; }
    output_words_t &projectOutputs() { return m_projectOutputs; }
    const output_words_t &onlineOutputs() const { return m_onlineOutputs; }
    output_words_t &onlineOutputs() { return m_onlineOutputs; }

    // One word; a word outside 0..15 reads 0 and is not written.
    quint16 projectOutput(int index) const;
    void setProjectOutput(int index, quint16 value);
    quint16 onlineOutput(int index) const;
    void setOnlineOutput(int index, quint16 value);

private:
    output_words_t m_projectOutputs{};
    output_words_t m_onlineOutputs{};
};
