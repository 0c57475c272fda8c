#pragma once

// The shipped profile for the temperature tool tests, read once per test program.

#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"

#include <QString>

namespace tool_fixture {

inline bool loadShippedProfile(QString &error)
{
    try {
        KSTXmlParser(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/Kesto.xml"))
            .parse(ModbusAddressCollection::instance());
    } catch (const KSTXmlParser::ParseErrorException &failure) {
        error = failure.message;
        return false;
    }
    return true;
}

} // namespace tool_fixture
