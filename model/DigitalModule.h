#pragma once

#include "model/BaseModule.h"

// A digital module: bit i of the output values is output point i.
class DigitalModule : public BaseModule
{
public:
    static constexpr int MaxOutputs = 32;

    base_module_t clone() const override;

    quint32 projectOutputs() const { return m_projectOutputs; }
    void setProjectOutputs(quint32 outputs) { m_projectOutputs = outputs; }
    quint32 onlineOutputs() const { return m_onlineOutputs; }
    void setOnlineOutputs(quint32 outputs) { m_onlineOutputs = outputs; }

private:
    quint32 m_projectOutputs = 0;
    quint32 m_onlineOutputs = 0;
};
