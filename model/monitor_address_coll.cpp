/*
 * Looks up monitored registers by text ID and turns the codes read from them into text. A monitor
 * names its code list, and its CodeKind decides whether the code is one key of that list or a set
 * of bits whose numbers are the keys.
 */
#include "model/monitor_address_coll.h"

void monitor_address::setTarget(const QString &text)
{
    if (text.compare(QLatin1String("Coupler"), Qt::CaseInsensitive) == 0)
        Target = Coupler;
    else if (text.compare(QLatin1String("Analog"), Qt::CaseInsensitive) == 0)
        Target = Analog;
    else if (text.compare(QLatin1String("Temperature"), Qt::CaseInsensitive) == 0)
        Target = Temperature;
}

monitor_address &monitor_address_coll::monitor(const QString &text_id)
{
    return monitors[text_id];
}

QString monitor_address_coll::codeText(const monitor_address &monitor, quint16 code)
{
    CodeList &list = codeLists[monitor.ErrorCodeTable];
    if (monitor.CodeKind == monitor_address::ValueCoded)
        return list[code];
    // CodeKind is a plain integer, so a value outside the enum can occur and gives no text.
    if (monitor.CodeKind != monitor_address::BitCoded)
        return QString();

    QString text;
    bool first = true;
    // A 16-bit code has bits 0 to 15; the bound is fixed so codes with bit 15 set end too.
    for (int bit = 0; bit < 16 && (quint32(1) << bit) <= code; ++bit) {
        // The keys are bit numbers, not masks: code 0x0005 joins list[0] and list[2], and code 0
        // gives an empty text.
        if (!(code & (1u << bit)))
            continue;
        if (!first)
            text += QStringLiteral(" | ");
        first = false;
        text += list[bit];
    }
    return text;
}
