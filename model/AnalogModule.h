#pragma once

#include "BaseModule.h"

#include <array>

// An analog or temperature module: word i of the output values is analog output channel i.
class AnalogModule : public BaseModule
{
public:
    static constexpr int MaxOutputs = 4;
    typedef std::array<quint16, MaxOutputs> output_words_t;

    base_module_t clone() const override;

    const output_words_t &projectOutputs() const { return m_projectOutputs; }
    output_words_t &projectOutputs() { return m_projectOutputs; }
    const output_words_t &onlineOutputs() const { return m_onlineOutputs; }
    output_words_t &onlineOutputs() { return m_onlineOutputs; }

    // One channel; a channel outside 0..3 reads 0 and is not written.
    quint16 projectOutput(int channel) const;
    void setProjectOutput(int channel, quint16 value);
    quint16 onlineOutput(int channel) const;
    void setOnlineOutput(int channel, quint16 value);

private:
    output_words_t m_projectOutputs{};
    output_words_t m_onlineOutputs{};
};
