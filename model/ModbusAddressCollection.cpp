#include "model/ModbusAddressCollection.h"

#include <boost/make_shared.hpp>

ModbusAddressCollection::ModbusAddressCollection()
    : monitorRegistry(boost::make_shared<monitor_address_coll>())
{
}

boost::shared_ptr<ModbusAddressCollection> ModbusAddressCollection::instance()
{
    static const boost::shared_ptr<ModbusAddressCollection> the_profile(new ModbusAddressCollection);
    return the_profile;
}
