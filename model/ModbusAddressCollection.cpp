/*
 * Creates the one shared coupler profile on first use and empties it field by field, so that
 * holders of the pointer keep seeing the same object.
 */
#include "model/ModbusAddressCollection.h"

#include <boost/make_shared.hpp>

ModbusAddressCollection::ModbusAddressCollection()
    : monitorRegistry(boost::make_shared<monitor_address_coll>())
{
}

boost::shared_ptr<ModbusAddressCollection> ModbusAddressCollection::instance()
{
    // Initialised by the first call and kept until program exit; later calls return another owner
    // of the same object.
    static const boost::shared_ptr<ModbusAddressCollection> the_profile(new ModbusAddressCollection);
    return the_profile;
}

void ModbusAddressCollection::clear()
{
    couplerParameters.clear();
    moduleParameters = ModbusParameterGroup();
    analogParameters = ModbusParameterGroup();
    temperatureParameters = ModbusParameterGroup();
    motionParameters = ModbusParameterGroup();
    couplerChannelParameters = ModbusParameterGroup();
    *monitorRegistry = monitor_address_coll();
    couplerCommands = CommandList();
    analogCommands = CommandList();
    temperatureModes.clear();
    menus.clear();
}
