/*
 * Parses the profile on a worker thread and hands its outcome over through two members, which are
 * read only after the join.
 */
#include "ui/ProfileLoader.h"

#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"

#include <utility>

ProfileLoader::ProfileLoader(const QString &path)
{
    const auto profile = ModbusAddressCollection::instance();
    reader = std::thread([this, path, profile] {
        try {
            KSTXmlParser(path).parse(profile);
        } catch (const KSTXmlParser::ParseErrorException &error) {
            parse_error = error.message;
        } catch (...) {
            // An exception leaving the thread function would terminate the program.
            failure = std::current_exception();
        }
    });
}

ProfileLoader::~ProfileLoader()
{
    if (reader.joinable())
        reader.join();
}

std::optional<QString> ProfileLoader::finish()
{
    if (reader.joinable())
        reader.join();
    // The exchange empties the member, so a second call doesn't throw again.
    if (failure)
        std::rethrow_exception(std::exchange(failure, nullptr));
    return parse_error;
}
