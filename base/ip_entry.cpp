/*
 * Parses dotted addresses by hand and builds the entry checks on that. The parsing itself is in
 * parse_host_order; the check functions work on its host-order value because they compare and
 * shift bits, while parse_ipv4 converts it to network order for its callers.
 */
#include "base/ip_entry.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtEndian>

namespace remote_io_utils {
namespace {

// The messages are translated with the entry widget's texts.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(IPWidget)
};

// Host order: first octet in the high byte.
bool parse_host_order(const QString &text, std::uint32_t *value)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    std::uint32_t result = 0;
    for (const QString &part : parts) {
        // The limit of three digits keeps toInt() far from overflow. Leading zeros pass and count
        // as decimal: "010" is 10.
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            // Refuses signs, inner spaces and non-ASCII digits.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const int octet = part.toInt();
        if (octet > 255)
            return false;
        result = (result << 8) | std::uint32_t(octet);
    }
    *value = result;
    return true;
}

QString not_an_address(const QString &text, const QString &what)
{
    return Texts::tr("\"%1\" is not a valid %2. Enter four numbers from 0 to 255 separated by dots.")
        .arg(text.trimmed(), what);
}

} // namespace

bool parse_ipv4(const QString &text, std::uint32_t *address)
{
    std::uint32_t host_order = 0;
    if (!parse_host_order(text, &host_order))
        return false;
    if (address)
        *address = qToBigEndian(host_order);
    return true;
}

std::uint32_t ipv4_value(const QString &text)
{
    std::uint32_t address = ipv4_none;
    return parse_ipv4(text, &address) ? address : ipv4_none;
}

QString check_coupler_address(const QString &text)
{
    std::uint32_t address = 0;
    if (!parse_host_order(text, &address))
        return not_an_address(text, Texts::tr("IP address"));
    // The top four bits 1110 cover first octets 224 (0xe0) to 239 (0xef).
    const bool multicast = (address >> 28) == 0xe;
    if (address == 0 || address == 0xffffffffu || multicast)
        return Texts::tr("%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and "
                  "multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.")
            .arg(text.trimmed());
    return QString();
}

QString check_subnet_mask(const QString &text)
{
    std::uint32_t mask = 0;
    if (!parse_host_order(text, &mask))
        return not_an_address(text, Texts::tr("subnet mask"));
    const std::uint32_t host_bits = ~mask;
    if ((host_bits & (host_bits + 1)) != 0)
        return Texts::tr("%1 is not a valid subnet mask: its one bits must be contiguous from the left "
                  "(for example 255.255.255.0).")
            .arg(text.trimmed());
    return QString();
}

QString check_gateway(const QString &text)
{
    std::uint32_t gateway = 0;
    if (!parse_host_order(text, &gateway))
        return not_an_address(text, Texts::tr("gateway"));
    return QString();
}

} // namespace remote_io_utils
