#pragma once

#include <QString>

#include <boost/shared_ptr.hpp>

#include <exception>

class ModbusAddressCollection;

// Reads the coupler profile ("Kesto.xml") into a ModbusAddressCollection in one forward
// pass, replacing whatever the collection held. Stops at the first error with
// ParseErrorException; whatever was stored before the error stays in the collection.
class KSTXmlParser
{
public:
    class ParseErrorException : public std::exception
    {
    public:
        explicit ParseErrorException(const QString &text) : message(text) {}

        QString message;  // what went wrong and where
    };

    explicit KSTXmlParser(const QString &file_path);

    void parse(const boost::shared_ptr<ModbusAddressCollection> &collection);

private:
    QString file_path;
};
